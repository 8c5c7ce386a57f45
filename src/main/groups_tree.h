#pragma once

// The groups tree, with hooks around its in-place editor: one decides whether an
// edit may open, the other sees the confirmed text while the node still has its
// old one, and may refuse it.

#include <QTreeWidget>

#include <functional>

#include "group_store.h"

// A node's group: its name under its parent's, if any.
GroupPath groupPathOf(const QTreeWidgetItem *node);

class TGroupsTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TGroupsTree(QWidget *parent = nullptr);

    std::function<bool(QTreeWidgetItem *node)> onEditing;
    std::function<bool(QTreeWidgetItem *node, QString &text)> onEdited;
    // Drags: the window runs them; the tree says which drags it takes and where.
    std::function<void()> onStartDrag;
    std::function<bool(const QDropEvent *event)> acceptsDrag;
    std::function<void(QTreeWidgetItem *target)> onDrop;

    // The node a drop would go to: the last one under an accepted drag.
    QTreeWidgetItem *dropTarget() const { return m_dropTarget; }

    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    QTreeWidgetItem *nodeAt(const QModelIndex &index) const { return itemFromIndex(index); }

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // A right click selects the group under the pointer, for the popup that follows.
    void mousePressEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    // Tab in the name's editor ends the edit and moves the focus on.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void setDropTarget(QTreeWidgetItem *node);

    QTreeWidgetItem *m_dropTarget = nullptr;
};
