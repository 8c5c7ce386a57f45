// Find: a search of every group's name and data as the user types, shown in place
// of the data list. The search only reads; going to a match selects its group (which
// saves the list left, as any group change does) and the item.

#include "main_window.h"

#include "caption_panel.h"
#include "data_list.h"
#include "dialogs.h"
#include "find_bar.h"
#include "find_index.h"
#include "groups_tree.h"
#include "status_bar.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

void TfrmMain::ConnectFind()
{
    m_found = new TFindMatchesModel(this);
    m_ui.lvwFound->setModel(m_found);
    connect(m_found, &TFindMatchesModel::filled, this, &TfrmMain::FindFilled);
    connect(m_ui.lvwFound->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ltvDataChange(); });
    connect(m_ui.pnlFind->edit(), &QLineEdit::textChanged, this, &TfrmMain::FindTextChanged);
    connect(m_ui.pnlFind->closeButton(), &QToolButton::clicked, this, [this] {
        CloseFind();
        m_ui.ltvData->setFocus();
    });
    m_ui.pnlFind->onEscape = m_ui.lvwFound->onEscape = [this] {
        CloseFind();
        m_ui.ltvData->setFocus();
    };
    m_ui.pnlFind->onReturn = m_ui.lvwFound->onGoTo = [this] { RunReportingErrors(this, [&] { GoToFound(); }); };
    m_ui.pnlFind->onDown = [this] {
        if (m_found->rowCount() == 0)
            return;
        m_ui.lvwFound->setFocus();
        if (!m_ui.lvwFound->currentIndex().isValid())
            m_ui.lvwFound->setCurrentIndex(m_found->index(0, 0));
    };
    m_ui.lvwFound->onStartDrag = [this] { ltvDataStartDrag(m_ui.lvwFound); };
    // A group the user picks in the tree is shown in the list.
    connect(m_ui.tevGroups, &QTreeWidget::currentItemChanged, this, [this] {
        if (Finding() && !m_goingToFound)
            CloseFind();
    });
}

bool TfrmMain::Finding() const
{
    return !m_ui.pnlFind->isHidden();
}

void TfrmMain::mitFindDataClick()
{
    if (!Finding()) {
        // What the list holds is what is searched; a failed save leaves the list shown.
        SaveShownGroupForFind();
        m_ui.ltvData->hide();
        m_ui.pnlFind->show();
        m_ui.lvwFound->show();
        m_ui.pnlDataView->setCaption(tr("Found in all groups"));
        ltvDataChange();
        // The store may have changed since the last search.
        FindTextChanged();
    }
    m_ui.pnlFind->edit()->setFocus();
    m_ui.pnlFind->edit()->selectAll();
}

void TfrmMain::SaveShownGroupForFind()
{
    SaveShownGroupInto(m_found);
}

void TfrmMain::SaveShownGroupInto(TFindMatchesModel *index)
{
    QTreeWidgetItem *shown = m_ui.tevGroups->currentItem();
    if (!shown) {
        m_ui.ltvData->endEdit();
        return;
    }
    const bool indexCurrent = index->libraryIsCurrent();
    // Saved as leaving the group saves it.
    tevGroupsChanging(shown);
    // The index takes the saved list as it is, rather than reading the library again.
    index->updateGroup(GroupPath(shown), DataItems(), indexCurrent);
}

void TfrmMain::FindTextChanged()
{
    if (!Finding())
        return;
    RunReportingErrors(this, [&] {
        const bool reloaded = m_found->refreshLibrary();
        m_ui.pnlFind->setCount(tr("Finding..."));
        m_found->search(m_ui.pnlFind->edit()->text(), reloaded);
    });
}

void TfrmMain::FindFilled()
{
    if (const QString error = m_found->takeError(); !error.isEmpty()) {
        m_ui.pnlFind->setCount(QString());
        ReportError(this, error);
        return;
    }
    const int count = m_found->rowCount();
    if (m_ui.pnlFind->edit()->text().isEmpty())
        m_ui.pnlFind->setCount(QString());
    else if (count == 0)
        m_ui.pnlFind->setCount(tr("No matches"));
    else
        m_ui.pnlFind->setCount(count == 1 ? tr("1 match") : tr("%n matches", nullptr, count));
}

void TfrmMain::CloseFind()
{
    if (!Finding())
        return;
    m_ui.pnlFind->hide();
    m_ui.lvwFound->hide();
    m_ui.ltvData->show();
    if (const QTreeWidgetItem *shown = m_ui.tevGroups->currentItem())
        m_ui.pnlDataView->setCaption(tr("Data in %1").arg(shown->text(0)));
    ltvDataChange();
}

void TfrmMain::GoToFound()
{
    QModelIndex at = m_ui.lvwFound->currentIndex();
    if (!at.isValid())
        at = m_found->index(0, 0);
    if (!at.isValid())
        return;
    const TFindIndex::TEntry found = m_found->entry(at.row());
    const TFindIndex::TGroup &group = m_found->library().Groups()[size_t(found.group)];
    const TGroupPath path = group.path;
    const QString text = found.item < 0 ? QString() : group.items.at(found.item);
    CloseFind();
    QTreeWidgetItem *node = GroupNode(m_ui.tevGroups, path);
    if (!node) {
        m_ui.stbManager->setPanelText(0, tr("The group \"%1\" is no longer in the tree.").arg(path.last()));
        return;
    }
    m_goingToFound = true;
    m_ui.tevGroups->setCurrentItem(node);
    m_goingToFound = false;
    if (m_ui.tevGroups->currentItem() != node)
        return; // the group being left couldn't be saved
    if (found.item < 0) {
        m_ui.tevGroups->setFocus();
        return;
    }
    // The list is read again as the group is selected; the item is looked for by its
    // text where another program moved it meanwhile.
    int row = found.item;
    if (row >= m_ui.ltvData->count() || m_ui.ltvData->item(row)->text() != text) {
        row = -1;
        for (int i = 0; i < m_ui.ltvData->count() && row < 0; ++i)
            if (m_ui.ltvData->item(i)->text() == text)
                row = i;
    }
    m_ui.ltvData->setFocus();
    if (row < 0) {
        m_ui.stbManager->setPanelText(0, tr("The data found is no longer in \"%1\".").arg(path.last()));
        return;
    }
    m_ui.ltvData->clearSelection();
    m_ui.ltvData->setCurrentItem(m_ui.ltvData->item(row));
    m_ui.ltvData->scrollToItem(m_ui.ltvData->item(row));
}

QStringList TfrmMain::FoundTexts() const
{
    // In the order shown; a group's row stands for all of its data, as a group dragged
    // from the tree does.
    QStringList texts;
    const QItemSelectionModel *selection = m_ui.lvwFound->selectionModel();
    for (int row = 0; row < m_found->rowCount(); ++row) {
        if (!selection->isRowSelected(row, {}))
            continue;
        const TFindIndex::TEntry &found = m_found->entry(row);
        const TFindIndex::TGroup &group = m_found->library().Groups()[size_t(found.group)];
        if (found.item < 0)
            texts += group.items;
        else
            texts.append(group.items.at(found.item));
    }
    return texts;
}
