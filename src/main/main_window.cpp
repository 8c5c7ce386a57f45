#include "main_window.h"

#include "picker.h"

#include "data_list.h"
#include "dialogs.h"
#include "groups_tree.h"
#include "caption_panel.h"
#include "icons.h"
#include "shown_group.h"
#include "window_settings.h"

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

TfrmMain::TfrmMain(FillingJob::BackendFactory factory, QWidget *parent) : QMainWindow(parent)
{
    m_ui.setupUi(this);
    m_shownGroup = std::make_unique<ShownGroup>(m_ui.ltvData, this, static_cast<ShownGroup::Host &>(*this));
    MakeSettings();
    BindCommands();
    ConnectChrome();
    ConnectGroupsTree();
    ConnectDataList();
    ConnectDragAndDrop(std::move(factory));
    ConnectPreviousWindow();
    ConnectPickerShortcut();
    ConnectLaunches();
    ConnectFind();

    connect(m_ui.tevGroups, &QTreeWidget::currentItemChanged, this, &TfrmMain::tevGroupsChange);
    // Choosing the shown group again shows what the store holds now.
    connect(m_ui.tevGroups, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) {
        if (node == m_ui.tevGroups->currentItem())
            m_shownGroup->followStore();
    });
    connect(m_ui.splGroupsData, &QSplitter::splitterMoved, this,
            [this] { m_groupsPanelWidth = m_ui.splGroupsData->sizes().value(0, m_groupsPanelWidth); });
    connect(m_ui.tevGroups, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *node) {
        const QVariant sortedAs = node->data(0, kSortedTextRole);
        if (sortedAs.isValid() && sortedAs.toString() == node->text(0))
            return;
        node->setData(0, kSortedTextRole, node->text(0));
        // A node without the mark is still being made; only a later text change sorts.
        if (sortedAs.isValid())
            SortSiblings(node);
    });

    FormCreate();
    m_ui.tevGroups->setFocus();
}

TfrmMain::~TfrmMain()
{
    // A window of its own, whose picks would come to this one.
    delete m_picker;
    // A delivery still under way is cut short: its keys are released and the
    // keymap put back before the window goes.
    m_typingDrag->cancelDelivery();
    // FormDestroy: the settings when the close request didn't save them, then the
    // toolbar positions. No box may open here: its event loop would run while the
    // window is half gone.
    RunWarningOfErrors([&] {
        if (!m_settings->saved())
            SaveSettings(true);
    });
    RunWarningOfErrors([&] { SaveToolbarPositions(); });
    qApp->removeEventFilter(this);
    // The children are deleted after this part of the window is gone: none of them
    // may call back into it on the way (a list being emptied, a tree losing its node).
    for (QObject *child : findChildren<QObject *>()) {
        QObject::disconnect(child, nullptr, this, nullptr);
        QObject::disconnect(child, nullptr, m_finder, nullptr);
    }
    m_ui.tevGroups->onEditing = nullptr;
    m_ui.tevGroups->onEdited = nullptr;
    m_ui.ltvData->onEditing = nullptr;
}

GroupPath TfrmMain::groupPath(const QTreeWidgetItem *node)
{
    return groupPathOf(node);
}

QTreeWidgetItem *TfrmMain::GroupNode(const QTreeWidget *tree, const GroupPath &path)
{
    if (path.isEmpty())
        return nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        if (top->text(0) != path.value(0))
            continue;
        if (path.size() == 1)
            return top;
        for (int j = 0; j < top->childCount(); ++j)
            if (top->child(j)->text(0) == path.value(1))
                return top->child(j);
    }
    return nullptr;
}

QStringList TfrmMain::DataItems() const
{
    QStringList items;
    items.reserve(m_ui.ltvData->count());
    for (int i = 0; i < m_ui.ltvData->count(); ++i)
        items.append(m_ui.ltvData->item(i)->text());
    return items;
}

void TfrmMain::FormCreate()
{
    RunReportingErrors(this, [&] { LoadToolbarPositions(); });
    m_ui.tevGroups->clear();
    RunReportingErrors(this, [&] { LoadTree(GroupStore::LoadGroupTree()); });
    if (QTreeWidgetItem *first = m_ui.tevGroups->topLevelItem(0))
        m_ui.tevGroups->setCurrentItem(first);
    m_ui.tevGroups->expandAll();
}

void TfrmMain::setVisible(bool visible)
{
    // The settings come back as the window is first shown, before its native
    // window is made, so that a saved place is the frame's.
    if (visible && !m_shownOnce) {
        m_shownOnce = true;
        RestoreSettings();
        m_showPending = true;
    }
    QMainWindow::setVisible(visible);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_showPending)
        return;
    m_showPending = false;
    FormShow();
}

void TfrmMain::FormShow()
{
    StayOnTop();
    m_ui.splGroupsData->setHandleWidth(m_ui.mitViewGroupsTree->isChecked() ? 5 : 0);
}

