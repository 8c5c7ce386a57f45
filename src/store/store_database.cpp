#include "store_database.h"

#include "registry.h"
#include "store_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

std::unique_ptr<TStoreDatabase> g_database;

const char *const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS keys(
    id INTEGER PRIMARY KEY,
    parent INTEGER,
    name TEXT NOT NULL,
    fold TEXT NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS keys_by_name ON keys(parent, fold);
CREATE TABLE IF NOT EXISTS vals(
    key INTEGER NOT NULL,
    name TEXT NOT NULL,
    fold TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY(key, fold)) WITHOUT ROWID;
INSERT OR IGNORE INTO keys(id, parent, name, fold) VALUES(1, NULL, '', '');
)sql";

const char *const kStatements[TStoreDatabase::StatementCount] = {
    "SELECT id, name FROM keys WHERE parent = ?1 AND fold = ?2",
    "INSERT INTO keys(parent, name, fold) VALUES(?1, ?2, ?3)",
    "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold",
    "SELECT count(*) FROM keys WHERE parent = ?1",
    "SELECT count(*) FROM vals WHERE key = ?1",
    "SELECT name FROM vals WHERE key = ?1 ORDER BY fold",
    "SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY fold",
    "SELECT name, type, data FROM vals WHERE key = ?1 AND fold = ?2",
    "INSERT INTO vals(key, name, fold, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
    "DELETE FROM vals WHERE key = ?1 AND fold = ?2",
    "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL "
    "SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id) "
    "DELETE FROM vals WHERE key IN tree",
    "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL "
    "SELECT keys.id FROM keys JOIN tree ON keys.parent = tree.id) "
    "DELETE FROM keys WHERE id IN tree",
    "UPDATE keys SET parent = ?2, name = ?3, fold = ?4 WHERE id = ?1",
    "SELECT parent, name FROM keys WHERE id = ?1",
    "SELECT 1 FROM keys WHERE id = ?1",
};

// Makes each missing folder of the path with mode 0700: the store is private.
bool makePrivateFolders(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !makePrivateFolders(parent))
        return false;
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || QFileInfo(folder).isDir();
}

} // namespace

QString TStoreDatabase::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + StorePaths::StoreFolder + QStringLiteral("/store.sqlite");
}

TStoreDatabase &TStoreDatabase::forCurrentUser()
{
    const QString path = defaultPath();
    if (!g_database || g_database->path() != path) {
        g_database.reset();
        g_database.reset(new TStoreDatabase(path));
    }
    return *g_database;
}

void TStoreDatabase::closeAll()
{
    g_database.reset();
}

TStoreDatabase::TStoreDatabase(const QString &path) : m_path(path)
{
    const QString folder = QFileInfo(path).path();
    if (!makePrivateFolders(folder))
        throw EStoreUnavailable(QStringLiteral("Cannot create the folder \"%1\" for the store: %2")
                                     .arg(folder, QString::fromLocal8Bit(strerror(errno))));
    // Made here rather than by SQLite so that the file is private from its first byte.
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw EStoreUnavailable(QStringLiteral("Cannot open the store \"%1\": %2")
                                     .arg(path, QString::fromLocal8Bit(strerror(errno))));
    ::close(fd);

    if (sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        const QString reason = m_db ? lastError() : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw EStoreUnavailable(QStringLiteral("Cannot open the store \"%1\": %2").arg(path, reason));
    }
    try {
        sqlite3_busy_timeout(m_db, 10000);
        sqlite3_extended_result_codes(m_db, 1);
        // WAL lets another process read while this one writes; NORMAL syncs at
        // checkpoints, which keeps every commit safe against a crash of the program.
        try {
            exec("PRAGMA journal_mode = WAL");
            exec("PRAGMA synchronous = NORMAL");
            exec("BEGIN IMMEDIATE");
            try {
                exec(kSchema);
                exec("COMMIT");
            } catch (...) {
                sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        } catch (const ERegistryException &e) {
            throw EStoreUnavailable(e.message());
        }
        for (int i = 0; i < StatementCount; ++i) {
            if (sqlite3_prepare_v3(m_db, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &m_statements[i],
                                   nullptr)
                != SQLITE_OK)
                throw EStoreUnavailable(QStringLiteral("Cannot read the store \"%1\": %2").arg(path, lastError()));
        }
    } catch (...) {
        for (sqlite3_stmt *s : m_statements)
            sqlite3_finalize(s);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

TStoreDatabase::~TStoreDatabase()
{
    for (sqlite3_stmt *s : m_statements)
        sqlite3_finalize(s);
    sqlite3_close(m_db);
}

void TStoreDatabase::exec(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw ERegistryException(QStringLiteral("Cannot use the store \"%1\": %2").arg(m_path, lastError()));
}

int TStoreDatabase::begin()
{
    if (m_depth == 0) {
        // Another process may have changed anything since the last transaction.
        m_keyCache.clear();
        exec("BEGIN IMMEDIATE");
    } else {
        exec(QByteArray("SAVEPOINT level").append(QByteArray::number(m_depth)).constData());
    }
    return ++m_depth;
}

void TStoreDatabase::commit()
{
    if (m_depth == 0)
        return;
    const QByteArray sql = m_depth == 1 ? QByteArray("COMMIT")
                                        : QByteArray("RELEASE level").append(QByteArray::number(m_depth - 1));
    if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString reason = lastError();
        rollback();
        throw ERegistryException(QStringLiteral("Failed to save changes to the store: %1").arg(reason));
    }
    --m_depth;
}

void TStoreDatabase::rollback() noexcept
{
    if (m_depth == 0)
        return;
    m_keyCache.clear();
    --m_depth;
    if (m_depth == 0) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        const QByteArray name = QByteArray("level").append(QByteArray::number(m_depth));
        sqlite3_exec(m_db, QByteArray("ROLLBACK TO ").append(name).constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, QByteArray("RELEASE ").append(name).constData(), nullptr, nullptr, nullptr);
    }
}

sqlite3_stmt *TStoreDatabase::statement(Statement which)
{
    sqlite3_stmt *s = m_statements[which];
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return s;
}

QString TStoreDatabase::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

TStatementScope::~TStatementScope()
{
    sqlite3_reset(m_statement);
}
