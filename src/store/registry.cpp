/*
 * Keeps a registry-like tree of keys and values in an SQLite store. Each TRegistry opens a
 * transaction level when it is built and ends it with commit() or rollback(); the destructor rolls
 * back what is still open. Paths are resolved name by name to key ids, from the root or the
 * current key, and the values are read and written at the current key. Accessors can be nested
 * over one StoreDatabase, so its cache of resolved paths is cleared whenever keys are deleted or
 * moved.
 */
#include "registry.h"

#include "store_database.h"
#include "store_text.h"

#include <QCoreApplication>
#include <sqlite3.h>

#include <exception>
#include <functional>
#include <utility>

namespace {

QStringList splitPath(const QString &path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Keys and values are looked up by this form, which makes names case-insensitive; the spelling as
// given is stored beside it.
QString fold(const QString &name)
{
    return name.toCaseFolded();
}

void bindText(sqlite3_stmt *s, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, since `utf8` is gone when this returns.
    sqlite3_bind_text(s, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void bindBlob(sqlite3_stmt *s, int index, const QByteArray &data)
{
    // A zero-length blob must still be a blob, not NULL.
    sqlite3_bind_blob(s, index, data.isEmpty() ? "" : data.constData(), data.size(), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt *s, int column)
{
    return StoreText::fromUtf8(QByteArrayView(reinterpret_cast<const char *>(sqlite3_column_text(s, column)),
                                              sqlite3_column_bytes(s, column)));
}

QByteArray columnBlob(sqlite3_stmt *s, int column)
{
    // SQLite gives a null pointer for an empty blob, which becomes an empty array here. The bytes
    // are copied because the pointer holds only until the statement moves on.
    const void *data = sqlite3_column_blob(s, column);
    return QByteArray(static_cast<const char *>(data), data ? sqlite3_column_bytes(s, column) : 0);
}

[[noreturn]] void storeError(StoreDatabase &db)
{
    throw ERegistryException(QCoreApplication::translate("StoreDatabase", "Cannot use the store \"%1\": %2")
                                 .arg(db.file(), db.failureReason()));
}

// The accessor's message, and where the file is to blame, the file and the cause.
[[noreturn]] void writeError(StoreDatabase &db, const QString &message)
{
    if (!db.fileFailed())
        throw ERegistryException(message);
    throw ERegistryException(QCoreApplication::translate("TRegistry", "%1 in the store \"%2\": %3")
                                 .arg(message, db.file(), db.failureReason()));
}

// Steps a statement that yields rows; false at the end.
bool nextRow(StoreDatabase &db, sqlite3_stmt *s)
{
    // Anything but a row or the regular end is thrown, so that a failed read isn't taken for "not
    // found".
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        storeError(db);
    return false;
}

std::optional<std::int64_t> findChild(StoreDatabase &db, std::int64_t parent, const QString &name)
{
    StatementScope scope(db.statement(StoreDatabase::FindChild));
    sqlite3_bind_int64(scope.get(), 1, parent);
    bindText(scope.get(), 2, fold(name));
    if (!nextRow(db, scope.get()))
        return std::nullopt;
    return sqlite3_column_int64(scope.get(), 0);
}

std::optional<std::int64_t> insertKey(StoreDatabase &db, std::int64_t parent, const QString &name)
{
    // A failure is returned, not thrown, so that the caller can put its own message to it.
    StatementScope scope(db.statement(StoreDatabase::InsertKey));
    sqlite3_bind_int64(scope.get(), 1, parent);
    bindText(scope.get(), 2, name);
    bindText(scope.get(), 3, fold(name));
    if (sqlite3_step(scope.get()) != SQLITE_DONE)
        return std::nullopt;
    return sqlite3_last_insert_rowid(db.handle());
}

bool keyExists(StoreDatabase &db, std::int64_t id)
{
    StatementScope scope(db.statement(StoreDatabase::KeyExists));
    sqlite3_bind_int64(scope.get(), 1, id);
    return nextRow(db, scope.get());
}

// True when `key` is `ancestor` or lies below it.
bool isWithin(StoreDatabase &db, std::int64_t key, std::int64_t ancestor)
{
    // Climbs from `key` by the parent ids in column 0. A missing row or a NULL parent ends the
    // climb without a match.
    for (std::optional<std::int64_t> at = key; at;) {
        if (*at == ancestor)
            return true;
        StatementScope scope(db.statement(StoreDatabase::KeyRow));
        sqlite3_bind_int64(scope.get(), 1, *at);
        if (!nextRow(db, scope.get()) || sqlite3_column_type(scope.get(), 0) == SQLITE_NULL)
            return false;
        at = sqlite3_column_int64(scope.get(), 0);
    }
    return false;
}

QStringList childNames(StoreDatabase &db, std::int64_t key)
{
    // The names are collected in full before returning, so copyTree() can use the same statement
    // again one level down.
    QStringList names;
    StatementScope scope(db.statement(StoreDatabase::ChildNames));
    sqlite3_bind_int64(scope.get(), 1, key);
    while (nextRow(db, scope.get()))
        names.append(columnText(scope.get(), 0));
    return names;
}

std::vector<RegValue> allValues(StoreDatabase &db, std::int64_t key)
{
    std::vector<RegValue> values;
    StatementScope scope(db.statement(StoreDatabase::AllValues));
    sqlite3_bind_int64(scope.get(), 1, key);
    while (nextRow(db, scope.get()))
        values.push_back({columnText(scope.get(), 0), static_cast<quint32>(sqlite3_column_int64(scope.get(), 1)),
                          columnBlob(scope.get(), 2)});
    return values;
}

bool writeValueRow(StoreDatabase &db, std::int64_t key, const QString &name, quint32 type, const QByteArray &data)
{
    StatementScope scope(db.statement(StoreDatabase::WriteValueRow));
    sqlite3_bind_int64(scope.get(), 1, key);
    bindText(scope.get(), 2, name);
    bindText(scope.get(), 3, fold(name));
    sqlite3_bind_int64(scope.get(), 4, type);
    bindBlob(scope.get(), 5, data);
    // Leaves the error to the caller, as insertKey() does: writeValue() names the value,
    // copyTree() just the store.
    return sqlite3_step(scope.get()) == SQLITE_DONE;
}

void copyTree(StoreDatabase &db, std::int64_t from, std::int64_t to)
{
    // `to` must not lie inside `from`: the copy would find its own new keys among the children and
    // never end. MoveKey() rules that out beforehand.
    for (const RegValue &v : allValues(db, from))
        if (!writeValueRow(db, to, v.name, v.type, v.data))
            storeError(db);
    for (const QString &name : childNames(db, from)) {
        const std::optional<std::int64_t> source = findChild(db, from, name);
        const std::optional<std::int64_t> target = insertKey(db, to, name);
        if (!source || !target)
            storeError(db);
        copyTree(db, *source, *target);
    }
}

} // namespace

ERegistryException::ERegistryException(const QString &message) : std::runtime_error(message.toStdString()) {}

namespace {

void reportForgottenCommit(const QString &currentPath)
{
#ifndef QT_NO_DEBUG
    // In a debug build a forgotten commit() ends the program, so that it is noticed at once; in a
    // release build the writes are rolled back silently.
    qFatal("A store accessor that wrote (current key \"%s\") was destroyed without Commit(); "
           "its writes were rolled back",
           qPrintable(currentPath));
#else
    Q_UNUSED(currentPath);
#endif
}

TRegistry::ForgottenCommitHandler g_forgottenCommit = reportForgottenCommit;

} // namespace

TRegistry::ForgottenCommitHandler TRegistry::setForgottenCommitHandler(ForgottenCommitHandler handler)
{
    // A null handler brings back the default one. The previous handler is returned, so that a
    // caller can restore it later.
    return std::exchange(g_forgottenCommit, handler ? handler : reportForgottenCommit);
}

// The number of exceptions in flight is noted here for the destructor to compare with. Being above
// zero alone would prove nothing, as an accessor may be built and used by cleanup code while an
// exception is already unwinding.
TRegistry::TRegistry()
    : m_db(StoreDatabase::forCurrentUser()), m_uncaught(std::uncaught_exceptions()), m_level(m_db.begin())
{
}

TRegistry::~TRegistry() noexcept
{
    if (!m_active)
        return;
    // Unwinding from an error is the rollback working as meant; anything else lost
    // writes that somebody wanted.
    if (m_wrote && std::uncaught_exceptions() <= m_uncaught) {
        // The path has to be read before the rollback, as the current key may have been created in
        // this very transaction. Reading it can throw, which must not leave a destructor; the path
        // then stays empty.
        QString path;
        try {
            path = currentPath();
        } catch (...) {
        }
        g_forgottenCommit(path);
    }
    m_db.rollback();
}

void TRegistry::commit()
{
    requireOpen();
    // Nested accessors have to end in the reverse order of their opening. A deeper level than this
    // accessor's own means that an inner one is still open, and committing now would end that
    // one's level instead.
    if (m_db.depth() != m_level)
        throw ERegistryException(QStringLiteral("A store accessor was committed while one nested in it was open"));
    // An accessor that only read may still be committed on a damaged store. After writes the
    // transaction is undone before the throw, so the accessor is closed when the caller gets the
    // exception.
    if (m_wrote && m_db.damaged()) {
        rollback();
        throw ERegistryException(
            QCoreApplication::translate("StoreDatabase",
                                        "Cannot save to the store \"%1\": the file is damaged; it was left "
                                        "as it is")
                .arg(m_db.file()));
    }
    // Cleared before the commit, so the destructor won't roll back a level that isn't this
    // accessor's any more, even if m_db.commit() throws.
    m_active = false;
    m_current.reset();
    m_db.commit();
}

void TRegistry::checkIntegrity()
{
    requireOpen();
    m_db.checkIntegrity();
}

void TRegistry::rollback()
{
    // May be called again, or after commit(), without effect: the level is given back just once.
    if (m_active)
        m_db.rollback();
    m_active = false;
    m_current.reset();
}

void TRegistry::requireOpen() const
{
    if (!m_active)
        throw ERegistryException(QStringLiteral("The store accessor has already been committed or rolled back"));
}

std::int64_t TRegistry::baseFor(const QString &path) const
{
    // A leading backslash makes a path absolute. A relative one starts at the current key, or at
    // the root while no key is open.
    if (path.startsWith(QLatin1Char('\\')) || !m_current)
        return StoreDatabase::RootId;
    return *m_current;
}

std::optional<std::int64_t> TRegistry::resolve(const QString &path) const
{
    requireOpen();
    const std::int64_t base = baseFor(path);
    qsizetype end = path.size();
    // Trailing backslashes don't count. What is left of "" or "\" is empty and means the base
    // itself: the current key for the first, the root for the second.
    while (end > 0 && path.at(end - 1) == QLatin1Char('\\'))
        --end;
    if (end == 0)
        return base;
    // For "\A\B\C\" `end` is 6 and `lastStart` 5: the last name is "C", and "\A\B\" is the part
    // whose key is cached. A single name has an empty parent part, which stands for the base.
    const qsizetype lastStart = path.lastIndexOf(QLatin1Char('\\'), end - 1) + 1;
    const QString last = path.mid(lastStart, end - lastStart);
    // Paths mostly share their ancestors (every group lies below the same root),
    // so the key that holds the last name is looked up once per transaction.
    QHash<QString, std::int64_t> &cache = m_db.keyCache();
    // The base id is part of the cache key because the same relative path means another key below
    // another base.
    const QString cacheKey = QString::number(base) + QLatin1Char(':') + path.left(lastStart);
    std::optional<std::int64_t> parent;
    if (const auto hit = cache.constFind(cacheKey); hit != cache.constEnd()) {
        parent = *hit;
    } else {
        parent = base;
        for (const QString &name : splitPath(path.left(lastStart))) {
            parent = findChild(m_db, *parent, name);
            // A missing ancestor isn't cached, so a key created later is found without clearing
            // anything.
            if (!parent)
                return std::nullopt;
        }
        cache.insert(cacheKey, *parent);
    }
    // The last name is looked up in the store each time and not cached.
    return findChild(m_db, *parent, last);
}

std::int64_t TRegistry::create(const QString &path)
{
    requireOpen();
    std::int64_t key = baseFor(path);
    for (const QString &name : splitPath(path)) {
        // Existing keys are reused, and wrote() is called just for those added. A path that exists
        // in full thus doesn't count as a write, and its accessor may be dropped without commit().
        std::optional<std::int64_t> child = findChild(m_db, key, name);
        if (!child) {
            child = insertKey(m_db, key, name);
            if (!child)
                writeError(m_db, QCoreApplication::translate("TRegistry", "Failed to create key %1").arg(path));
            wrote();
        }
        key = *child;
    }
    return key;
}

bool TRegistry::OpenKey(const QString &path, bool canCreate)
{
    // A path without names has nothing to create, so it is resolved and opens the root or keeps
    // the current key.
    const std::optional<std::int64_t> key =
        canCreate && !splitPath(path).isEmpty() ? std::optional<std::int64_t>(create(path)) : resolve(path);
    // On failure the key that was open before stays the current one.
    if (!key)
        return false;
    m_current = key;
    return true;
}

void TRegistry::CloseKey()
{
    m_current.reset();
}

void TRegistry::CreateKey(const QString &path)
{
    create(path);
}

bool TRegistry::KeyExists(const QString &path)
{
    return resolve(path).has_value();
}

bool TRegistry::GetKeyInfo(RegKeyInfo &info)
{
    // Reset first, so the counts are zero when no key is open and this returns false.
    info = {};
    requireOpen();
    if (!m_current)
        return false;
    {
        StatementScope scope(m_db.statement(StoreDatabase::CountChildren));
        sqlite3_bind_int64(scope.get(), 1, *m_current);
        if (nextRow(m_db, scope.get()))
            info.NumSubKeys = sqlite3_column_int(scope.get(), 0);
    }
    StatementScope scope(m_db.statement(StoreDatabase::CountValues));
    sqlite3_bind_int64(scope.get(), 1, *m_current);
    if (nextRow(m_db, scope.get()))
        info.NumValues = sqlite3_column_int(scope.get(), 0);
    return true;
}

void TRegistry::GetKeyNames(QStringList &list)
{
    // Cleared before anything else, so a caller's old names don't remain when no key is open or an
    // error is thrown.
    list.clear();
    requireOpen();
    if (m_current)
        list = childNames(m_db, *m_current);
}

void TRegistry::GetValueNames(QStringList &list)
{
    list.clear();
    requireOpen();
    if (!m_current)
        return;
    StatementScope scope(m_db.statement(StoreDatabase::ValueNames));
    sqlite3_bind_int64(scope.get(), 1, *m_current);
    while (nextRow(m_db, scope.get()))
        list.append(columnText(scope.get(), 0));
}

std::optional<RegValue> TRegistry::readValue(const QString &name)
{
    requireOpen();
    if (!m_current)
        return std::nullopt;
    StatementScope scope(m_db.statement(StoreDatabase::ReadValueRow));
    sqlite3_bind_int64(scope.get(), 1, *m_current);
    bindText(scope.get(), 2, fold(name));
    if (!nextRow(m_db, scope.get()))
        return std::nullopt;
    // The name is the one in the row, whose case may differ from that of the name asked for.
    return RegValue{columnText(scope.get(), 0), static_cast<quint32>(sqlite3_column_int64(scope.get(), 1)),
                    columnBlob(scope.get(), 2)};
}

std::optional<QString> TRegistry::readText(const QString &name)
{
    const std::optional<RegValue> value = readValue(name);
    // Doesn't tell a missing value from one of another type; ReadString() throws for the latter
    // and gives an empty string for the former.
    if (!value || value->type != RegType::String)
        return std::nullopt;
    return StoreText::fromUtf8(value->data);
}

bool TRegistry::ValueExists(const QString &name)
{
    return readValue(name).has_value();
}

QString TRegistry::ReadString(const QString &name)
{
    const std::optional<RegValue> value = readValue(name);
    if (!value)
        return QString();
    if (value->type != RegType::String)
        throw ERegistryException(QCoreApplication::translate("TRegistry", "Invalid data type for '%1'").arg(name));
    return StoreText::fromUtf8(value->data);
}

void TRegistry::WriteString(const QString &name, const QString &text)
{
    writeValue(name, RegType::String, text.toUtf8());
}

void TRegistry::writeValue(const QString &name, quint32 type, const QByteArray &data)
{
    requireOpen();
    const QString failed = QCoreApplication::translate("TRegistry", "Failed to set data for '%1'").arg(name);
    if (!m_current)
        throw ERegistryException(failed);
    // Counted in stored bytes; data of exactly MaxValueSize still passes. For WriteString() that
    // is the UTF-8 size.
    if (data.size() > MaxValueSize)
        throw ERegistryException(QCoreApplication::translate("TRegistry",
                                                             "%1: %n bytes are more than the store takes (%2)", nullptr,
                                                             int(data.size()))
                                     .arg(failed)
                                     .arg(MaxValueSize));
    if (!writeValueRow(m_db, *m_current, name, type, data))
        writeError(m_db, failed);
    wrote();
}

std::vector<RegValue> TRegistry::getValues()
{
    requireOpen();
    return m_current ? allValues(m_db, *m_current) : std::vector<RegValue>();
}

bool TRegistry::DeleteValue(const QString &name)
{
    requireOpen();
    if (!m_current)
        return false;
    StatementScope scope(m_db.statement(StoreDatabase::DeleteValue));
    sqlite3_bind_int64(scope.get(), 1, *m_current);
    bindText(scope.get(), 2, fold(name));
    // The statement also succeeds when no row matches, so the number of changes tells whether the
    // value was there. Without a change the accessor isn't marked as having written.
    if (sqlite3_step(scope.get()) != SQLITE_DONE || sqlite3_changes(m_db.handle()) == 0)
        return false;
    wrote();
    return true;
}

bool TRegistry::DeleteKey(const QString &path)
{
    const std::optional<std::int64_t> key = resolve(path);
    // The root can't be deleted, only emptied key by key.
    if (!key || *key == StoreDatabase::RootId)
        return false;
    // Cached paths may lead to ids inside the tree that is about to go. The whole cache is
    // dropped, as its entries can't be matched to a tree cheaply.
    m_db.keyCache().clear();
    wrote();
    // Values go before keys, while the keys that lead to them still exist.
    for (const StoreDatabase::Statement which : {StoreDatabase::DeleteTreeValues, StoreDatabase::DeleteTreeKeys}) {
        StatementScope scope(m_db.statement(which));
        sqlite3_bind_int64(scope.get(), 1, *key);
        if (sqlite3_step(scope.get()) != SQLITE_DONE)
            storeError(m_db);
    }
    // The current key may have been inside the deleted tree; its id would then point to nothing.
    if (m_current && !keyExists(m_db, *m_current))
        m_current.reset();
    return true;
}

void TRegistry::MoveKey(const QString &oldName, const QString &newName, bool deleteOld)
{
    const std::optional<std::int64_t> source = resolve(oldName);
    // Nothing is moved when the source is missing or the root, or when the target exists already:
    // keys are not merged.
    if (!source || *source == StoreDatabase::RootId || resolve(newName))
        return;
    const QStringList newPath = splitPath(newName);
    if (newPath.isEmpty())
        return;
    // A target inside the source would be removed along with it: refuse rather than
    // lose the key. The deepest existing key on the target's way tells.
    const QString root = newName.startsWith(QLatin1Char('\\')) ? QStringLiteral("\\") : QString();
    // Tries the target's parent first, then goes up; depth 0 is the base itself. Moving "A" to
    // "A\X\Y" tries "A\X", which is missing, then "A", which is the source, and refuses. It comes
    // before create(), so a refused move leaves no new keys behind.
    for (qsizetype depth = newPath.size() - 1; depth >= 0; --depth) {
        if (const std::optional<std::int64_t> existing = resolve(root + newPath.mid(0, depth).join(QLatin1Char('\\')))) {
            if (isWithin(m_db, *existing, *source))
                return;
            break;
        }
    }
    // splitPath() dropped the leading backslash, so `root` puts it back; otherwise an absolute
    // target would be created below the current key.
    const QString parentPath = root + newPath.mid(0, newPath.size() - 1).join(QLatin1Char('\\'));
    const std::int64_t parent = create(parentPath);
    const QString &name = newPath.last();
    wrote();
    if (deleteOld) {
        // Paths cached under the old name would still lead to the moved keys.
        m_db.keyCache().clear();
        // The source's own row gets a new parent and name and keeps its id, so its subkeys and
        // values come along without being copied, and a current key inside it stays open.
        StatementScope scope(m_db.statement(StoreDatabase::MoveKey));
        sqlite3_bind_int64(scope.get(), 1, *source);
        sqlite3_bind_int64(scope.get(), 2, parent);
        bindText(scope.get(), 3, name);
        bindText(scope.get(), 4, fold(name));
        if (sqlite3_step(scope.get()) != SQLITE_DONE)
            storeError(m_db);
        return;
    }
    // A copy only adds keys, so the cached paths stay right and the cache is kept.
    const std::optional<std::int64_t> target = insertKey(m_db, parent, name);
    if (!target)
        writeError(m_db, QCoreApplication::translate("TRegistry", "Failed to create key %1").arg(newName));
    copyTree(m_db, *source, *target);
}

QString TRegistry::currentPath()
{
    requireOpen();
    if (!m_current)
        return QString();
    QStringList names;
    // Climbs to the root, putting each name in front, so "B" below "A" gives "A\B" without a
    // leading backslash. The root gives an empty path, as does having no open key.
    for (std::int64_t at = *m_current; at != StoreDatabase::RootId;) {
        StatementScope scope(m_db.statement(StoreDatabase::KeyRow));
        sqlite3_bind_int64(scope.get(), 1, at);
        if (!nextRow(m_db, scope.get()))
            break;
        names.prepend(columnText(scope.get(), 1));
        at = sqlite3_column_int64(scope.get(), 0);
    }
    return names.join(QLatin1Char('\\'));
}
