#include "shown_group.h"

#include "data_list.h"
#include "dialogs.h"
#include "groups_tree.h"

#include <algorithm>

namespace {

// -1 when the store can't say; the next test that can then compares the group.
qint64 storeVersion()
{
    try {
        return GroupStore::storeVersion();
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

ShownGroup::ShownGroup(TDataList *list, QWidget *dialogParent, Host &host)
    : m_list(list), m_dialogParent(dialogParent), m_host(host)
{
}

QStringList ShownGroup::items() const
{
    QStringList items;
    items.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i)
        items.append(m_list->item(i)->text());
    return items;
}

void ShownGroup::forget(const QTreeWidgetItem *node)
{
    if (node != m_node)
        return;
    m_node = nullptr;
    m_stored = {};
    m_baseline.clear();
    m_storeVersion = m_changedAt = -1;
    m_readOnly = false;
    m_loads = 0;
}

void ShownGroup::show(QTreeWidgetItem *node)
{
    m_list->clear();
    m_node = node;
    m_stored = {};
    m_baseline.clear();
    m_changedAt = -1;
    m_readOnly = false;
    ++m_loads;
    // Read before the group, so that a change in between is seen later.
    m_storeVersion = storeVersion();
    QStringList items;
    QString failure;
    // The load's message is shown as ever; then the group stays read-only.
    RunReportingErrors(m_dialogParent, [&] {
        try {
            GroupStore::LoadGroupData(groupPathOf(node), items);
        } catch (const ERegistryException &e) {
            failure = e.message();
            throw;
        }
    });
    m_stored = {items, failure};
    m_baseline = items;
    m_readOnly = !failure.isEmpty();
    m_list->addItems(items);
    setItemsEditable(m_list, !m_readOnly);
    if (m_readOnly)
        m_host.showStatus(note());
}

QString ShownGroup::note() const
{
    if (!m_readOnly || !m_node)
        return QString();
    return tr("\"%1\" is read-only (%2): it did not load whole. Refresh reloads it.")
        .arg(m_node->text(0), m_stored.failure);
}

bool ShownGroup::mayChange()
{
    followStore();
    QTreeWidgetItem *node = m_host.currentNode();
    if (!m_readOnly || node != m_node)
        return true;
    const QString question =
        tr("\"%1\" did not load whole: %2\n\nEdit it anyway? The items that can be read are kept; the values that "
           "can't be read are removed from the group when it is next saved.")
            .arg(node->text(0), m_stored.failure);
    if (!TDialogs::current().confirm(m_dialogParent, question)) {
        m_host.showStatus(note());
        return false;
    }
    QStringList readable;
    if (!RunReportingErrors(m_dialogParent, [&] { GroupStore::loadReadableGroupData(groupPathOf(node), readable); }))
        return false;
    // The rows before the unreadable value are the same in both lists: their
    // selection stays, so that the command goes on with what the user chose.
    const int same = std::max(0, m_list->count() - 1);
    QList<int> selected;
    for (int row = 0; row < same; ++row)
        if (m_list->item(row)->isSelected())
            selected.append(row);
    const int current = m_list->currentRow();
    m_list->clear();
    m_list->addItems(readable);
    setItemsEditable(m_list, true);
    if (current >= 0 && current < same)
        m_list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    for (int row : selected)
        m_list->item(row)->setSelected(true);
    m_readOnly = false;
    m_baseline = readable;
    m_host.showStatus(
        tr("\"%1\" can be edited; the values that could not be read go at its next save.").arg(node->text(0)));
    return true;
}

bool ShownGroup::mayMoveInto(const QTreeWidgetItem *target)
{
    // Items moved behind values the window can't show would be out of sight there.
    const GroupStore::GroupContent into = GroupStore::readGroupData(groupPathOf(target));
    if (into.whole())
        return true;
    m_host.showStatus(tr("Nothing was moved: \"%1\" did not load whole (%2).").arg(target->text(0), into.failure));
    return false;
}

std::optional<GroupStore::GroupContent> ShownGroup::changedUnderTheWindow()
{
    if (!m_node)
        return std::nullopt;
    const qint64 version = storeVersion();
    if (version < 0 || version == m_storeVersion)
        return std::nullopt;
    // Another process committed something; whether it was this group tells its copy.
    GroupStore::GroupContent now = GroupStore::readGroupData(groupPathOf(m_node));
    if (now == m_stored) {
        m_storeVersion = version;
        return std::nullopt;
    }
    m_changedAt = version;
    return now;
}

bool ShownGroup::keepMine(const GroupStore::GroupContent &theirs)
{
    const QString question =
        tr("Another program changed \"%1\" in the store since it was shown here, and the list holds changes of "
           "yours that are not saved yet.\n\n"
           "Keep mine: the list stays as it is, and replaces the other program's version when it is saved.\n"
           "Take theirs: the list shows the group as the other program left it, and your changes are dropped.")
            .arg(m_node->text(0));
    if (!TDialogs::current().choose(m_dialogParent, question, tr("Keep mine"), tr("Take theirs")))
        return false;
    m_stored = theirs;
    m_storeVersion = m_changedAt;
    return true;
}

void ShownGroup::followStore()
{
    QTreeWidgetItem *node = m_host.currentNode();
    if (m_following || m_host.dragging() || !node || node != m_node)
        return;
    m_following = true;
    const std::optional<GroupStore::GroupContent> theirs = changedUnderTheWindow();
    // Text typed into an open editor is a change of the user's too.
    const bool pending = m_list->isEditing() || items() != m_baseline;
    if (theirs && (!pending || !keepMine(*theirs))) {
        show(node);
        if (!m_readOnly)
            m_host.showStatus(tr("\"%1\" was reloaded: another program changed it.").arg(node->text(0)));
    }
    m_following = false;
}

bool ShownGroup::maySave(const QTreeWidgetItem *node, bool mayAsk)
{
    if (!node || node != m_node)
        return true;
    if (m_readOnly)
        return false;
    // A list without changes loses nothing unsaved; saving it would only meet the
    // refusal and keep the user from moving on.
    if (!GroupStore::storeTakesWrites() && items() == m_baseline)
        return false;
    const std::optional<GroupStore::GroupContent> theirs = changedUnderTheWindow();
    if (!theirs)
        return true;
    // Nothing of the user's would be kept by a save, only the other program's undone.
    if (items() == m_baseline || !mayAsk)
        return false;
    return keepMine(*theirs);
}
