#pragma once

// The group whose data the list shows, against the store. The list is the only
// working copy of the user's edits, and a save rewrites the group from it; so a
// list that holds only part of the group, or one that another program's changes
// overtook, is never written back without the user knowing.

#include <QCoreApplication>
#include <QStringList>

#include <optional>

#include "group_store.h"

class QTreeWidgetItem;
class QWidget;
class TDataList;

class ShownGroup {
    Q_DECLARE_TR_FUNCTIONS(ShownGroup)

public:
    // What the shown group needs of the window that shows it.
    class Host {
    public:
        virtual ~Host() = default;
        // The group selected in the tree, which is the one shown unless its load failed.
        virtual QTreeWidgetItem *currentNode() const = 0;
        // A drag's end types the list as it was when it began: nothing may change it meanwhile.
        virtual bool dragging() const = 0;
        virtual void showStatus(const QString &text) = 0;
    };

    // Questions open over `dialogParent`.
    ShownGroup(TDataList *list, QWidget *dialogParent, Host &host);

    // Fills the list from the store. A group that did not load whole is read-only
    // until the user agrees to drop what could not be read.
    void show(QTreeWidgetItem *node);
    // The node whose data the list holds; null when none.
    const QTreeWidgetItem *node() const { return m_node; }
    // The items as last read or agreed on, to tell the user's changes by.
    const QStringList &baseline() const { return m_baseline; }
    // Counts the loads, so that a command learns when its list was read anew.
    int loads() const { return m_loads; }
    // The node is going away: nothing of it is kept.
    void forget(const QTreeWidgetItem *node);

    // Before a command changes the list: follows the store, and a read-only group
    // becomes editable once the user agrees. False when the list must stay.
    bool mayChange();
    // Whether data may be moved into `target`: not into a group that did not load whole.
    bool mayMoveInto(const QTreeWidgetItem *target);
    // Whether the list may be saved into `node`'s group: not when read-only, not
    // over another program's changes unless the user (if `mayAsk`) keeps theirs.
    bool maySave(const QTreeWidgetItem *node, bool mayAsk);
    // A group another program changed is reloaded, or the user chooses whose to keep.
    void followStore();
    // Why the shown group can't be edited; empty when it can.
    QString note() const;

private:
    QStringList items() const;
    std::optional<GroupStore::GroupContent> changedUnderTheWindow();
    bool keepMine(const GroupStore::GroupContent &theirs);

    TDataList *m_list;
    QWidget *m_dialogParent;
    Host &m_host;
    const QTreeWidgetItem *m_node = nullptr;
    // The store's copy as last read, and the list it filled.
    GroupStore::GroupContent m_stored;
    QStringList m_baseline;
    qint64 m_storeVersion = -1;
    // The version at which the store's copy was last found changed.
    qint64 m_changedAt = -1;
    bool m_readOnly = false;
    int m_loads = 0;
    bool m_following = false;
};
