#pragma once

// Every group's name and data, folded for a search that ignores case and accents,
// read once and kept in memory. It only reads the store.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "group_store.h"
#include "store_database.h"

class FindIndex {
public:
    struct Group {
        GroupPath path;
        QString foldedName;
        QStringList items;
        QStringList foldedItems;
    };
    // One searchable text: a group's own name (item < 0) or one of its items.
    struct Entry {
        int group = 0;
        int item = -1;
    };

    // Decomposed, without combining marks, case-folded: "Müller" and "MULLER" fold alike.
    static QString fold(QStringView text);

    // Reads the groups in the store's order with their data.
    void load();
    // The same in steps, so that a window can go on answering: beginLoad reads the
    // groups' names, each loadSome reads groups for about `budgetMs` and is true
    // once the index holds them all.
    void beginLoad();
    bool loadSome(qint64 budgetMs);
    bool isLoading() const { return m_loading.has_value(); }
    void abandonLoad();
    // True while the store holds what was read (or handed over by updateGroup).
    bool isCurrent() const;
    // Takes a group's items as the window has just written them. Read before that
    // write, `wasCurrent` says whether the index may stay current after it.
    void updateGroup(const GroupPath &path, const QStringList &items, bool wasCurrent);

    const std::vector<Group> &groups() const { return m_groups; }
    const std::vector<Entry> &entries() const { return m_entries; }
    // `foldedQuery` is a fold() result; an empty query matches nothing.
    bool matches(const Entry &entry, const QString &foldedQuery) const;

private:
    void rebuildEntries();

    struct Loading {
        QList<GroupPath> paths;
        std::vector<Group> groups;
        StoreDatabase::ChangeStamp stamp;
    };
    std::optional<Loading> m_loading;
    std::vector<Group> m_groups;
    std::vector<Entry> m_entries;
    StoreDatabase::ChangeStamp m_stamp;
    bool m_loaded = false;
};
