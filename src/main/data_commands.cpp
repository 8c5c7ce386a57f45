// The commands of the data list: new, edit, delete, select all, and the enabling
// of the Data menu, popup and toolbar. Confirm Delete is its own check mark.

#include "main_window.h"

#include "data_list.h"
#include "dialogs.h"
#include "groups_tree.h"
#include "find_bar.h"
#include "long_text_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

void TfrmMain::ConnectDataList()
{
    // New Data always adds, also from inside an open edit.
    m_ui.ltvData->setWindowKeys({m_ui.mitNewData->shortcut(), m_ui.mitTypeIntoPrevious->shortcut()});
    // An edit opened in the list itself asks as the commands do; one that met a
    // reload doesn't open on a row that now holds something else.
    m_ui.ltvData->onEditing = [this] {
        const int loads = m_shownGroup->loads();
        return m_shownGroup->mayChange() && loads == m_shownGroup->loads();
    };
    // The line editor relays out the whole text at every key (about a second for a
    // megabyte) and shows line breaks as nothing: such items open in a dialog.
    m_ui.ltvData->onEditElsewhere = [this](QListWidgetItem *item) {
        if (!TLongTextDialog::Takes(item->text()))
            return false;
        if (const std::optional<QString> text = TDialogs::current().editLongText(this, item->text());
            text && *text != item->text())
            item->setText(*text);
        return true;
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
    // While finding, the matches stand in for the list: they can be copied and
    // selected, not edited or deleted.
    const bool finding = Finding();
    const bool selected = !m_ui.ltvData->selectedItems().isEmpty();
    const bool any = m_ui.ltvData->count() > 0;
    const bool copyable = finding ? m_ui.lvwFound->selectionModel()->hasSelection() : selected;
    const bool selectable = finding ? m_ui.lvwFound->model()->rowCount() > 0 : any;
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    const bool pastable = clipboard && clipboard->hasText();
    // From the tree the whole group is typed; while finding, the matches selected.
    const bool typeable = finding ? copyable : selected || (any && m_ui.tevGroups->hasFocus());
    if (sender == m_ui.mitData) {
        m_ui.mitTypeIntoPrevious->setEnabled(typeable);
        m_ui.mitEditData->setEnabled(selected && !finding);
        m_ui.mitDeleteData->setEnabled(selected && !finding);
        m_ui.mitSelectAllData->setEnabled(selectable);
        m_ui.mitCopyData->setEnabled(copyable);
        m_ui.mitPasteData->setEnabled(pastable);
    } else if (sender == m_ui.pomData) {
        m_ui.pitTypeIntoPrevious->setEnabled(typeable);
        m_ui.pitEditData->setEnabled(selected && !finding);
        m_ui.pitDeleteData->setEnabled(selected && !finding);
        m_ui.pitSelectAllData->setEnabled(selectable);
        m_ui.pitCopyData->setEnabled(copyable);
        m_ui.pitPasteData->setEnabled(pastable);
    }
}

void TfrmMain::mitNewDataClick()
{
    if (QListWidgetItem *item = AppendDataItems({tr("<New Data>")}))
        m_ui.ltvData->editAt(item);
}

QListWidgetItem *TfrmMain::AppendDataItems(const QStringList &texts)
{
    CloseFind();
    // An open edit keeps what was typed before the new items come.
    m_ui.ltvData->endEdit();
    if (!m_shownGroup->mayChange())
        return nullptr;
    m_ui.ltvData->setFocus();
    if (texts.isEmpty())
        return nullptr;
    // In one insertion and one selection change: item by item, a paste of many
    // lines would cost each of them a round of the list's bookkeeping.
    const int first = m_ui.ltvData->count();
    m_ui.ltvData->addItems(texts);
    const int last = m_ui.ltvData->count() - 1;
    for (int i = first; i <= last; ++i)
        m_ui.ltvData->item(i)->setFlags(m_ui.ltvData->item(i)->flags() | Qt::ItemIsEditable);
    // The new items alone are selected, so that the next drag takes them.
    QAbstractItemModel *model = m_ui.ltvData->model();
    m_ui.ltvData->selectionModel()->select(QItemSelection(model->index(first, 0), model->index(last, 0)),
                                           QItemSelectionModel::ClearAndSelect);
    QListWidgetItem *item = m_ui.ltvData->item(last);
    // The last new item takes the focus mark without touching the selection.
    m_ui.ltvData->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    m_ui.ltvData->scrollToItem(item);
    return item;
}

void TfrmMain::mitEditDataClick()
{
    if (Finding() || !m_shownGroup->mayChange())
        return;
    m_ui.ltvData->setFocus();
    // The focused item, which need not be selected.
    m_ui.ltvData->editAt(m_ui.ltvData->currentItem());
}

void TfrmMain::mitDeleteDataClick()
{
    // A reload on the way leaves nothing selected.
    if (Finding() || !m_ui.ltvData->selectionModel()->hasSelection() || !m_shownGroup->mayChange()
        || !m_ui.ltvData->selectionModel()->hasSelection())
        return;
    if (m_ui.mitConfirmDelete->isChecked()
        && !TDialogs::current().confirm(this, tr("Are you sure you want to delete all selected data?")))
        return;
    m_ui.ltvData->deleteSelected();
}

void TfrmMain::mitSelectAllDataClick()
{
    if (Finding()) {
        m_ui.lvwFound->setFocus();
        m_ui.lvwFound->selectAll();
        return;
    }
    m_ui.ltvData->setFocus();
    m_ui.ltvData->selectAll();
}

void TfrmMain::ltvDataChange()
{
    // Runs on every selection change: selectedItems() would copy the whole selection.
    const bool selected = m_ui.ltvData->selectionModel()->hasSelection() && !Finding();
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
