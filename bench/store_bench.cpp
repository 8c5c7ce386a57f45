// Times the group operations on a store on disk against the floor: the same rows
// written or read with bare prepared SQLite statements in one transaction.

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "group_store.h"
#include "registry.h"
#include "store_database.h"

using namespace GroupStore;

namespace {

// Store operations and hand-written SQLite counterparts do the same work here, and a table prints
// the median time of each with the ratio between them. The store and the counterpart database are
// separate files, the latter placed directly in a temporary directory that disappears at the end.
// main goes through three stages: a group saved and loaded, the group tree read, and values
// appended one at a time. State carries over between runs and stages, so the untimed preparation
// that empties a list or deletes rows is part of each measurement's meaning. Wrong results are
// reported on stderr but don't stop the run.
constexpr int kItems = 10000;
constexpr int kGroups = 2000;
constexpr int kSubgroups = 5;
constexpr int kAppends = 1000;
constexpr int kRuns = 5;

// Median of several runs, in milliseconds; `prepare` runs before each, untimed.
double medianMs(const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        // An empty std::function tests false, so callers that need no preparation can leave the
        // argument out.
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // With five runs this is times[2], the third smallest, so a slow first run with cold caches
    // doesn't shift the result.
    return times[times.size() / 2];
}

QStringList makeItems()
{
    QStringList items;
    for (int i = 0; i < kItems; ++i)
        items << QStringLiteral("Item number %1 with a typical length, e.g. a name or address").arg(i);
    return items;
}

// A bare database with the store's tables, the floor's ground.
class TFloor {
public:
    explicit TFloor(const QString &path)
    {
        sqlite3_open(QFile::encodeName(path).constData(), &m_db);
        exec("PRAGMA journal_mode = WAL");
        // In WAL mode NORMAL leaves the sync to checkpoints instead of doing one at each commit,
        // which keeps the floor with one transaction per append from being mostly a disk-sync
        // test.
        exec("PRAGMA synchronous = NORMAL");
        exec("CREATE TABLE keys(id INTEGER PRIMARY KEY, parent INTEGER, name TEXT NOT NULL, fold TEXT NOT NULL)");
        // Serves both queries of readTree: the rows of one parent lie together and already in fold
        // order. It also allows "sub 0" once under each group but not twice under the same one.
        exec("CREATE UNIQUE INDEX keys_by_name ON keys(parent, fold)");
        // Without a rowid the rows live in the primary key's own tree, so all values of one key
        // are read as one contiguous range.
        exec("CREATE TABLE vals(key INTEGER NOT NULL, name TEXT NOT NULL, fold TEXT NOT NULL, type INTEGER NOT NULL,"
             " data BLOB NOT NULL, PRIMARY KEY(key, fold)) WITHOUT ROWID");
    }
    ~TFloor() { sqlite3_close(m_db); }
    void exec(const char *sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    // The caller owns the statement and must finalize it: sqlite3_close refuses to close a
    // connection that still has statements.
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr);
        return s;
    }

    void insertValues(const QStringList &items)
    {
        exec("BEGIN");
        // Each run writes the same names under key 1. REPLACE lets the second and later runs
        // overwrite them, where a plain INSERT would fail on the primary key.
        sqlite3_stmt *s = prepare("INSERT OR REPLACE INTO vals(key, name, fold, type, data) VALUES(1, ?1, ?2, 1, ?3)");
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QByteArray name = QByteArrayLiteral("Data") + QByteArray::number(i);
            const QByteArray data = items.at(i).toUtf8();
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so name and data
            // must live until the step is done; both last to the end of this pass.
            sqlite3_bind_text(s, 1, name.constData(), name.size(), SQLITE_STATIC);
            sqlite3_bind_text(s, 2, name.constData(), name.size(), SQLITE_STATIC);
            sqlite3_bind_blob(s, 3, data.constData(), data.size(), SQLITE_STATIC);
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        exec("COMMIT");
    }

