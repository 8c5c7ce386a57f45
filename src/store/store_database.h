#pragma once

// The per-user SQLite database that holds the store, and the transactions that
// accessors run on it. One connection per process, opened on first use.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

class StoreDatabase {
public:
    // The connection for the store file of the current user, opened (and the file
    // and its folder made) when needed. Throws ERegistryException when it can't be.
    static StoreDatabase &forCurrentUser();
    // "$XDG_CONFIG_HOME/" StorePaths::StoreFolder "/store.sqlite"
    static QString defaultPath();
    // Closes the process's connection; the next use opens the file anew.
    static void closeAll();

    ~StoreDatabase();
    StoreDatabase(const StoreDatabase &) = delete;
    StoreDatabase &operator=(const StoreDatabase &) = delete;

    const QString &path() const { return m_path; }
    // The file in use: path() itself, or the file it links to.
    const QString &file() const { return m_file; }
    sqlite3 *handle() const { return m_db; }

    // Outermost level: BEGIN IMMEDIATE, so concurrent writers queue behind the busy
    // timeout instead of failing on a lock upgrade; inner levels are savepoints.
    // Returns the level begun, counted from 1.
    int begin();
    // Ends the innermost level, keeping its writes. When the store refuses, the level
    // is rolled back and ERegistryException says why.
    void commit();
    void rollback() noexcept;
    int depth() const { return m_depth; }

    static constexpr std::int64_t RootId = 1;

    enum Statement {
        FindChild,
        InsertKey,
        ChildNames,
        CountChildren,
        CountValues,
        ValueNames,
        AllValues,
        ReadValueRow,
        WriteValueRow,
        DeleteValue,
        DeleteTreeValues,
        DeleteTreeKeys,
        MoveKey,
        KeyRow,
        KeyExists,
        StatementCount
    };
    // A prepared statement, reset and with its bindings cleared.
    sqlite3_stmt *statement(Statement which);

    // Differs from an earlier stamp once anything was written to the store since,
    // by this process or another one; equal stamps mean nothing changed.
    struct ChangeStamp {
        std::uint64_t opening = 0;
        std::int64_t othersVersion = 0;
        std::int64_t ownChanges = 0;
        bool operator==(const ChangeStamp &) const = default;
    };
    ChangeStamp changeStamp();

    QString lastError() const;
    // Why the last call failed. Where the file is to blame (damaged, read-only, a full
    // disk, no permission, locked) it says so in words of the cause; else SQLite's.
    QString failureReason() const;
    bool fileFailed() const;
    // Throws StoreUnavailable, naming the file, when its pages are damaged; a bulk
    // writer checks before it writes into a file that readers already refuse.
    void checkIntegrity();
    // True once this connection met damaged pages: it then takes no more writes, so
    // that the file stays as it was found.
    bool damaged() const { return m_damaged; }
    // SQLite's data_version: it changes whenever another connection (another process)
    // commits to the file, and never for this connection's own commits.
    std::int64_t dataVersion();

    // Keys already looked up in this transaction, by folded path from a base key.
    // Emptied when a transaction begins or rolls back and when keys are removed or
    // moved, so it never outlives what it describes.
    QHash<QString, std::int64_t> &keyCache() { return m_keyCache; }

private:
    explicit StoreDatabase(const QString &path);
    void exec(const char *sql);

    QString m_path;
    QString m_file;
    std::uint64_t m_opening = 0;
    std::int64_t m_unreadVersions = 0;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statements[StatementCount] = {};
    int m_depth = 0;
    mutable bool m_damaged = false;
    QHash<QString, std::int64_t> m_keyCache;
};

// Resets a statement when it leaves scope, so no read stays open across calls.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt *statement) : m_statement(statement) {}
    ~StatementScope();
    StatementScope(const StatementScope &) = delete;
    StatementScope &operator=(const StatementScope &) = delete;
    sqlite3_stmt *get() const { return m_statement; }

private:
    sqlite3_stmt *m_statement;
};
