// Find: the finder searches the library in place of the data list; the window
// saves the list before a search and selects what was found.

#include "main_window.h"

#include "caption_panel.h"
#include "data_list.h"
#include "find_bar.h"
#include "finder.h"
#include "groups_tree.h"
#include "status_bar.h"

void TfrmMain::ConnectFind()
{
    m_finder = new Finder(m_ui.pnlFind, m_ui.lvwFound, m_ui.ltvData, *this, this, this);
    m_ui.lvwFound->onStartDrag = [this] { ltvDataStartDrag(m_ui.lvwFound); };
    // A group the user picks in the tree is shown in the list.
    connect(m_ui.tevGroups, &QTreeWidget::currentItemChanged, this, [this] { m_finder->groupChosen(); });
}

bool TfrmMain::Finding() const
{
    return m_finder->finding();
}

void TfrmMain::mitFindDataClick()
{
    m_finder->open();
}

void TfrmMain::CloseFind()
{
    m_finder->close();
}

QStringList TfrmMain::FoundTexts() const
{
    return m_finder->foundTexts();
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
    index->updateGroup(groupPath(shown), DataItems(), indexCurrent);
}

void TfrmMain::saveListInto(TFindMatchesModel *index)
{
    SaveShownGroupInto(index);
}

void TfrmMain::findingChanged(bool finding)
{
    if (finding)
        m_ui.pnlDataView->setCaption(tr("Found in all groups"));
    else if (const QTreeWidgetItem *shown = m_ui.tevGroups->currentItem())
        m_ui.pnlDataView->setCaption(tr("Data in %1").arg(shown->text(0)));
    ltvDataChange();
}

void TfrmMain::goTo(const GroupPath &path, int item, const QString &text)
{
    QTreeWidgetItem *node = GroupNode(m_ui.tevGroups, path);
    if (!node) {
        m_ui.stbManager->setPanelText(0, tr("The group \"%1\" is no longer in the tree.").arg(path.last()));
        return;
    }
    m_ui.tevGroups->setCurrentItem(node);
    if (m_ui.tevGroups->currentItem() != node)
        return; // the group being left couldn't be saved
    if (item < 0) {
        m_ui.tevGroups->setFocus();
        return;
    }
    // The list is read again as the group is selected; the item is looked for by its
    // text where another program moved it meanwhile.
    int row = item;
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

void TfrmMain::focusList()
{
    m_ui.ltvData->setFocus();
}

void TfrmMain::foundSelectionChanged()
{
    ltvDataChange();
}
