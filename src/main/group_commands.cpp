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

const QString kNewGroup = QStringLiteral("<New Group>");

QString renameCaption(const QString &name)
{
    return QStringLiteral("&Rename \"") + name + QStringLiteral("\"...");
}

QString deleteCaption(const QString &name)
{
    return QStringLiteral("&Delete \"") + name + QLatin1Char('"');
}

QString refreshCaption(const QString &name)
{
    return QStringLiteral("Refresh \"") + name + QLatin1Char('"');
}

QList<QTreeWidgetItem *> siblingsOf(QTreeWidget *tree, QTreeWidgetItem *parent)
{
    QList<QTreeWidgetItem *> nodes;
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i)
        nodes.append(parent ? parent->child(i) : tree->topLevelItem(i));
    return nodes;
}

bool isProtected(const QTreeWidgetItem *node)
{
    return !node->parent() && IsSpecialGroup(SpecialGroups, node->text(0));
}

} // namespace

void TfrmMain::ConnectGroupCommands()
{
    tevGroups->onEditing = [this](QTreeWidgetItem *node) { return tevGroupsEditing(node); };
    tevGroups->onEdited = [this](QTreeWidgetItem *node, QString &text) { return tevGroupsEdited(node, text); };
    connect(mitGroups, &QMenu::aboutToShow, this, [this] { mitGroupsClick(mitGroups); });
    connect(pomGroups, &QMenu::aboutToShow, this, [this] { mitGroupsClick(pomGroups); });
    for (QAction *item : {mitNewGroup, pitNewGroup})
        connect(item, &QAction::triggered, this, &TfrmMain::mitNewGroupClick);
    for (QAction *item : {mitNewSubGroup, pitNewSubGroup})
        connect(item, &QAction::triggered, this, &TfrmMain::mitNewSubGroupClick);
    for (QAction *item : {mitRenameGroup, pitRenameGroup})
        connect(item, &QAction::triggered, this, &TfrmMain::mitRenameGroupClick);
    for (QAction *item : {mitDeleteGroup, pitDeleteGroup})
        connect(item, &QAction::triggered, this, &TfrmMain::mitDeleteGroupClick);
    for (QAction *item : {mitRefreshGroup, pitRefreshGroup})
        connect(item, &QAction::triggered, this, &TfrmMain::mitRefreshGroupClick);
}

void TfrmMain::UpdateGroupCaptions(const QString &name)
{
    mitRenameGroup->setText(renameCaption(name));
    mitDeleteGroup->setText(deleteCaption(name));
    mitRefreshGroup->setText(refreshCaption(name));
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
        for (const QTreeWidgetItem *sibling : siblingsOf(tevGroups, node->parent()))
            if (sibling != node && sibling->text(0).toCaseFolded() == text.toCaseFolded())
                refusal = tr("There is already a group named \"%1\" here.").arg(sibling->text(0));
    if (!refusal.isEmpty()) {
        TDialogs::current().showMessage(this, refusal);
        return false;
    }
    // A rename the store refuses (it stays as it was) keeps the old name too.
    if (!RunReportingErrors(this, [&] { GroupStore::RenameGroupKey(GroupPath(node), text); }))
        return false;
    pnlDataView->setCaption(QStringLiteral("Data in ") + text);
    UpdateGroupCaptions(text);
    return true;
}

void TfrmMain::mitGroupsClick(QObject *sender)
{
    QTreeWidgetItem *selected = tevGroups->currentItem();
    if (!selected) {
        for (QAction *item : {mitNewSubGroup, mitRenameGroup, mitDeleteGroup, pitNewSubGroup, pitRenameGroup, pitDeleteGroup})
            item->setEnabled(false);
        return;
    }
    QAction *newSub = mitNewSubGroup, *rename = mitRenameGroup, *remove = mitDeleteGroup;
    if (sender == pomGroups) {
        pitRenameGroup->setText(renameCaption(selected->text(0)));
        pitDeleteGroup->setText(deleteCaption(selected->text(0)));
        pitRefreshGroup->setText(refreshCaption(selected->text(0)));
        newSub = pitNewSubGroup;
        rename = pitRenameGroup;
        remove = pitDeleteGroup;
    } else if (sender != mitGroups) {
        return;
    }
    newSub->setEnabled(!selected->parent());
    rename->setEnabled(!isProtected(selected));
    remove->setEnabled(!isProtected(selected));
}

