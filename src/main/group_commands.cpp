// The commands of the groups tree: new group and subgroup, rename, delete,
// refresh, and the enabling and captions of the Group menu and the tree's popup.

#include "main_window.h"

#include "caption_panel.h"
#include "data_list.h"
#include "dialogs.h"
#include "groups_tree.h"
#include "special_groups.h"

#include <QAction>
#include <QMenu>

namespace {

QString renameCaption(const QString &name)
{
    //: %1 is the selected group's name, as in the two items below.
    return TfrmMain::tr("&Rename \"%1\"...").arg(name);
}

QString deleteCaption(const QString &name)
{
    return TfrmMain::tr("&Delete \"%1\"").arg(name);
}

QString refreshCaption(const QString &name)
{
    return TfrmMain::tr("Refresh \"%1\"").arg(name);
}

// A null parent means the top level, whose nodes the tree itself lists because they have no parent
// item. The result follows the order shown, which the delete command needs to find a neighbour,
// and it includes the node being asked about, so a check for clashing names must skip that one.
QList<QTreeWidgetItem *> siblingsOf(QTreeWidget *tree, QTreeWidgetItem *parent)
{
    QList<QTreeWidgetItem *> nodes;
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i)
        nodes.append(parent ? parent->child(i) : tree->topLevelItem(i));
    return nodes;
}

// The parent test comes first, so a subgroup that happens to bear a special name can still be
// renamed and deleted.
bool isProtected(const QTreeWidgetItem *node)
{
    return !node->parent() && IsSpecialGroup(SpecialGroups, node->text(0));
}

} // namespace

// TGroupsTree calls the first hook before an editor opens and the second before the typed text
// reaches the node. False from either leaves the name as it is.
void TfrmMain::ConnectGroupsTree()
{
    m_ui.tevGroups->onEditing = [this](QTreeWidgetItem *node) { return tevGroupsEditing(node); };
    m_ui.tevGroups->onEdited = [this](QTreeWidgetItem *node, QString &text) { return tevGroupsEdited(node, text); };
}

void TfrmMain::UpdateGroupCaptions(const QString &name)
{
    m_ui.mitRenameGroup->setText(renameCaption(name));
    m_ui.mitDeleteGroup->setText(deleteCaption(name));
    m_ui.mitRefreshGroup->setText(refreshCaption(name));
}

bool TfrmMain::tevGroupsEditing(QTreeWidgetItem *node)
{
    return !isProtected(node);
}

bool TfrmMain::tevGroupsEdited(QTreeWidgetItem *node, QString &text)
{
    // Names the store can't take are refused, so that no save of this node ever
    // lands in GroupsRoot, its parent's key or another group's key.
    QString refusal;
    if (text.isEmpty())
        refusal = tr("A group needs a name.");
    else if (text.contains(QLatin1Char('\\')))
        refusal = tr("A group name can't contain \"\\\".");
    else
        for (const QTreeWidgetItem *sibling : siblingsOf(m_ui.tevGroups, node->parent()))
            if (sibling != node && sibling->text(0).toCaseFolded() == text.toCaseFolded())
                refusal = tr("There is already a group named \"%1\" here.").arg(sibling->text(0));
    if (!refusal.isEmpty()) {
        TDialogs::current().showMessage(this, refusal);
        return false;
    }
    // A rename the store refuses (it stays as it was) keeps the old name too.
    if (!RunReportingErrors(this, [&] { GroupStore::RenameGroupKey(groupPath(node), text); }))
        return false;
    //: The caption above the list: the data of the group %1.
    m_ui.pnlDataView->setCaption(tr("Data in %1").arg(text));
    UpdateGroupCaptions(text);
    return true;
}

void TfrmMain::mitGroupsClick(QObject *sender)
{
    QTreeWidgetItem *selected = m_ui.tevGroups->currentItem();
    if (!selected) {
        for (QAction *item : {m_ui.mitNewSubGroup, m_ui.mitRenameGroup, m_ui.mitDeleteGroup, m_ui.pitNewSubGroup,
                              m_ui.pitRenameGroup, m_ui.pitDeleteGroup})
            item->setEnabled(false);
        return;
    }
    QAction *newSub = m_ui.mitNewSubGroup, *rename = m_ui.mitRenameGroup, *remove = m_ui.mitDeleteGroup;
    // UpdateGroupCaptions sets only the menu's captions; the popup's are made here from the
    // selected node.
    if (sender == m_ui.pomGroups) {
        m_ui.pitRenameGroup->setText(renameCaption(selected->text(0)));
        m_ui.pitDeleteGroup->setText(deleteCaption(selected->text(0)));
        m_ui.pitRefreshGroup->setText(refreshCaption(selected->text(0)));
        newSub = m_ui.pitNewSubGroup;
        rename = m_ui.pitRenameGroup;
        remove = m_ui.pitDeleteGroup;
    } else if (sender != m_ui.mitGroups) {
        return;
    }
    newSub->setEnabled(!selected->parent());
    rename->setEnabled(!isProtected(selected));
    remove->setEnabled(!isProtected(selected));
}

