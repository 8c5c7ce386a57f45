#pragma once

// Every group's name and data, folded for a search that ignores case and accents,
// read once and kept in memory. It only reads the store.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "group_store.h"
#include "store_database.h"

class TFindIndex {
public:
    struct TGroup {
        TGroupPath path;
        QString foldedName;
        QStringList items;
        QStringList foldedItems;
    };
    // One searchable text: a group's own name (item < 0) or one of its items.
    struct TEntry {
        int group = 0;
        int item = -1;
    };

    // Decomposed, without combining marks, case-folded: "Müller" and "MULLER" fold alike.
    static QString Fold(QStringView text);

    // Reads the groups in the store's order with their data.
    void Load();
    // The same in steps, so that a window can go on answering: BeginLoad reads the
    // groups' names, each LoadSome reads groups for about `budgetMs` and is true
    // once the index holds them all.
    void BeginLoad();
    bool LoadSome(qint64 budgetMs);
    bool IsLoading() const { return m_loading.has_value(); }
    void AbandonLoad();
    // True while the store holds what was read (or handed over by UpdateGroup).
    bool IsCurrent() const;
    // Takes a group's items as the window has just written them. Read before that
    // write, `wasCurrent` says whether the index may stay current after it.
    void UpdateGroup(const TGroupPath &path, const QStringList &items, bool wasCurrent);

    const std::vector<TGroup> &Groups() const { return m_groups; }
    const std::vector<TEntry> &Entries() const { return m_entries; }
    // `foldedQuery` is a Fold() result; an empty query matches nothing.
    bool Matches(const TEntry &entry, const QString &foldedQuery) const;

private:
    void RebuildEntries();

    struct Loading {
        QList<TGroupPath> paths;
        std::vector<TGroup> groups;
        TStoreDatabase::TChangeStamp stamp;
    };
    std::optional<Loading> m_loading;
    std::vector<TGroup> m_groups;
    std::vector<TEntry> m_entries;
    TStoreDatabase::TChangeStamp m_stamp;
    bool m_loaded = false;
};