QString TfrmMain::FreeGroupName(QTreeWidgetItem *parent, const QString &name) const
{
    QSet<QString> taken;
    for (const QTreeWidgetItem *sibling : siblingsOf(tevGroups, parent))
        taken.insert(sibling->text(0).toCaseFolded());
    QString candidate = name;
    for (int n = 2; taken.contains(candidate.toCaseFolded()); ++n)
        candidate = QStringLiteral("%1 (%2)").arg(name).arg(n);
    return candidate;
}

void TfrmMain::AddNewGroup(QTreeWidgetItem *parent, int image)
{
    ltvData->endEdit();
    tevGroups->setFocus();
    auto *node = new QTreeWidgetItem(QStringList{FreeGroupName(parent, kNewGroup)});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    {
        // Added behind its siblings, not sorted in.
        const QSignalBlocker quiet(tevGroups);
        if (parent)
            parent->addChild(node);
        else
            tevGroups->addTopLevelItem(node);
    }
    SetNodeImage(node, image);
    tevGroups->setCurrentItem(node);
    if (tevGroups->currentItem() != node)
        return; // the group being left couldn't be saved
    ltvData->clear();
    if (parent)
        parent->setExpanded(true);
    tevGroups->editItem(node);
}

void TfrmMain::mitNewGroupClick()
{
    QTreeWidgetItem *selected = tevGroups->currentItem();
    const bool sub = selected && selected->parent();
    AddNewGroup(sub ? selected->parent() : nullptr, sub ? GroupStore::SubgroupImage : GroupStore::GroupImage);
}

void TfrmMain::mitNewSubGroupClick()
{
    QTreeWidgetItem *selected = tevGroups->currentItem();
    // Only top-level groups have subgroups.
    if (!selected || selected->parent())
        return;
    AddNewGroup(selected, GroupStore::SubgroupImage);
}

void TfrmMain::mitRenameGroupClick()
{
    if (QTreeWidgetItem *selected = tevGroups->currentItem())
        tevGroups->editItem(selected);
}

void TfrmMain::mitDeleteGroupClick()
{
    QTreeWidgetItem *selected = tevGroups->currentItem();
    if (selected && !isProtected(selected)) {
        const QString question = QStringLiteral("Are you sure you want to delete \"") + selected->text(0)
            + QStringLiteral("\" and all it's subgroups?");
        if (mitConfirmDelete->isChecked() && !TDialogs::current().confirm(this, question))
            return;
        if (!RunReportingErrors(this, [&] { GroupStore::DeleteGroupKey(GroupPath(selected)); }))
            return;
        QTreeWidgetItem *parent = selected->parent();
        const QList<QTreeWidgetItem *> siblings = siblingsOf(tevGroups, parent);
        const qsizetype at = siblings.indexOf(selected);
        QTreeWidgetItem *neighbour = at + 1 < siblings.size() ? siblings.at(at + 1)
            : at > 0                                         ? siblings.at(at - 1)
                                                             : parent;
        m_deletingNode = selected;
        tevGroups->setCurrentItem(neighbour);
        m_deletingNode = nullptr;
        delete selected;
    }
    if (tevGroups->topLevelItemCount() == 0)
        mitNewGroupClick();
}

void TfrmMain::mitRefreshGroupClick()
{
    QTreeWidgetItem *selected = tevGroups->currentItem();
    if (!selected)
        return;
    if (!RunReportingErrors(this, [&] { tevGroupsChanging(selected); }))
        return;
    tevGroupsChange(selected, nullptr);
}
