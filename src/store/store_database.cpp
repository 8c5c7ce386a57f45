#include "store_database.h"

#include "registry.h"
#include "store_file.h"
#include "store_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<StoreDatabase> g_database;
// Counts the connections opened, so that a stamp from a closed one never matches.
std::uint64_t g_openings = 0;

// Runs at every opening, so each statement tolerates what already exists. The unique index on
// parent and fold is what keeps two names differing only in case from sharing a parent. The row
// with id 1 and no parent is the top of the tree.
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

const char *const kStatements[StoreDatabase::StatementCount] = {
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

} // namespace

QString StoreDatabase::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + StorePaths::StoreFolder + QStringLiteral("/store.sqlite");
}

StoreDatabase &StoreDatabase::forCurrentUser()
{
    const QString path = defaultPath();
    if (!g_database || g_database->path() != path) {
        g_database.reset();
        g_database.reset(new StoreDatabase(path));
    }
    return *g_database;
}

void StoreDatabase::closeAll()
{
    g_database.reset();
}

StoreDatabase::StoreDatabase(const QString &path) : m_path(path), m_opening(++g_openings)
{
    // Made and checked here rather than by SQLite, so that the file is private from
    // its first byte and SQLite never creates a file of its own choosing.
    m_file = StoreFile::prepare(path);
    const QByteArray file = QFile::encodeName(m_file);
    if (sqlite3_open_v2(file.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                        nullptr)
        != SQLITE_OK) {
        const QString reason = m_db ? failureReason() : QCoreApplication::translate("StoreDatabase", "out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw StoreUnavailable(
            QCoreApplication::translate("StoreDatabase", "Cannot open the store \"%1\": %2").arg(m_file, reason));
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
            throw StoreUnavailable(e.message());
        }
        for (int i = 0; i < StatementCount; ++i) {
            if (sqlite3_prepare_v3(m_db, kStatements[i], -1, SQLITE_PREPARE_PERSISTENT, &m_statements[i],
                                   nullptr)
                != SQLITE_OK)
                throw StoreUnavailable(
                    QCoreApplication::translate("StoreDatabase", "Cannot read the store \"%1\": %2")
                        .arg(m_file, failureReason()));
        }
    } catch (...) {
        for (sqlite3_stmt *s : m_statements)
            sqlite3_finalize(s);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

StoreDatabase::~StoreDatabase()
{
    for (sqlite3_stmt *s : m_statements)
        sqlite3_finalize(s);
    sqlite3_close(m_db);
}

void StoreDatabase::exec(const char *sql)
{
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw ERegistryException(QCoreApplication::translate("StoreDatabase", "Cannot use the store \"%1\": %2")
                                     .arg(m_file, failureReason()));
}

int StoreDatabase::begin()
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

void StoreDatabase::commit()
{
    if (m_depth == 0)
        return;
    const QByteArray sql = m_depth == 1 ? QByteArray("COMMIT")
                                        : QByteArray("RELEASE level").append(QByteArray::number(m_depth - 1));
    if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString reason = failureReason();
        rollback();
        throw ERegistryException(
            QCoreApplication::translate("StoreDatabase", "Failed to save changes to the store \"%1\": %2")
                .arg(m_file, reason));
    }
    --m_depth;
}

void StoreDatabase::rollback() noexcept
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

sqlite3_stmt *StoreDatabase::statement(Statement which)
{
    sqlite3_stmt *s = m_statements[which];
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return s;
}

StoreDatabase::ChangeStamp StoreDatabase::changeStamp()
{
    ChangeStamp stamp;
    stamp.opening = m_opening;
    // data_version moves only for commits of other connections; this one's own
    // writes are counted by total_changes (rolled-back ones too, which errs safe).
    sqlite3_stmt *version = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA data_version", -1, &version, nullptr) == SQLITE_OK
        && sqlite3_step(version) == SQLITE_ROW)
        stamp.othersVersion = sqlite3_column_int64(version, 0);
    else
        stamp.othersVersion = --m_unreadVersions; // unknown: matches no other stamp
    sqlite3_finalize(version);
    stamp.ownChanges = sqlite3_total_changes64(m_db);
    return stamp;
}

QString StoreDatabase::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool StoreDatabase::fileFailed() const
{
    switch (sqlite3_errcode(m_db) & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
        return true;
    default:
        return false;
    }
}

QString StoreDatabase::failureReason() const
{
    // SQLite's own words ("attempt to write a readonly database") hide the cause;
    // the system's error says it.
    const int system = sqlite3_system_errno(m_db);
    const QString systemReason = system ? QString::fromLocal8Bit(std::strerror(system)) : lastError();
    switch (sqlite3_errcode(m_db) & 0xFF) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        m_damaged = true;
        return QCoreApplication::translate("StoreDatabase", "the file is damaged (%1); it was left as it is")
            .arg(lastError());
    case SQLITE_FULL:
        return QCoreApplication::translate("StoreDatabase", "the disk is full");
    case SQLITE_READONLY:
        return QCoreApplication::translate("StoreDatabase", "it can't be written (%1)").arg(systemReason);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return systemReason;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("StoreDatabase", "another program holds it locked");
    default:
        return lastError();
    }
}

void StoreDatabase::checkIntegrity()
{
    sqlite3_stmt *check = nullptr;
    QStringList problems;
    int rc = sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &check, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(check)) != SQLITE_ROW)
            break;
        const QString row = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)));
        if (row != QLatin1String("ok"))
            problems.append(row);
    }
    const QString reason = rc == SQLITE_DONE ? QString() : failureReason();
    sqlite3_finalize(check);
    if (!reason.isEmpty())
        throw StoreUnavailable(
            QCoreApplication::translate("StoreDatabase", "Cannot use the store \"%1\": %2").arg(m_file, reason));
    if (!problems.isEmpty()) {
        m_damaged = true;
        throw StoreUnavailable(
            QCoreApplication::translate("StoreDatabase",
                                        "Cannot use the store \"%1\": the file is damaged (%2); it was left "
                                        "as it is")
                .arg(m_file, problems.first()));
    }
}

std::int64_t StoreDatabase::dataVersion()
{
    sqlite3_stmt *query = nullptr;
    std::int64_t version = -1;
    if (sqlite3_prepare_v2(m_db, "PRAGMA data_version", -1, &query, nullptr) == SQLITE_OK
        && sqlite3_step(query) == SQLITE_ROW)
        version = sqlite3_column_int64(query, 0);
    const QString reason = version < 0 ? failureReason() : QString();
    sqlite3_finalize(query);
    if (version < 0)
        throw ERegistryException(
            QCoreApplication::translate("StoreDatabase", "Cannot use the store \"%1\": %2").arg(m_file, reason));
    return version;
}

StatementScope::~StatementScope()
{
    sqlite3_reset(m_statement);
}
