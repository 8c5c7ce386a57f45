#pragma once

// The main window: the groups tree beside the data list of the selected group.

#include <QMainWindow>

#include "group_store.h"

class QListWidget;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);

    QTreeWidget *tevGroups = nullptr;
    QListWidget *ltvData = nullptr;
    QSplitter *splGroupsData = nullptr;

    // Raised while data are dragged out of the list or the tree.
    bool Dragging = false;

    static TGroupPath GroupPath(const QTreeWidgetItem *node);
    QStringList DataItems() const;

    // The close request's work: saves the selected group's list. False when the
    // save failed, which keeps the window open so that nothing is lost.
    bool FormCloseQuery();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void tevGroupsChanging(QTreeWidgetItem *previous);
    void tevGroupsChange(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void LoadTree(const QList<TGroupTreeNode> &tree);

    // Set while the tree's selection is put back after a failed save.
    bool m_revertingSelection = false;
};