void TfrmMain::LoadTree(const QList<GroupTreeNode> &tree)
{
    const QSignalBlocker noSorting(m_ui.tevGroups);
    for (const GroupTreeNode &group : tree) {
        auto *node = new QTreeWidgetItem(m_ui.tevGroups, {group.name});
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
    // The order is the one the store lists its keys in (case-folded names, code point
    // by code point), so that a renamed node stands where the next start shows it;
    // the locale's order put small letters after all capitals.
    auto byText = [&](QTreeWidgetItem *a, QTreeWidgetItem *b) {
        return a->text(0).toCaseFolded().toUtf8() < b->text(0).toCaseFolded().toUtf8();
    };
    auto sortChildren = [&](QTreeWidgetItem *parent) {
        QList<QTreeWidgetItem *> children = parent->takeChildren();
        std::stable_sort(children.begin(), children.end(), byText);
        parent->addChildren(children);
    };
    QTreeWidgetItem *current = m_ui.tevGroups->currentItem();
    const QSignalBlocker quiet(m_ui.tevGroups);
    if (QTreeWidgetItem *parent = node->parent()) {
        const bool expanded = parent->isExpanded();
        sortChildren(parent);
        parent->setExpanded(expanded);
    } else {
        QList<QTreeWidgetItem *> top;
        QHash<QTreeWidgetItem *, bool> expanded;
        while (m_ui.tevGroups->topLevelItemCount() > 0) {
            QTreeWidgetItem *item = m_ui.tevGroups->topLevelItem(0);
            expanded.insert(item, item->isExpanded());
            top.append(m_ui.tevGroups->takeTopLevelItem(0));
        }
        std::stable_sort(top.begin(), top.end(), byText);
        for (QTreeWidgetItem *item : top)
            sortChildren(item);
        m_ui.tevGroups->addTopLevelItems(top);
        for (QTreeWidgetItem *item : top)
            item->setExpanded(expanded.value(item));
    }
    if (current)
        m_ui.tevGroups->setCurrentItem(current);
}

QTreeWidgetItem *TfrmMain::currentNode() const
{
    return m_ui.tevGroups->currentItem();
}

bool TfrmMain::dragging() const
{
    return Dragging();
}

void TfrmMain::tevGroupsChanging(QTreeWidgetItem *previous)
{
    m_ui.ltvData->endEdit();
    // A group being deleted must not get its key back.
    if (previous && previous != m_deletingNode && m_shownGroup->maySave(previous, true))
        GroupStore::SaveGroupData(groupPath(previous), DataItems());
}

void TfrmMain::tevGroupsChange(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    if (m_revertingSelection)
        return;
    // The tree has already moved; if the group being left can't be saved, its list
    // is the only copy of the user's edits, so the selection goes back to it.
    if (!RunReportingErrors(this, [&] { tevGroupsChanging(previous); })) {
        m_revertingSelection = true;
        m_ui.tevGroups->setCurrentItem(previous);
        m_revertingSelection = false;
        return;
    }
    if (!current)
        return;
    m_shownGroup->show(current);
    m_ui.pnlDataView->setCaption(tr("Data in %1").arg(current->text(0)));
    UpdateGroupCaptions(current->text(0));
}

bool TfrmMain::FormCloseQuery()
{
    m_ui.ltvData->endEdit();
    m_quitUnsaved = false;
    QTreeWidgetItem *selected = m_ui.tevGroups->currentItem();
    if (!selected || !m_shownGroup->maySave(selected, true))
        return true;
    try {
        GroupStore::SaveGroupData(groupPath(selected), DataItems());
        return true;
    } catch (const ERegistryException &e) {
        // One question, so that a store that can't take the save never keeps the
        // program from ending.
        const QString loss = DataItems() == m_shownGroup->baseline() ? tr("It has no changes since it was shown.")
                                                                     : tr("Its changes will be lost.");
        m_quitUnsaved = TDialogs::current().confirm(
            //: %1 is the store's error, %2 the group's name, %3 whether changes are lost.
            this, tr("%1\n\nThe list of \"%2\" can't be saved. Quit without saving it? %3")
                      .arg(e.message(), selected->text(0), loss));
        return m_quitUnsaved;
    }
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // After the user chose to quit unsaved, the settings' failure is no news.
    if (m_quitUnsaved)
        m_settings->setSaved(RunWarningOfErrors([&] { SaveSettings(false); }));
    else
        m_settings->setSaved(RunReportingErrors(this, [&] { SaveSettings(false); }));
    // A picker left open would keep the program running without its window.
    if (m_picker)
        m_picker->hide();
    event->accept();
}

void TfrmMain::EndProgram()
{
    // A window never shown has no settings of its own yet, and no edits.
    if (m_shownOnce)
        SaveWithoutQuestions();
    m_settings->setSaved(true);
}

void TfrmMain::SaveForSessionEnd()
{
    // The session may be ended or the logout cancelled: all is saved now, and what
    // the user does afterwards is saved again when the window closes.
    if (m_shownOnce)
        SaveWithoutQuestions();
}

void TfrmMain::SaveWithoutQuestions()
{
    m_ui.ltvData->endEdit();
    QTreeWidgetItem *selected = m_ui.tevGroups->currentItem();
    if (selected && !m_shownGroup->maySave(selected, false)) {
        if (DataItems() != m_shownGroup->baseline())
            qWarning().noquote() << tr("The changes to \"%1\" were not saved: the group is read-only, or another "
                                       "program changed it.")
                                        .arg(selected->text(0));
    } else if (selected
               && !RunWarningOfErrors([&] { GroupStore::SaveGroupData(groupPath(selected), DataItems()); })) {
        qWarning().noquote() << tr("The changes to \"%1\" were lost.").arg(selected->text(0));
    }
    RunWarningOfErrors([&] { SaveSettings(false); });
}