    QStringList readValues()
    {
        QStringList items;
        exec("BEGIN");
        // No order is requested, so the list need not match the one inserted; main uses just the
        // time.
        sqlite3_stmt *s = prepare("SELECT data FROM vals WHERE key = 1");
        // The blob pointer is valid until the next step, and fromUtf8 copies the bytes before
        // that.
        while (sqlite3_step(s) == SQLITE_ROW)
            items << QString::fromUtf8(static_cast<const char *>(sqlite3_column_blob(s, 0)), sqlite3_column_bytes(s, 0));
        sqlite3_finalize(s);
        exec("COMMIT");
        return items;
    }

    // Meant to run once on an empty keys table, since the unique index refuses the same names
    // again. It leaves 2,000 groups and 10,000 subgroups, 12,000 rows.
    void insertTree()
    {
        exec("BEGIN");
        sqlite3_stmt *s = prepare("INSERT INTO keys(parent, name, fold) VALUES(?1, ?2, ?2)");
        for (int g = 0; g < kGroups; ++g) {
            const QByteArray name = QByteArrayLiteral("group ") + QByteArray::number(g);
            // Parent 0 marks a top-level group, which is what readTree looks for. It is bound
            // again for each group because the inner loop leaves the previous group's id in this
            // parameter.
            sqlite3_bind_int64(s, 1, 0);
            sqlite3_bind_text(s, 2, name.constData(), name.size(), SQLITE_STATIC);
            sqlite3_step(s);
            sqlite3_reset(s);
            // Must be read before the subgroups go in, as each insert replaces the last rowid.
            const sqlite3_int64 parent = sqlite3_last_insert_rowid(m_db);
            for (int c = 0; c < kSubgroups; ++c) {
                const QByteArray child = QByteArrayLiteral("sub ") + QByteArray::number(c);
                sqlite3_bind_int64(s, 1, parent);
                sqlite3_bind_text(s, 2, child.constData(), child.size(), SQLITE_STATIC);
                sqlite3_step(s);
                sqlite3_reset(s);
            }
        }
        sqlite3_finalize(s);
        exec("COMMIT");
    }

    int readTree()
    {
        int nodes = 0;
        exec("BEGIN");
        sqlite3_stmt *top = prepare("SELECT id, name FROM keys WHERE parent = 0 ORDER BY fold");
        sqlite3_stmt *children = prepare("SELECT name FROM keys WHERE parent = ?1 ORDER BY fold");
        // Collected so that decoding the names counts in the time, as it would for a caller that
        // keeps them.
        QStringList names;
        while (sqlite3_step(top) == SQLITE_ROW) {
            names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(top, 1)));
            ++nodes;
            sqlite3_bind_int64(children, 1, sqlite3_column_int64(top, 0));
            while (sqlite3_step(children) == SQLITE_ROW) {
                names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(children, 0)));
                ++nodes;
            }
            // A statement that has been stepped must be reset before it takes a new binding, here
            // the next group's id.
            sqlite3_reset(children);
        }
        sqlite3_finalize(top);
        sqlite3_finalize(children);
        exec("COMMIT");
        return nodes;
    }

    // Writes under key 2, apart from insertValues' key 1. The plain INSERT needs those rows gone
    // before each run, so main deletes them in the untimed preparation.
    void appendValues(int count, bool transactionEach)
    {
        if (!transactionEach)
            exec("BEGIN");
        sqlite3_stmt *s = prepare("INSERT INTO vals(key, name, fold, type, data) VALUES(2, ?1, ?1, 1, 'appended')");
        for (int i = 0; i < count; ++i) {
            if (transactionEach)
                exec("BEGIN");
            const QByteArray name = QByteArrayLiteral("Data") + QByteArray::number(i);
            sqlite3_bind_text(s, 1, name.constData(), name.size(), SQLITE_STATIC);
            sqlite3_step(s);
            sqlite3_reset(s);
            if (transactionEach)
                exec("COMMIT");
        }
        sqlite3_finalize(s);
        if (!transactionEach)
            exec("COMMIT");
    }

