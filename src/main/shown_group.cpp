// The shown group against the store. The list is the only working copy of the
// user's edits, and a save rewrites the group from it; so a list that holds only
// part of the group, or one that another program's changes overtook, is never
// written back without the user knowing.

#include "main_window.h"

#include "data_list.h"
#include "dialogs.h"
#include "groups_tree.h"
#include "status_bar.h"

#include <QTreeWidget>

#include <algorithm>

namespace {

// -1 when the store can't say; the next test that can then compares the group.
qint64 storeVersion()
{
    try {
        return GroupStore::StoreVersion();
    } catch (const ERegistryException &) {
        return -1;
    }
}

void setItemsEditable(QListWidget *list, bool editable)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
    }
}

} // namespace

void TfrmMain::ShowGroup(QTreeWidgetItem *node)
{
    m_ui.ltvData->clear();
    m_shown = TShownGroup{node, {}, {}, -1, -1, false, m_shown.loads + 1};
    // Read before the group, so that a change in between is seen later.
    m_shown.storeVersion = storeVersion();
    QStringList items;
    QString failure;
    // The load's message is shown as ever; then the group stays read-only.
    RunReportingErrors(this, [&] {
        try {
            GroupStore::LoadGroupData(GroupPath(node), items);
        } catch (const ERegistryException &e) {
            failure = e.message();
            throw;
        }
    });
    m_shown.stored = {items, failure};
    m_shown.baseline = items;
    m_shown.readOnly = !failure.isEmpty();
    m_ui.ltvData->addItems(items);
    setItemsEditable(m_ui.ltvData, !m_shown.readOnly);
    if (m_shown.readOnly)
        m_ui.stbManager->setPanelText(0, ShownGroupNote());
}

QString TfrmMain::ShownGroupNote() const
{
    if (!m_shown.readOnly || !m_shown.node)
        return QString();
    return tr("\"%1\" is read-only (%2): it did not load whole. Refresh reloads it.")
        .arg(m_shown.node->text(0), m_shown.stored.failure);
}

bool TfrmMain::GroupMayChange()
{
    FollowStore();
    QTreeWidgetItem *node = m_ui.tevGroups->currentItem();
    if (!m_shown.readOnly || node != m_shown.node)
        return true;
    const QString question =
        tr("\"%1\" did not load whole: %2\n\nEdit it anyway? The items that can be read are kept; the values that "
           "can't be read are removed from the group when it is next saved.")
            .arg(node->text(0), m_shown.stored.failure);
    if (!TDialogs::current().confirm(this, question)) {
        m_ui.stbManager->setPanelText(0, ShownGroupNote());
        return false;
    }
    QStringList readable;
    if (!RunReportingErrors(this, [&] { GroupStore::LoadReadableGroupData(GroupPath(node), readable); }))
        return false;
    // The rows before the unreadable value are the same in both lists: their
    // selection stays, so that the command goes on with what the user chose.
    const int same = std::max(0, m_ui.ltvData->count() - 1);
    QList<int> selected;
    for (int row = 0; row < same; ++row)
        if (m_ui.ltvData->item(row)->isSelected())
            selected.append(row);
    const int current = m_ui.ltvData->currentRow();
    m_ui.ltvData->clear();
    m_ui.ltvData->addItems(readable);
    setItemsEditable(m_ui.ltvData, true);
    if (current >= 0 && current < same)
        m_ui.ltvData->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    for (int row : selected)
        m_ui.ltvData->item(row)->setSelected(true);
    m_shown.readOnly = false;
    m_shown.baseline = readable;
    m_ui.stbManager->setPanelText(0, tr("\"%1\" can be edited; the values that could not be read go at its next save.")
                                         .arg(node->text(0)));
    return true;
}

bool TfrmMain::MayMoveInto(const QTreeWidgetItem *target)
{
    // Items moved behind values the window can't show would be out of sight there.
    const GroupStore::TGroupContent into = GroupStore::ReadGroupData(GroupPath(target));
    if (into.whole())
        return true;
    m_ui.stbManager->setPanelText(
        0, tr("Nothing was moved: \"%1\" did not load whole (%2).").arg(target->text(0), into.failure));
    return false;
}

std::optional<GroupStore::TGroupContent> TfrmMain::ChangedUnderTheWindow()
{
    if (!m_shown.node)
        return std::nullopt;
    const qint64 version = storeVersion();
    if (version < 0 || version == m_shown.storeVersion)
        return std::nullopt;
    // Another process committed something; whether it was this group tells its copy.
    GroupStore::TGroupContent now = GroupStore::ReadGroupData(GroupPath(m_shown.node));
    if (now == m_shown.stored) {
        m_shown.storeVersion = version;
        return std::nullopt;
    }
    m_shown.changedAt = version;
    return now;
}

bool TfrmMain::KeepMine(const GroupStore::TGroupContent &theirs)
{
    const QString question =
        tr("Another program changed \"%1\" in the store since it was shown here, and the list holds changes of "
           "yours that are not saved yet.\n\n"
           "Keep mine: the list stays as it is, and replaces the other program's version when it is saved.\n"
           "Take theirs: the list shows the group as the other program left it, and your changes are dropped.")
            .arg(m_shown.node->text(0));
    if (!TDialogs::current().choose(this, question, tr("Keep mine"), tr("Take theirs")))
        return false;
    m_shown.stored = theirs;
    m_shown.storeVersion = m_shown.changedAt;
    return true;
}

void TfrmMain::FollowStore()
{
    QTreeWidgetItem *node = m_ui.tevGroups->currentItem();
    // Not under a drag: its end types the list as it was when it began.
    if (m_following || Dragging() || !node || node != m_shown.node)
        return;
    m_following = true;
    const std::optional<GroupStore::TGroupContent> theirs = ChangedUnderTheWindow();
    // Text typed into an open editor is a change of the user's too.
    const bool pending = m_ui.ltvData->isEditing() || DataItems() != m_shown.baseline;
    if (theirs && (!pending || !KeepMine(*theirs))) {
        ShowGroup(node);
        if (!m_shown.readOnly)
            m_ui.stbManager->setPanelText(0, tr("\"%1\" was reloaded: another program changed it.").arg(node->text(0)));
    }
    m_following = false;
}

bool TfrmMain::ShownGroupMaySave(const QTreeWidgetItem *node, bool mayAsk)
{
    if (!node || node != m_shown.node)
        return true;
    if (m_shown.readOnly)
        return false;
    // A list without changes loses nothing unsaved; saving it would only meet the
    // refusal and keep the user from moving on.
    if (!GroupStore::StoreTakesWrites() && DataItems() == m_shown.baseline)
        return false;
    const std::optional<GroupStore::TGroupContent> theirs = ChangedUnderTheWindow();
    if (!theirs)
        return true;
    // Nothing of the user's would be kept by a save, only the other program's undone.
    if (DataItems() == m_shown.baseline || !mayAsk)
        return false;
    return KeepMine(*theirs);
}
