#pragma once

// The groups and their data in the store: which key belongs to which group, and the
// operations the main window runs on them. Every operation opens its own accessor,
// so each one is a transaction of its own.

#include <QList>
#include <QString>
#include <QStringList>

#include "store_paths.h"

// A node of the groups tree, named by its texts: {group} or {group, subgroup}.
using GroupPath = QStringList;

struct GroupTreeNode {
    QString name;
    int imageIndex = 0;
    QStringList subgroups;
};

namespace GroupStore {

// The key whose subkeys are the groups, with its trailing "\".
inline const QString &GroupsRoot = StorePaths::GroupsKey;

constexpr int GroupImage = 0;
constexpr int SubgroupImage = 1;

// The name of the value that holds the item at `index`: "Data0", "Data1", ...
QString dataValueName(qsizetype index);
// The index that a value name stands for, as the store compares names; -1 for any
// name that isn't a "Data" value.
qsizetype dataValueIndex(QStringView name);

QString groupKeyPath(const GroupPath &node);

// The groups in the store's order; writes the first-run sample when GroupsRoot
// is missing.
QList<GroupTreeNode> LoadGroupTree();

// Appends the group's items to `items`, which the caller has emptied.
void LoadGroupData(const GroupPath &node, QStringList &items);

// The group's items as LoadGroupData reads them, and why they are not all of it
// (the load's error) when they are not. Never throws a store error.
struct GroupContent {
    QStringList items;
    QString failure;
    bool whole() const { return failure.isEmpty(); }
    friend bool operator==(const GroupContent &, const GroupContent &) = default;
};
GroupContent readGroupData(const GroupPath &node);

// Appends every string item of the group to `items` in the order of its "Data"
// numbers, passing over values of other types; returns how many it passed over.
qsizetype loadReadableGroupData(const GroupPath &node, QStringList &items);

// Changes whenever another process commits to the store, never for this process's
// own commits: a cheap first test of whether what was read may be stale.
qint64 storeVersion();
// False once the store's file was found damaged: every save is refused then.
bool storeTakesWrites();

// Replaces the group's values by the items; an empty node does nothing.
void SaveGroupData(const GroupPath &node, const QStringList &items);

// Writes the item behind the group's values; false when the group has no key.
bool AppendDataToGroup(const GroupPath &node, const QString &item);
// Appends the items in their order in one transaction. A refused item ends the
// walk: those before it are kept and counted in appended, then the error is thrown.
bool AppendDataToGroup(const GroupPath &node, const QStringList &items, qsizetype &appended);

void DeleteGroupKey(const GroupPath &node);

// Call while the node still carries its old name.
void RenameGroupKey(const GroupPath &node, const QString &newName);

} // namespace GroupStore
