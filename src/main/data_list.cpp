#include "data_list.h"

TDataList::TDataList(QWidget *parent) : QListWidget(parent)
{
    setEditTriggers(QAbstractItemView::SelectedClicked);
}

void TDataList::editAt(QListWidgetItem *item)
{
    if (item)
        editItem(item);
}

bool TDataList::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool opened = QListWidget::edit(index, trigger, event);
    if (opened && state() == EditingState)
        m_editing = index;
    return opened;
}

void TDataList::endEdit()
{
    if (!isEditing() || !m_editing.isValid())
        return;
    if (QWidget *editor = indexWidget(m_editing)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