private:
    sqlite3 *m_db = nullptr;
};

void row(const char *what, double ours, double floor)
{
    // The ratio is the store's time over the floor's: 30 ms against 20 ms prints 1.50x, and a
    // value below 1 means the store was faster.
    std::printf("%-46s %9.2f ms %9.2f ms %6.2fx\n", what, ours, floor, ours / floor);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Set before the first store call, so that the store is created in the temporary directory and
    // not in the user's configuration.
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    const QStringList items = makeItems();

    std::printf("%-46s %12s %12s %7s\n", "operation", "store", "floor", "ratio");

    // Saving over the same group each time: the realistic case, a group saved again.
    const double save = medianMs([&] { SaveGroupData({"Big"}, items); });
    QStringList loaded;
    // Clearing happens untimed before each run, so the last run's items are still there for the
    // comparison below.
    const double load = medianMs([&] { LoadGroupData({"Big"}, loaded); }, [&] { loaded.clear(); });
    if (loaded != items)
        std::fprintf(stderr, "LoadGroupData read back something else\n");

    TFloor floor(dir.path() + QStringLiteral("/floor.sqlite"));
    const double saveFloor = medianMs([&] { floor.insertValues(items); });
    QStringList floorLoaded;
    const double loadFloor = medianMs([&] { floorLoaded = floor.readValues(); });
    row("SaveGroupData, 10,000 items", save, saveFloor);
    row("LoadGroupData, 10,000 items", load, loadFloor);

    {
        TRegistry reg;
        // Removes the group saved above, which would otherwise add a node and break the count
        // check against the floor.
        reg.DeleteKey(GroupsRoot);
        for (int g = 0; g < kGroups; ++g)
            for (int c = 0; c < kSubgroups; ++c)
                reg.CreateKey(GroupsRoot + QStringLiteral("group %1\\sub %2").arg(g).arg(c));
        reg.commit();
    }
    int nodes = 0;
    const double tree = medianMs([&] {
        // Every run counts from zero; without this, five runs would add up to 60,000 instead of
        // 12,000.
        nodes = 0;
        for (const GroupTreeNode &node : LoadGroupTree())
            nodes += 1 + int(node.subgroups.size());
    });
    floor.insertTree();
    int floorNodes = 0;
    const double treeFloor = medianMs([&] { floorNodes = floor.readTree(); });
    if (nodes != floorNodes || nodes != kGroups * (kSubgroups + 1))
        std::fprintf(stderr, "LoadGroupTree gave %d nodes, the floor %d\n", nodes, floorNodes);
    row("LoadGroupTree, 2,000 groups x 5 subgroups", tree, treeFloor);

    SaveGroupData({"Target"}, {});
    // The group is emptied before each run, so all runs append to a group growing from 0 to 1,000
    // items.
    const double append = medianMs(
        [&] {
            for (int i = 0; i < kAppends; ++i)
                AppendDataToGroup({"Target"}, QStringLiteral("appended"));
        },
        [&] { SaveGroupData({"Target"}, {}); });
    const double appendFloor = medianMs([&] { floor.appendValues(kAppends, false); },
                                        [&] { floor.exec("DELETE FROM vals WHERE key = 2"); });
    const double appendEachFloor = medianMs([&] { floor.appendValues(kAppends, true); },
                                            [&] { floor.exec("DELETE FROM vals WHERE key = 2"); });
    // The same store time is set against two floors: 1,000 inserts in one transaction here, and
    // one transaction per insert in the next row.
    row("AppendDataToGroup x 1,000 (one transaction each)", append, appendFloor);
    row("  floor with one transaction per append", append, appendEachFloor);
    return 0;
}
