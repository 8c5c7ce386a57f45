#include "groups_tree.h"

#include <QLineEdit>
#include <QDragMoveEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "in_place_editing.h"

namespace {

class TGroupNameDelegate : public QStyledItemDelegate {
public:
    explicit TGroupNameDelegate(TGroupsTree *tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    // The text goes to onEdited by reference, so the hook may alter what is stored. Returning
    // before setData() is what keeps the old name after a refusal.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line)
            return;
        QString text = line->text();
        QTreeWidgetItem *node = m_tree->nodeAt(index);
        if (node && m_tree->onEdited && !m_tree->onEdited(node, text))
            return;
        model->setData(index, text, Qt::EditRole);
    }

private:
    TGroupsTree *m_tree;
};

} // namespace

TGroupsTree::TGroupsTree(QWidget *parent) : QTreeWidget(parent)
{
    // The view doesn't own its delegate; the tree, as its parent, deletes it.
    setItemDelegate(new TGroupNameDelegate(this));
    setEditTriggers(QAbstractItemView::SelectedClicked);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // The drop target is highlighted here, not by the view's own indicator.
    setDropIndicatorShown(false);
    // The target is a bare pointer, so it is dropped before rows go, whichever rows they are: the
    // node may be among them or below one.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_dropTarget = nullptr; });
}

// The base class's drag is not started; onStartDrag runs the whole drag, and the highlight is
// cleared once it returns.
void TGroupsTree::startDrag(Qt::DropActions)
{
    if (onStartDrag)
        onStartDrag();
    setDropTarget(nullptr);
}

void TGroupsTree::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDrag && acceptsDrag(event)) {
        event->acceptProposedAction();
        setDropTarget(itemAt(event->position().toPoint()));
    } else {
        event->ignore();
    }
}

void TGroupsTree::dragMoveEvent(QDragMoveEvent *event)
{
    if (!acceptsDrag || !acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Over empty space the last node stays the target.
    if (QTreeWidgetItem *node = itemAt(event->position().toPoint()))
        setDropTarget(node);
}

void TGroupsTree::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    setDropTarget(nullptr);
}

void TGroupsTree::dropEvent(QDropEvent *event)
{
    if (!acceptsDrag || !acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Copied before it is cleared, so the highlight is already off and the tree holds no target
    // while onDrop works. It is null if the drag never passed over a node.
    QTreeWidgetItem *target = m_dropTarget;
    setDropTarget(nullptr);
    if (onDrop)
        onDrop(target);
}

void TGroupsTree::setDropTarget(QTreeWidgetItem *node)
{
    if (node == m_dropTarget)
        return;
    m_dropTarget = node;
    viewport()->update();
}

void TGroupsTree::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    // Set only while a drag is over the tree.
    if (!m_dropTarget)
        return;
    QPainter painter(viewport());
    QColor frame = palette().color(QPalette::Highlight);
    painter.setPen(QPen(frame, 1));
    // The pen has already copied the opaque colour, so only the fill becomes translucent and the
    // name stays readable.
    frame.setAlpha(60);
    painter.setBrush(frame);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size: 100 by 20 would
    // cover 101 by 21. The adjustment keeps the frame inside the row.
    painter.drawRect(visualItemRect(m_dropTarget).adjusted(0, 0, -1, -1));
}

bool TGroupsTree::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The view also calls this with NoEditTriggers for plain mouse events, and may call it during
    // an edit; onEditing isn't asked then. editItem() does come through here, so the commands obey
    // the hook too.
    if (trigger != QAbstractItemView::NoEditTriggers && index.isValid() && state() != EditingState) {
        QTreeWidgetItem *node = itemFromIndex(index);
        if (node && onEditing && !onEditing(node))
            return false;
    }
    return QTreeWidget::edit(index, trigger, event);
}

void TGroupsTree::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The popup that follows acts on the group under the pointer.
        if (QTreeWidgetItem *node = itemAt(event->position().toPoint()); node && node != currentItem())
            setCurrentItem(node);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void TGroupsTree::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const std::optional<bool> forwards = tabMovesFocusOn(hint);
    QTreeWidget::closeEditor(editor, forwards ? QAbstractItemDelegate::NoHint : hint);
    if (forwards)
        focusNextPrevChild(*forwards);
}

GroupPath groupPathOf(const QTreeWidgetItem *node)
{
    if (!node)
        return {};
    if (const QTreeWidgetItem *parent = node->parent())
        return {parent->text(0), node->text(0)};
    return {node->text(0)};
}
