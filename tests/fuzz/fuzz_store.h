#pragma once

// What the store's fuzz targets share: a scratch store of their own, emptied between
// inputs, and a byte-exact picture of everything in it to compare.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <tuple>
#include <vector>

namespace FuzzStore {

// Points the store at a fresh temporary folder for the rest of the process.
void UseScratchStore();
// Removes every key and value; the root stays.
void Wipe();

// One key or one value, named by the UTF-8 bytes the store holds, so a character lost
// or changed on the way shows. A key's own row has an empty value name and type -1.
struct Entry {
    QList<QByteArray> path;
    QByteArray valueName;
    qint64 type = -1;
    QByteArray data;
    bool operator==(const Entry &) const = default;
    auto operator<=>(const Entry &other) const
    {
        return std::tie(path, valueName, type, data) <=> std::tie(other.path, other.valueName, other.type, other.data);
    }
};
using TSnapshot = std::vector<Entry>;

// Every key and value, sorted, read straight from the database.
TSnapshot Snapshot();
// The first difference, for the report of a failed check.
QString Difference(const TSnapshot &expected, const TSnapshot &actual);

// Prints the message and aborts, which libFuzzer records as a crash with its input.
[[noreturn]] void Fail(const QString &message);

} // namespace FuzzStore

#define FUZZ_CHECK(condition, message)                                                                                 \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            FuzzStore::Fail(message);                                                                                  \
    } while (false)
