#pragma once

// A second, plain SQLite connection to the test's store file: it stands for another
// process, and lets a test plant faults (triggers) that the program can't cause itself.

#include <QFile>
#include <QString>
#include <QTest>

#include <sqlite3.h>

#include "store_database.h"

class TRawStore {
public:
    TRawStore()
    {
        if (sqlite3_open(QFile::encodeName(StoreDatabase::defaultPath()).constData(), &m_db) != SQLITE_OK)
            qFatal("cannot open the store file");
        sqlite3_busy_timeout(m_db, 10000);
    }
    ~TRawStore() { sqlite3_close(m_db); }
    TRawStore(const TRawStore &) = delete;
    TRawStore &operator=(const TRawStore &) = delete;

    bool exec(const char *sql)
    {
        char *error = nullptr;
        const bool ok = sqlite3_exec(m_db, sql, nullptr, nullptr, &error) == SQLITE_OK;
        if (!ok)
            qWarning("%s: %s", sql, error);
        sqlite3_free(error);
        return ok;
    }
    // Fails every write of a value with this name, as a full disk would.
    bool failWritesOf(const char *valueName)
    {
        const QByteArray sql = QByteArray("CREATE TRIGGER fail_write BEFORE INSERT ON vals WHEN NEW.name = '")
            + valueName + "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
        return exec(sql.constData());
    }
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// While it lives, the program's own connection fails every commit, as a store whose
// journal can't be written would; the transaction is rolled back by SQLite itself.
class TRefusedCommits {
public:
    TRefusedCommits() { sqlite3_commit_hook(StoreDatabase::forCurrentUser().handle(), refuse, nullptr); }
    ~TRefusedCommits() { sqlite3_commit_hook(StoreDatabase::forCurrentUser().handle(), nullptr, nullptr); }
    TRefusedCommits(const TRefusedCommits &) = delete;
    TRefusedCommits &operator=(const TRefusedCommits &) = delete;

private:
    static int refuse(void *) { return 1; }
};