// Compares case-folded names, as the rename check does. With "<New Group>" and "<new group> (2)"
// taken, the plain name fails, then n = 2 fails, and n = 3 gives "<New Group> (3)". Each try
// starts from `name` again, so suffixes don't pile up.
QString TfrmMain::FreeGroupName(QTreeWidgetItem *parent, const QString &name) const
{
    QSet<QString> taken;
    for (const QTreeWidgetItem *sibling : siblingsOf(m_ui.tevGroups, parent))
        taken.insert(sibling->text(0).toCaseFolded());
    QString candidate = name;
    for (int n = 2; taken.contains(candidate.toCaseFolded()); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return candidate;
}

void TfrmMain::AddNewGroup(QTreeWidgetItem *parent, int image)
{
    m_ui.ltvData->endEdit();
    m_ui.tevGroups->setFocus();
    auto *node = new QTreeWidgetItem(QStringList{FreeGroupName(parent, tr("<New Group>"))});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    {
        // Added behind its siblings, not sorted in.
        const QSignalBlocker quiet(m_ui.tevGroups);
        if (parent)
            parent->addChild(node);
        else
            m_ui.tevGroups->addTopLevelItem(node);
    }
    SetNodeImage(node, image);
    m_ui.tevGroups->setCurrentItem(node);
    if (m_ui.tevGroups->currentItem() != node)
        return; // the group being left couldn't be saved
    m_ui.ltvData->clear();
    if (parent)
        parent->setExpanded(true);
    m_ui.tevGroups->editItem(node);
}

// The new group becomes a sibling of the selected one: under the same parent when a subgroup is
// selected, otherwise at the top level, also when nothing is selected.
void TfrmMain::mitNewGroupClick()
{
    QTreeWidgetItem *selected = m_ui.tevGroups->currentItem();
    const bool sub = selected && selected->parent();
    AddNewGroup(sub ? selected->parent() : nullptr, sub ? GroupStore::SubgroupImage : GroupStore::GroupImage);
}

void TfrmMain::mitNewSubGroupClick()
{
    QTreeWidgetItem *selected = m_ui.tevGroups->currentItem();
    // Only top-level groups have subgroups.
    if (!selected || selected->parent())
        return;
    AddNewGroup(selected, GroupStore::SubgroupImage);
}

void TfrmMain::mitRenameGroupClick()
{
    if (QTreeWidgetItem *selected = m_ui.tevGroups->currentItem())
        m_ui.tevGroups->editItem(selected);
}

void TfrmMain::mitDeleteGroupClick()
{
    QTreeWidgetItem *selected = m_ui.tevGroups->currentItem();
    if (selected && !isProtected(selected)) {
        const QString question = tr("Are you sure you want to delete \"%1\" and all its subgroups?").arg(selected->text(0));
        if (m_ui.mitConfirmDelete->isChecked() && !TDialogs::current().confirm(this, question))
            return;
        // A store error ends the command here, with the node still in the tree.
        GroupStore::DeleteGroupKey(groupPath(selected));
        QTreeWidgetItem *parent = selected->parent();
        const QList<QTreeWidgetItem *> siblings = siblingsOf(m_ui.tevGroups, parent);
        const qsizetype at = siblings.indexOf(selected);
        QTreeWidgetItem *neighbour = at + 1 < siblings.size() ? siblings.at(at + 1)
            : at > 0                                         ? siblings.at(at - 1)
                                                             : parent;
        m_deletingNode = selected;
        m_ui.tevGroups->setCurrentItem(neighbour);
        m_deletingNode = nullptr;
        m_shownGroup->forget(selected);
        delete selected;
    }
    if (m_ui.tevGroups->topLevelItemCount() == 0)
        mitNewGroupClick();
}

// Works like leaving the group and coming back to it: the save step runs on the selected node,
// then the same node is passed as newly chosen, with no previous one.
void TfrmMain::mitRefreshGroupClick()
{
    QTreeWidgetItem *selected = m_ui.tevGroups->currentItem();
    if (!selected)
        return;
    // A failed save ends the command with the list as it is.
    tevGroupsChanging(selected);
    tevGroupsChange(selected, nullptr);
}
