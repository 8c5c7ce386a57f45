#pragma once

// The groups tree, with hooks around its in-place editor: one decides whether an
// edit may open, the other sees the confirmed text while the node still has its
// old one, and may refuse it.

#include <QTreeWidget>

#include <functional>

class TGroupsTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TGroupsTree(QWidget *parent = nullptr);

    std::function<bool(QTreeWidgetItem *node)> onEditing;
    std::function<bool(QTreeWidgetItem *node, QString &text)> onEdited;

    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    QTreeWidgetItem *nodeAt(const QModelIndex &index) const { return itemFromIndex(index); }

protected:
    // A right click opens the popup on the selected group; it doesn't select.
    void mousePressEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
};
