// The commands of the data list: new, edit, delete, select all, and the enabling
// of the Data menu, popup and toolbar. Confirm Delete is its own check mark.

#include "main_window.h"

#include "data_list.h"
#include "dialogs.h"
#include "groups_tree.h"

#include <QAction>
#include <QMenu>

void TfrmMain::ConnectDataList()
{
    // New Data always adds, also from inside an open edit.
    m_ui.ltvData->setWindowKeys({m_ui.mitNewData->shortcut(), m_ui.mitTypeIntoPrevious->shortcut()});
    // An edit opened in the list itself asks as the commands do; one that met a
    // reload doesn't open on a row that now holds something else.
    m_ui.ltvData->onEditing = [this] {
        const int loads = m_shown.loads;
        return GroupMayChange() && loads == m_shown.loads;
    };
    connect(m_ui.ltvData, &QListWidget::itemSelectionChanged, this, &TfrmMain::ltvDataChange);
    connect(m_ui.ltvData, &QListWidget::itemChanged, this, &TfrmMain::ltvDataChange);
    QAbstractItemModel *model = m_ui.ltvData->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &TfrmMain::ltvDataInsert);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { ltvDataDeletion(last - first + 1); });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (m_ui.ltvData->count() > 0)
            ltvDataDeletion(m_ui.ltvData->count());
    });
}

void TfrmMain::mitDataClick(QObject *sender)
{
    const bool selected = !m_ui.ltvData->selectedItems().isEmpty();
    const bool any = m_ui.ltvData->count() > 0;
    // From the tree the whole group is typed.
    const bool typeable = selected || (any && m_ui.tevGroups->hasFocus());
    if (sender == m_ui.mitData) {
        m_ui.mitTypeIntoPrevious->setEnabled(typeable);
        m_ui.mitEditData->setEnabled(selected);
        m_ui.mitDeleteData->setEnabled(selected);
        m_ui.mitSelectAllData->setEnabled(any);
    } else if (sender == m_ui.pomData) {
        m_ui.pitTypeIntoPrevious->setEnabled(typeable);
        m_ui.pitEditData->setEnabled(selected);
        m_ui.pitDeleteData->setEnabled(selected);
        m_ui.pitSelectAllData->setEnabled(any);
    }
}

void TfrmMain::mitNewDataClick()
{
    // An open edit keeps what was typed before the new item takes the editor.
    m_ui.ltvData->endEdit();
    if (!GroupMayChange())
        return;
    m_ui.ltvData->setFocus();
    auto *item = new QListWidgetItem(QStringLiteral("<New Data>"));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    m_ui.ltvData->addItem(item);
    item->setSelected(true);
    // The new item takes the focus mark without touching the others' selection.
    m_ui.ltvData->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    m_ui.ltvData->scrollToItem(item);
    m_ui.ltvData->editAt(item);
}

void TfrmMain::mitEditDataClick()
{
    if (!GroupMayChange())
        return;
    m_ui.ltvData->setFocus();
    // The focused item, which need not be selected.
    m_ui.ltvData->editAt(m_ui.ltvData->currentItem());
}

void TfrmMain::mitDeleteDataClick()
{
    // A reload on the way leaves nothing selected.
    if (!m_ui.ltvData->selectionModel()->hasSelection() || !GroupMayChange()
        || !m_ui.ltvData->selectionModel()->hasSelection())
        return;
    if (m_ui.mitConfirmDelete->isChecked()
        && !TDialogs::current().confirm(this, QStringLiteral("Are you sure you want to delete all selected data?")))
        return;
    m_ui.ltvData->deleteSelected();
}

void TfrmMain::mitSelectAllDataClick()
{
    m_ui.ltvData->setFocus();
    m_ui.ltvData->selectAll();
}

void TfrmMain::ltvDataChange()
{
    // Runs on every selection change: selectedItems() would copy the whole selection.
    const bool selected = m_ui.ltvData->selectionModel()->hasSelection();
    m_ui.tbbDeleteData->setEnabled(selected);
    m_ui.tbbEditData->setEnabled(m_ui.tbbDeleteData->isEnabled());
}

void TfrmMain::ltvDataInsert()
{
    m_ui.tbbSelectAllData->setEnabled(m_ui.ltvData->count() > 0);
}

void TfrmMain::ltvDataDeletion(int departing)
{
    // The departing items are still counted.
    m_ui.tbbSelectAllData->setEnabled(m_ui.ltvData->count() - departing + 1 > 1);
}
