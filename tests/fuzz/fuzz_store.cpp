/*
 * Empties the store, pictures it and reports on it by SQL on the database handle, not through the
 * registry classes under test. A target calls UseScratchStore once, then wipes, lets the code
 * under test write, and takes snapshots to compare. Snapshots are sorted lists of raw bytes, so
 * equality means equal content, whatever the row ids. A failed check, or a failed wipe, ends the
 * process in Fail.
 */
#include "fuzz_store.h"

#include "store_database.h"
#include "temp_home.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace FuzzStore {

namespace {

// SQLite gives a null pointer for NULL and for an empty blob; both become an empty array. The
// bytes are copied, as SQLite's pointer doesn't outlive the next step.
QByteArray columnBytes(sqlite3_stmt *s, int column)
{
    const auto *data = static_cast<const char *>(sqlite3_column_blob(s, column));
    return QByteArray(data, data ? sqlite3_column_bytes(s, column) : 0);
}

void exec(const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(StoreDatabase::forCurrentUser().handle(), sql, nullptr, nullptr, &error) != SQLITE_OK)
        Fail(QStringLiteral("%1: %2").arg(QLatin1String(sql), QString::fromUtf8(error)));
}

// Names are shown in hex, so invisible characters can be told apart: "Big" reads 426967.
QString show(const Entry &entry)
{
    QStringList path;
    for (const QByteArray &name : entry.path)
        path.append(QString::fromLatin1(name.toHex()));
    return QStringLiteral("[%1] value %2 type %3 data %4 bytes")
        .arg(path.join(QLatin1Char('\\')), QString::fromLatin1(entry.valueName.toHex()))
        .arg(entry.type)
        .arg(entry.data.size());
}

} // namespace

void UseScratchStore()
{
    // Static, so that the folder lasts after this function returns.
    static std::unique_ptr<TTempHome> home;
    home = std::make_unique<TTempHome>();
}

void Wipe()
{
    exec("DELETE FROM vals; DELETE FROM keys WHERE id <> 1");
}

TSnapshot Snapshot()
{
    sqlite3 *db = StoreDatabase::forCurrentUser().handle();
    struct TKeyRow {
        qint64 parent;
        QByteArray name;
    };
    std::map<qint64, TKeyRow> keys;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, ifnull(parent, 0), name FROM keys", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        keys[sqlite3_column_int64(s, 0)] = {sqlite3_column_int64(s, 1), columnBytes(s, 2)};
    sqlite3_finalize(s);

    // Walks from the key up to the root, putting each name in front: B under A under the root
    // gives A, B. The root itself gives an empty path, and a parent with no row is marked as an
    // orphan.
    const auto pathOf = [&keys](qint64 id) {
        QList<QByteArray> path;
        // Bounded, in case a fault left a loop of parents.
        for (std::size_t hops = 0; id != StoreDatabase::RootId && hops <= keys.size(); ++hops) {
            const auto row = keys.find(id);
            if (row == keys.end()) {
                path.prepend("<orphan>");
                break;
            }
            path.prepend(row->second.name);
            id = row->second.parent;
        }
        return path;
    };

    TSnapshot snapshot;
    for (const auto &[id, row] : keys)
        snapshot.push_back({pathOf(id), {}, -1, {}});
    sqlite3_prepare_v2(db, "SELECT key, name, type, data FROM vals", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        snapshot.push_back({pathOf(sqlite3_column_int64(s, 0)), columnBytes(s, 1), sqlite3_column_int64(s, 2),
                            columnBytes(s, 3)});
    sqlite3_finalize(s);
    // Rows come in no promised order, and the comparison goes entry by entry.
    std::sort(snapshot.begin(), snapshot.end());
    return snapshot;
}

QString Difference(const TSnapshot &expected, const TSnapshot &actual)
{
    // With both ends given, mismatch stops at the shorter list; the side that ran out is reported
    // as "nothing".
    const auto [e, a] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    return QStringLiteral("expected %1 entries, found %2; first difference: expected %3, found %4")
        .arg(expected.size())
        .arg(actual.size())
        .arg(e == expected.end() ? QStringLiteral("nothing") : show(*e),
             a == actual.end() ? QStringLiteral("nothing") : show(*a));
}

void Fail(const QString &message)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", message.toUtf8().constData());
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace FuzzStore
