#include "groups_tree.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

class TGroupNameDelegate : public QStyledItemDelegate {
public:
    explicit TGroupNameDelegate(TGroupsTree *tree) : QStyledItemDelegate(tree), m_tree(tree) {}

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
    setItemDelegate(new TGroupNameDelegate(this));
    setEditTriggers(QAbstractItemView::SelectedClicked);
}

bool TGroupsTree::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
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
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}
