// The commands of the data list: new, edit, delete, select all, the Confirm
// Delete option, and the enabling of the Data menu, popup and toolbar.

#include "main_window.h"

#include "data_list.h"
#include "dialogs.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

void TfrmMain::ConnectDataCommands()
{
    connect(mitData, &QMenu::aboutToShow, this, [this] { mitDataClick(mitData); });
    connect(pomData, &QMenu::aboutToShow, this, [this] { mitDataClick(pomData); });
    for (QAction *item : {mitNewData, pitNewData, tbbNewData})
        connect(item, &QAction::triggered, this, &TfrmMain::mitNewDataClick);
    for (QAction *item : {mitEditData, pitEditData, tbbEditData})
        connect(item, &QAction::triggered, this, &TfrmMain::mitEditDataClick);
    for (QAction *item : {mitDeleteData, pitDeleteData, tbbDeleteData})
        connect(item, &QAction::triggered, this, &TfrmMain::mitDeleteDataClick);
    for (QAction *item : {mitSelectAllData, pitSelectAllData, tbbSelectAllData})
        connect(item, &QAction::triggered, this, &TfrmMain::mitSelectAllDataClick);
    // The check of Confirm Delete flips by itself when it is chosen.

    // A shortcut acts as opening the Data menu and choosing the item: the menu's
    // enabling runs first, and a disabled item does nothing.
    for (QAction *item : {mitNewData, mitEditData, mitDeleteData}) {
        auto *shortcut = new QShortcut(item->shortcut(), this);
        shortcut->setObjectName(item->objectName() + QStringLiteral("Shortcut"));
        connect(shortcut, &QShortcut::activated, this, [this, item] {
            mitDataClick(mitData);
            if (item->isEnabled())
                item->trigger();
        });
    }

    connect(ltvData, &QListWidget::itemSelectionChanged, this, &TfrmMain::ltvDataChange);
    connect(ltvData, &QListWidget::itemChanged, this, &TfrmMain::ltvDataChange);
    QAbstractItemModel *model = ltvData->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &TfrmMain::ltvDataInsert);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { ltvDataDeletion(last - first + 1); });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (ltvData->count() > 0)
            ltvDataDeletion(ltvData->count());
    });
}

void TfrmMain::mitDataClick(QObject *sender)
{
    const bool selected = !ltvData->selectedItems().isEmpty();
    const bool any = ltvData->count() > 0;
    if (sender == mitData) {
        mitEditData->setEnabled(selected);
        mitDeleteData->setEnabled(selected);
        mitSelectAllData->setEnabled(any);
    } else if (sender == pomData) {
        pitEditData->setEnabled(selected);
        pitDeleteData->setEnabled(selected);
        pitSelectAllData->setEnabled(any);
    }
}

void TfrmMain::mitNewDataClick()
{
    ltvData->setFocus();
    auto *item = new QListWidgetItem(QStringLiteral("<New Data>"));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    ltvData->addItem(item);
    item->setSelected(true);
    // The new item takes the focus mark without touching the others' selection.
    ltvData->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    ltvData->scrollToItem(item);
    ltvData->editAt(item);
}

void TfrmMain::mitEditDataClick()
{
    ltvData->setFocus();
    // The focused item, which need not be selected.
    ltvData->editAt(ltvData->currentItem());
}

void TfrmMain::mitDeleteDataClick()
{
    if (ltvData->selectedItems().isEmpty())
        return;
    if (mitConfirmDelete->isChecked()
        && !TDialogs::current().confirm(this, QStringLiteral("Are you sure you want to delete all selected data?")))
        return;
    for (int i = ltvData->count() - 1; i >= 0; --i)
        if (ltvData->item(i)->isSelected())
            delete ltvData->takeItem(i);
}

void TfrmMain::mitSelectAllDataClick()
{
    ltvData->setFocus();
    ltvData->selectAll();
}

void TfrmMain::mitConfirmDeleteClick()
{
    mitConfirmDelete->setChecked(!mitConfirmDelete->isChecked());
}

void TfrmMain::ltvDataChange()
{
    const bool selected = !ltvData->selectedItems().isEmpty();
    tbbDeleteData->setEnabled(selected);
    tbbEditData->setEnabled(tbbDeleteData->isEnabled());
}

void TfrmMain::ltvDataInsert()
{
    tbbSelectAllData->setEnabled(ltvData->count() > 0);
}

void TfrmMain::ltvDataDeletion(int departing)
{
    // The departing items are still counted.
    tbbSelectAllData->setEnabled(ltvData->count() - departing + 1 > 1);
}
