#include "main_window.h"

#include "dialogs.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vellora Manager"));

    splGroupsData = new QSplitter(Qt::Horizontal, this);
    splGroupsData->setObjectName(QStringLiteral("splGroupsData"));
    splGroupsData->setChildrenCollapsible(false);

    tevGroups = new QTreeWidget(splGroupsData);
    tevGroups->setObjectName(QStringLiteral("tevGroups"));
    tevGroups->setHeaderHidden(true);
    tevGroups->setColumnCount(1);
    tevGroups->setSelectionMode(QAbstractItemView::SingleSelection);

    ltvData = new QListWidget(splGroupsData);
    ltvData->setObjectName(QStringLiteral("ltvData"));
    ltvData->setSelectionMode(QAbstractItemView::ExtendedSelection);

    splGroupsData->addWidget(tevGroups);
    splGroupsData->addWidget(ltvData);
    splGroupsData->setStretchFactor(1, 1);
    splGroupsData->setSizes({160, 400});
    setCentralWidget(splGroupsData);
    resize(560, 420);

    connect(tevGroups, &QTreeWidget::currentItemChanged, this, &TfrmMain::tevGroupsChange);

    FormCreate();
}

TGroupPath TfrmMain::GroupPath(const QTreeWidgetItem *node)
{
    if (!node)
        return {};
    if (const QTreeWidgetItem *parent = node->parent())
        return {parent->text(0), node->text(0)};
    return {node->text(0)};
}

QStringList TfrmMain::DataItems() const
{
    QStringList items;
    items.reserve(ltvData->count());
    for (int i = 0; i < ltvData->count(); ++i)
        items.append(ltvData->item(i)->text());
    return items;
}

void TfrmMain::FormCreate()
{
    Dragging = false;
    tevGroups->clear();
    RunReportingErrors(this, [&] { LoadTree(GroupStore::LoadGroupTree()); });
    if (QTreeWidgetItem *first = tevGroups->topLevelItem(0))
        tevGroups->setCurrentItem(first);
    tevGroups->expandAll();
}

void TfrmMain::LoadTree(const QList<TGroupTreeNode> &tree)
{
    for (const TGroupTreeNode &group : tree) {
        auto *node = new QTreeWidgetItem(tevGroups, {group.name});
        node->setData(0, Qt::UserRole, group.imageIndex);
        for (const QString &name : group.subgroups) {
            auto *child = new QTreeWidgetItem(node, {name});
            child->setData(0, Qt::UserRole, GroupStore::SubgroupImage);
        }
    }
}

void TfrmMain::tevGroupsChanging(QTreeWidgetItem *previous)
{
    if (previous)
        GroupStore::SaveGroupData(GroupPath(previous), DataItems());
}

void TfrmMain::tevGroupsChange(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (m_revertingSelection)
        return;
    // The tree has already moved; if the group being left can't be saved, its list
    // is the only copy of the user's edits, so the selection goes back to it.
    if (!RunReportingErrors(this, [&] { tevGroupsChanging(previous); })) {
        m_revertingSelection = true;
        tevGroups->setCurrentItem(previous);
        m_revertingSelection = false;
        return;
    }
    if (!current)
        return;
    ltvData->clear();
    QStringList items;
    RunReportingErrors(this, [&] { GroupStore::LoadGroupData(GroupPath(current), items); });
    ltvData->addItems(items);
}

bool TfrmMain::FormCloseQuery()
{
    QTreeWidgetItem *selected = tevGroups->currentItem();
    if (!selected)
        return true;
    return RunReportingErrors(this, [&] { GroupStore::SaveGroupData(GroupPath(selected), DataItems()); });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}
