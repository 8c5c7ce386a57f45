#include "main_window.h"

#include "data_list.h"
#include "dialogs.h"
#include "groups_tree.h"
#include "caption_panel.h"
#include "icons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QListWidget>
#include <QSplitter>
#include <QTreeWidget>

#include <algorithm>

namespace {
// The text a node was last sorted under: other changes of a node don't sort.
constexpr int kSortedTextRole = Qt::UserRole + 1;
}

void SetNodeImage(QTreeWidgetItem *node, int image)
{
    node->setData(0, kSortedTextRole, node->text(0));
    node->setData(0, Qt::UserRole, image);
    node->setIcon(0, Icons::groupImage(image));
}

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vellora Manager"));
    setWindowIcon(Icons::programIcon());
    setMinimumSize(157, 234);
    resize(511, 391);

    CreateControls();
    CreateMenus();
    CreatePopupMenus();
    CreateToolbars();
    CreateStatusBar();
    ConnectChrome();
    ConnectGroupCommands();
    ConnectDataCommands();
    ConnectSeparatorCommands();
    ConnectDragAndDrop();

    connect(tevGroups, &QTreeWidget::currentItemChanged, this, &TfrmMain::tevGroupsChange);
    connect(splGroupsData, &QSplitter::splitterMoved, this,
            [this] { m_groupsPanelWidth = splGroupsData->sizes().value(0, m_groupsPanelWidth); });
    connect(tevGroups, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *node) {
        const QVariant sortedAs = node->data(0, kSortedTextRole);
        if (sortedAs.isValid() && sortedAs.toString() == node->text(0))
            return;
        node->setData(0, kSortedTextRole, node->text(0));
        // A node without the mark is still being made; only a later text change sorts.
        if (sortedAs.isValid())
            SortSiblings(node);
    });

    FormCreate();
    tevGroups->setFocus();
}

TfrmMain::~TfrmMain()
{
    // A delivery still under way is cut short: its keys are released and the
    // keymap put back before the window goes.
    m_filling->cancel();
    m_filling->join();
    // FormDestroy: the settings when the close request didn't save them, then the
    // toolbar positions.
    RunReportingErrors(this, [&] {
        if (!m_settingsSaved)
            SaveSettings(true);
    });
    RunReportingErrors(this, [&] { SaveToolbarPositions(); });
    qApp->removeEventFilter(this);
    // The children are deleted after this part of the window is gone: none of them
    // may call back into it on the way (a list being emptied, a tree losing its node).
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    tevGroups->onEditing = nullptr;
    tevGroups->onEdited = nullptr;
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
    RunReportingErrors(this, [&] { LoadToolbarPositions(); });
    tevGroups->clear();
    RunReportingErrors(this, [&] { LoadTree(GroupStore::LoadGroupTree()); });
    if (QTreeWidgetItem *first = tevGroups->topLevelItem(0))
        tevGroups->setCurrentItem(first);
    tevGroups->expandAll();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    RestoreSettings();
    FormShow();
}

void TfrmMain::FormShow()
{
    StayOnTop();
    splGroupsData->setHandleWidth(mitViewGroupsTree->isChecked() ? 5 : 0);
}

void TfrmMain::LoadTree(const QList<TGroupTreeNode> &tree)
{
    const QSignalBlocker noSorting(tevGroups);
    for (const TGroupTreeNode &group : tree) {
        auto *node = new QTreeWidgetItem(tevGroups, {group.name});
        node->setFlags(node->flags() | Qt::ItemIsEditable);
        SetNodeImage(node, group.imageIndex);
        for (const QString &name : group.subgroups) {
            auto *child = new QTreeWidgetItem(node, {name});
            child->setFlags(child->flags() | Qt::ItemIsEditable);
            SetNodeImage(child, GroupStore::SubgroupImage);
        }
    }
}

void TfrmMain::SortSiblings(QTreeWidgetItem *node)
{
    // Sorting happens only when a text changes; new nodes stay where they were added.
    auto byText = [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return QString::localeAwareCompare(a->text(0), b->text(0)) < 0;
    };
    auto sortChildren = [&](QTreeWidgetItem *parent) {
        QList<QTreeWidgetItem *> children = parent->takeChildren();
        std::stable_sort(children.begin(), children.end(), byText);
        parent->addChildren(children);
    };
    QTreeWidgetItem *current = tevGroups->currentItem();
    const QSignalBlocker quiet(tevGroups);
    if (QTreeWidgetItem *parent = node->parent()) {
        const bool expanded = parent->isExpanded();
        sortChildren(parent);
        parent->setExpanded(expanded);
    } else {
        QList<QTreeWidgetItem *> top;
        QHash<QTreeWidgetItem *, bool> expanded;
        while (tevGroups->topLevelItemCount() > 0) {
            QTreeWidgetItem *item = tevGroups->topLevelItem(0);
            expanded.insert(item, item->isExpanded());
            top.append(tevGroups->takeTopLevelItem(0));
        }
        std::stable_sort(top.begin(), top.end(), byText);
        for (QTreeWidgetItem *item : top)
            sortChildren(item);
        tevGroups->addTopLevelItems(top);
        for (QTreeWidgetItem *item : top)
            item->setExpanded(expanded.value(item));
    }
    if (current)
        tevGroups->setCurrentItem(current);
}

void TfrmMain::tevGroupsChanging(QTreeWidgetItem *previous)
{
    ltvData->endEdit();
    // A group being deleted must not get its key back.
    if (previous && previous != m_deletingNode)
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
    for (int i = 0; i < ltvData->count(); ++i)
        ltvData->item(i)->setFlags(ltvData->item(i)->flags() | Qt::ItemIsEditable);
    pnlDataView->setCaption(QStringLiteral("Data in ") + current->text(0));
    UpdateGroupCaptions(current->text(0));
}

bool TfrmMain::FormCloseQuery()
{
    ltvData->endEdit();
    QTreeWidgetItem *selected = tevGroups->currentItem();
    if (!selected)
        return true;
    return RunReportingErrors(this, [&] { GroupStore::SaveGroupData(GroupPath(selected), DataItems()); });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_settingsSaved = RunReportingErrors(this, [&] { SaveSettings(false); });
    event->accept();
}
