/*
 * Runs the group commands from the menus of a real main window and then checks the tree, the data
 * list and the store against each other. A test usually selects a node, triggers an action with
 * choose(), answers the editor the command leaves open in the tree, and reads the keys back from
 * the store. Moving the selection is what saves the list being left, so several tests select
 * another group before they look at the store. The tests share the fixture member, which init()
 * builds anew for each data row; tests that need their own groups write them before they ask it
 * for the window.
 */
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "caption_panel.h"
#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "window_fixture.h"

using namespace GroupStore;

class TstGroupCommands : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, not once per table, so a row that renames or
    // deletes a group doesn't spoil the next one.
    void init() { m_fixture.emplace(); }
    // Runs even when a check made the test function return early, so a failed row doesn't leave
    // its fixture to the next.
    void cleanup() { m_fixture.reset(); }

    // Each control of a group command runs it, with the menu's enabling first.
    void everyControlRunsItsCommand_data()
    {
        // There are five columns, but the rows below stream four values each: the first, the
        // object name of the action, has to come from controlRow().
        QTest::addColumn<QString>("control");
        QTest::addColumn<GroupPath>("selected");
        QTest::addColumn<GroupPath>("current");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("savedTheList");
        // Two prefixes times five commands give ten rows; the mit actions belong to the main menu
        // and the pit ones to the popup.
        for (const char *menu : {"mit", "pit"}) {
            auto row = [menu](const char *command) -> QTestData & { return controlRow(menu, command); };
            // With the subgroup Programs/URLs selected, the new node becomes its sibling under
            // Programs, not its child. The selection moves to it, and that saves the list of URLs.
            row("NewGroup") << GroupPath{"Programs", "URLs"} << GroupPath{"Programs", "<New Group>"} << true << true;
            row("NewSubGroup") << GroupPath{"Programs"} << GroupPath{"Programs", "<New Group>"} << true << true;
            // Renaming only opens the editor: the selection stays, so the unsaved item has no
            // reason to reach the store yet.
            row("RenameGroup") << GroupPath{"Sample"} << GroupPath{"Sample"} << true << false;
            // Sample is gone afterwards and the selection falls to Programs. Its list must not be
            // saved on the way, or the deleted key would come back.
            row("DeleteGroup") << GroupPath{"Sample"} << GroupPath{"Programs"} << false << false;
            row("RefreshGroup") << GroupPath{"Sample"} << GroupPath{"Sample"} << false << true;
        }
    }
    void everyControlRunsItsCommand()
    {
        QFETCH(QString, control);
        QFETCH(GroupPath, selected);
        QFETCH(GroupPath, current);
        QFETCH(bool, editing);
        QFETCH(bool, savedTheList);
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        // Otherwise the DeleteGroup rows would ask before they delete.
        w.mitConfirmDelete->setChecked(false);
        // Has to come before the item is added, as selecting a node loads that group's data into
        // the list.
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, selected));
        // A marker that exists in the widget alone: it turns up in the store only if the command
        // saved the list.
        w.ltvData->addItem(QStringLiteral("unsaved"));
        auto *item = frm.findChild<QAction *>(control);
        QVERIFY(item);
        QVERIFY(choose(item));
        QCOMPARE(TfrmMain::groupPath(w.tevGroups->currentItem()), current);
        QCOMPARE(openEditor(w.tevGroups) != nullptr, editing);
        // Looks under the path selected before the command, not under the current one. For
        // DeleteGroup that key no longer exists, so nothing is found there.
        QCOMPARE(storedItems(selected).contains(QStringLiteral("unsaved")), savedTheList);
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
    }

    void newGroup_data()
    {
        QTest::addColumn<GroupPath>("selected");
        QTest::addColumn<QString>("parent");
        // The number kept in the node's Qt::UserRole: 0 for a top-level group, 1 for a subgroup.
        QTest::addColumn<int>("image");
        QTest::newRow("group selected") << GroupPath{"Sample"} << QString() << 0;
        QTest::newRow("subgroup selected") << GroupPath{"Bookmarks", "News"} << "Bookmarks" << 1;
        // An empty path stands for no selection at all; the new group then goes to the top level.
        QTest::newRow("nothing selected") << GroupPath{} << QString() << 0;
    }
    void newGroup()
    {
        QFETCH(GroupPath, selected);
        QFETCH(QString, parent);
        QFETCH(int, image);
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(selected.isEmpty() ? nullptr : findNode(w.tevGroups, selected));
        QVERIFY(choose(w.mitNewGroup));
        QTreeWidgetItem *node = w.tevGroups->currentItem();
        QVERIFY(node);
        QCOMPARE(node->text(0), QStringLiteral("<New Group>"));
        // A top-level node has no parent item, so it is compared as an empty string, which is what
        // the rows give for it.
        QCOMPARE(node->parent() ? node->parent()->text(0) : QString(), parent);
        QCOMPARE(node->data(0, Qt::UserRole).toInt(), image);
        // Behind its siblings, not sorted in.
        const QStringList siblings = nodeTexts(w.tevGroups, node->parent());
        // The sign "<" sorts before letters, so a sorted insert would have put the node first;
        // standing last shows that it was appended.
        QCOMPARE(siblings.last(), QStringLiteral("<New Group>"));
        QVERIFY(openEditor(w.tevGroups));
        QCOMPARE(w.ltvData->count(), 0);
        QCOMPARE(w.pnlDataView->caption(), QStringLiteral("Data in <New Group>"));
        // No menu is opened between the command and these checks, so the texts must have followed
        // the new selection already.
        QCOMPARE(w.mitRenameGroup->text(), QStringLiteral("&Rename \"<New Group>\"..."));
        QCOMPARE(w.mitDeleteGroup->text(), QStringLiteral("&Delete \"<New Group>\""));
        QCOMPARE(w.mitRefreshGroup->text(), QStringLiteral("Refresh \"<New Group>\""));
        // No key until the node is first saved.
        QVERIFY(!storedGroups(parent.isEmpty() ? GroupPath{} : GroupPath{parent}).contains("<New Group>"));
    }

    void newSubGroupGoesUnderTheSelectedGroup()
    {
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Programs"}));
        QVERIFY(choose(w.mitNewSubGroup));
        QTreeWidgetItem *node = w.tevGroups->currentItem();
        // Unlike NewGroup, which would have made a sibling of Programs, this command goes one
        // level down.
        QCOMPARE(TfrmMain::groupPath(node), (GroupPath{"Programs", "<New Group>"}));
        QCOMPARE(node->data(0, Qt::UserRole).toInt(), 1);
        QVERIFY(answerEditor(w.tevGroups, "Tools"));
        // Selecting the subgroup saved its parent first; leaving it saves its own key.
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Sample"}));
        // Compares the whole list, so a key left behind under the first name, "<New Group>", would
        // fail here too.
        QCOMPARE(storedGroups({"Programs"}), (QStringList{"Tools", "URLs"}));
    }

    void newGroupNeverTakesASiblingsName()
    {
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        QVERIFY(choose(w.mitNewGroup));
        // Escape closes the editor and leaves the default name in place, so the next new group
        // runs into it.
        QVERIFY(answerEditor(w.tevGroups, {}, Qt::Key_Escape));
        QVERIFY(choose(w.mitNewGroup));
        // The first name has no number and counting starts at 2: "<New Group>" is taken, so this
        // one gets "(2)", and with both taken the next gets "(3)".
        QCOMPARE(w.tevGroups->currentItem()->text(0), QStringLiteral("<New Group> (2)"));
        QVERIFY(answerEditor(w.tevGroups, {}, Qt::Key_Escape));
        QVERIFY(choose(w.mitNewGroup));
        QCOMPARE(w.tevGroups->currentItem()->text(0), QStringLiteral("<New Group> (3)"));
    }

    void confirmedNameMakesExactlyOneKey()
    {
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        QVERIFY(choose(w.mitNewGroup));
        QVERIFY(answerEditor(w.tevGroups, "Contacts"));
        QCOMPARE(w.tevGroups->currentItem()->text(0), QStringLiteral("Contacts"));
        // Sorted in once renamed.
        QCOMPARE(nodeTexts(w.tevGroups), (QStringList{"Bookmarks", "Contacts", "Programs", "Sample"}));
        QCOMPARE(w.pnlDataView->caption(), QStringLiteral("Data in Contacts"));
        // The name is confirmed, but the node has never been saved, so there is still no key. Were
        // one made under the default name first, the rename would have to move it.
        QVERIFY(!storedGroups().contains("Contacts"));
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Sample"}));
        // Leaving the node writes its key once, under the final name; the full comparison rules
        // out a second key.
        QCOMPARE(storedGroups(), (QStringList{"Bookmarks", "Contacts", "Programs", "Sample"}));
    }

    void escapeKeepsTheNewGroupName()
    {
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        QVERIFY(choose(w.mitNewGroup));
        // Text is typed before Escape, so this tells a dropped edit from one where nothing was
        // entered.
        QVERIFY(answerEditor(w.tevGroups, "ignored", Qt::Key_Escape));
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Sample"}));
        QVERIFY(storedGroups().contains("<New Group>"));
    }

    void rename_data()
    {
        QTest::addColumn<GroupPath>("node");
        QTest::addColumn<QString>("name");
        // What the tree shows afterwards, which for a refused name is the old one; "stored" lists
        // the keys on the renamed node's own level.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("group with subgroups") << GroupPath{"Bookmarks"} << "Links" << "Links"
                                              << QStringList{"Links", "Programs", "Sample"} << false;
        // Differs from the sibling Programs in case only and is still refused, so names are
        // compared without regard to case.
        QTest::newRow("onto a sibling") << GroupPath{"Bookmarks"} << "programs" << "Bookmarks"
                                        << QStringList{"Bookmarks", "Programs", "Sample"} << true;
        // The group's own name in other letters is no clash. The node takes the new spelling,
        // while the store goes on listing the key as "Bookmarks".
        QTest::newRow("only the case") << GroupPath{"Bookmarks"} << "BOOKMARKS" << "BOOKMARKS"
                                       << QStringList{"Bookmarks", "Programs", "Sample"} << false;
        QTest::newRow("empty") << GroupPath{"Sample"} << "" << "Sample"
                               << QStringList{"Bookmarks", "Programs", "Sample"} << true;
        // The backslash separates the parts of a key path, so such a name would read as a group
        // with a subgroup.
        QTest::newRow("with a separator") << GroupPath{"Sample"} << "A\\B" << "Sample"
                                          << QStringList{"Bookmarks", "Programs", "Sample"} << true;
        QTest::newRow("subgroup") << GroupPath{"Bookmarks", "News"} << "World" << "World"
                                  << QStringList{"Entertainment", "Search", "Software", "Sports", "World"} << false;
        QTest::newRow("subgroup onto a sibling") << GroupPath{"Bookmarks", "News"} << "Sports" << "News"
                                                 << QStringList{"Entertainment", "News", "Search", "Software", "Sports"}
                                                 << true;
    }
    void rename()
    {
        QFETCH(GroupPath, node);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QStringList, stored);
        QFETCH(bool, refused);
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        QTreeWidgetItem *item = findNode(w.tevGroups, node);
        w.tevGroups->setCurrentItem(item);
        // Taken before the rename, to be compared with what the renamed key holds at the end.
        const QStringList items = frm.DataItems();
        QVERIFY(choose(w.mitRenameGroup));
        QVERIFY(answerEditor(w.tevGroups, name));
        // A refused name is told in a message and is not an error, so this list stays empty in the
        // refused rows too.
        QCOMPARE(m_fixture->dialogs.errors, QStringList());
        // Uses the item pointer taken before the rename, so the node has to be renamed in place
        // and not replaced by a new one.
        QCOMPARE(item->text(0), shown);
        QCOMPARE(m_fixture->dialogs.messages.size(), refused ? 1 : 0);
        // A path of two parts is a subgroup, whose siblings are listed under its parent:
        // Bookmarks/News looks in Bookmarks, while Sample looks at the top level.
        QCOMPARE(storedGroups(node.size() == 2 ? GroupPath{node.first()} : GroupPath{}), stored);
        // The data went along with the key, and the list still saves into it.
        QVERIFY(choose(w.mitRefreshGroup));
        // Read after a refresh, so a node still tied to its old key would show up as a list
        // without its data.
        QCOMPARE(frm.DataItems(), items);
    }

    // A renamed node stands among its siblings where the next start shows them,
    // small and capital letters alike.
    void renamedNodeStandsWhereTheNextStartShowsIt_data()
    {
        // The rows give no expected order. The test compares the tree after the rename with the
        // tree of the next start, whatever order that is.
        QTest::addColumn<GroupPath>("node");
        QTest::addColumn<QString>("name");
        QTest::newRow("group, small letters") << GroupPath{"Programs"} << "data";
        QTest::newRow("group, capital among small") << GroupPath{"apple"} << "Zoo";
        QTest::newRow("subgroup, small letters") << GroupPath{"Bookmarks", "News"} << "mail";
        // By character code "É" comes after "z", while by language rules it stands near "e"; the
        // two places that sort have to agree on one.
        QTest::newRow("subgroup, accented") << GroupPath{"Bookmarks", "News"} << "Éclairs";
    }
    void renamedNodeStandsWhereTheNextStartShowsIt()
    {
        QFETCH(GroupPath, node);
        QFETCH(QString, name);
        // The store is emptied and filled before the window is asked for, so the window starts
        // with these mixed-case names.
        TWindowFixture::emptyStore();
        for (const char *group : {"apple", "Bookmarks", "Programs", "zebra"})
            writeGroup({group}, {"x"});
        for (const char *group : {"Entertainment", "News", "search", "Software", "sports"})
            writeGroup({"Bookmarks", group}, {"x"});
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, node));
        QVERIFY(choose(w.mitRenameGroup));
        QVERIFY(answerEditor(w.tevGroups, name));
        QCOMPARE(w.tevGroups->currentItem()->text(0), name);
        const QStringList top = nodeTexts(w.tevGroups);
        // None of the rows renames Bookmarks itself, so it can be looked up by that name before
        // and after the restart.
        const QStringList sub = nodeTexts(w.tevGroups, findNode(w.tevGroups, {"Bookmarks"}));
        // Both lists were copied out before this, and from here on only the second window is used.
        frm.close();
        TfrmMain &again = m_fixture->window();
        QCOMPARE(nodeTexts(again.ui().tevGroups), top);
        QCOMPARE(nodeTexts(again.ui().tevGroups, findNode(again.ui().tevGroups, {"Bookmarks"})), sub);
    }

    void renamedGroupKeepsItsSubgroups()
    {
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Bookmarks"}));
        QVERIFY(choose(w.mitRenameGroup));
        QVERIFY(answerEditor(w.tevGroups, "Links"));
        // Read from the store directly: the subgroup's five texts moved along with the parent's
        // key. The window is then asked for the same group by its new path.
        QCOMPARE(storedItems({"Links", "News"}).size(), 5);
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Links", "News"}));
        QCOMPARE(frm.DataItems().size(), 5);
    }

    // A special group is known by its exact name at the top level. The same word in small letters,
    // or as a subgroup of Sample, makes an ordinary group.
    void specialGroups_data()
    {
        QTest::addColumn<GroupPath>("node");
        QTest::addColumn<bool>("special");
        QTest::newRow("Recycle Bin") << GroupPath{"Recycle Bin"} << true;
        QTest::newRow("Favorites") << GroupPath{"Favorites"} << true;
        QTest::newRow("other case") << GroupPath{"favorites"} << false;
        QTest::newRow("as a subgroup") << GroupPath{"Sample", "Favorites"} << false;
    }
    void specialGroups()
    {
        QFETCH(GroupPath, node);
        QFETCH(bool, special);
        writeGroup(node, {"x"});
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, node));
        for (QMenu *menu : {w.mitGroups, w.pomGroups}) {
            QVERIFY(openMenu(menu));
            // Opening the menu is what brings its items up to date; they keep that state once it
            // is closed, so they are checked afterwards.
            menu->close();
            const bool main = menu == w.mitGroups;
            QCOMPARE((main ? w.mitRenameGroup : w.pitRenameGroup)->isEnabled(), !special);
            QCOMPARE((main ? w.mitDeleteGroup : w.pitDeleteGroup)->isEnabled(), !special);
            // Groups nest two levels deep, so a subgroup such as Sample/Favorites can't get a
            // subgroup of its own.
            QCOMPARE((main ? w.mitNewSubGroup : w.pitNewSubGroup)->isEnabled(), node.size() == 1);
            QVERIFY((main ? w.mitNewGroup : w.pitNewGroup)->isEnabled());
            QVERIFY((main ? w.mitRefreshGroup : w.pitRefreshGroup)->isEnabled());
        }
        // Not even an edit opened in the tree itself.
        w.tevGroups->editItem(w.tevGroups->currentItem());
        // This edit goes round the menu items, so disabling those is not enough: the node itself
        // has to refuse an editor.
        QCOMPARE(openEditor(w.tevGroups) != nullptr, !special);
        if (special) {
            // choose() gives false for a disabled item, so the command doesn't run from either
            // menu.
            QVERIFY(!choose(w.mitDeleteGroup));
            QVERIFY(!choose(w.pitDeleteGroup));
            QVERIFY(findNode(w.tevGroups, node));
            QVERIFY(storedGroups().contains(node.first()));
        }
    }

    void menusWithNothingSelected()
    {
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(nullptr);
        // Remembered before the menus open: with no group to name, opening them has to leave the
        // text as it was.
        const QString rename = w.pitRenameGroup->text();
        QVERIFY(openMenu(w.mitGroups));
        w.mitGroups->close();
        QVERIFY(openMenu(w.pomGroups));
        w.pomGroups->close();
        for (QAction *item : {w.mitNewSubGroup, w.mitRenameGroup, w.mitDeleteGroup, w.pitNewSubGroup,
                              w.pitRenameGroup, w.pitDeleteGroup})
            QVERIFY2(!item->isEnabled(), qPrintable(item->objectName()));
        QCOMPARE(w.pitRenameGroup->text(), rename);
        QVERIFY(w.pitRefreshGroup->isEnabled());
        // Refresh stays enabled without a selection, so it must cope with having no group to
        // reload.
        QVERIFY(choose(w.mitRefreshGroup));
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
    }

    // A right click on a group makes it the selected one first, so the popup's
    // commands act on it; beside the groups the selected one stays.
    void popupActsOnTheGroupClicked_data()
    {
        QTest::addColumn<GroupPath>("clicked"); // empty: beside the groups
        QTest::addColumn<GroupPath>("target");
        QTest::newRow("another group") << GroupPath{"Sample"} << GroupPath{"Sample"};
        QTest::newRow("a subgroup") << GroupPath{"Bookmarks", "News"} << GroupPath{"Bookmarks", "News"};
        QTest::newRow("the selected group") << GroupPath{"Programs"} << GroupPath{"Programs"};
        QTest::newRow("beside the groups") << GroupPath{} << GroupPath{"Programs"};
    }
    void popupActsOnTheGroupClicked()
    {
        QFETCH(GroupPath, clicked);
        QFETCH(GroupPath, target);
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.mitConfirmDelete->setChecked(false);
        // A subgroup under a collapsed parent has no rectangle on screen, and the click would have
        // no place to go.
        w.tevGroups->expandAll();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Programs"}));
        // Beside the groups means 5 pixels above the lower edge of the view; the check below makes
        // sure no node reaches down there.
        const QPoint at = clicked.isEmpty() ? QPoint(10, w.tevGroups->viewport()->height() - 5)
                                            : w.tevGroups->visualItemRect(findNode(w.tevGroups, clicked)).center();
        QVERIFY(!clicked.isEmpty() || !w.tevGroups->itemAt(at));
        QMenu *popup = rightClick(w.tevGroups, at);
        QCOMPARE(popup, w.pomGroups);
        popup->close();
        QCOMPARE(TfrmMain::groupPath(w.tevGroups->currentItem()), target);
        const QString name = target.last();
        QCOMPARE(w.pitDeleteGroup->text(), QStringLiteral("&Delete \"%1\"").arg(name));
        QCOMPARE(w.pitRenameGroup->text(), QStringLiteral("&Rename \"%1\"...").arg(name));
        QCOMPARE(w.pitRefreshGroup->text(), QStringLiteral("Refresh \"%1\"").arg(name));
        QVERIFY(choose(w.pitDeleteGroup));
        QVERIFY(!findNode(w.tevGroups, target));
        // Programs was selected before the click. It must survive unless it was the target, which
        // shows that the command didn't act on the former selection.
        QVERIFY(findNode(w.tevGroups, {"Programs"}) || target == GroupPath{"Programs"});
    }

    void deleteGroup_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("confirmed") << true << true << true;
        QTest::newRow("refused") << true << false << false;
        // The answer is set to no and the group is still deleted, as with the option off nobody
        // asks.
        QTest::newRow("without asking") << false << false << true;
    }
    void deleteGroup()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, answer);
        QFETCH(bool, deleted);
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.mitConfirmDelete->setChecked(confirm);
        m_fixture->dialogs.answerYes = answer;
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Bookmarks"}));
        QVERIFY(choose(w.mitDeleteGroup));
        // Compares the whole list of questions, so asking twice fails as much as not asking.
        QCOMPARE(m_fixture->dialogs.questions,
                 confirm ? QStringList{"Are you sure you want to delete \"Bookmarks\" and all its subgroups?"}
                         : QStringList());
        QCOMPARE(findNode(w.tevGroups, {"Bookmarks"}) == nullptr, deleted);
        QCOMPARE(storedGroups().contains("Bookmarks"), !deleted);
        // The question speaks of all subgroups, so the data of one has to go or stay together with
        // its parent.
        QVERIFY(storedItems({"Bookmarks", "News"}).isEmpty() == deleted);
        if (deleted) {
            // Another group was selected and loaded.
            QVERIFY(w.tevGroups->currentItem());
            QCOMPARE(frm.DataItems(), storedItems(TfrmMain::groupPath(w.tevGroups->currentItem())));
        }
    }

    void deletedGroupIsNotSavedOnTheWayOut()
    {
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.mitConfirmDelete->setChecked(false);
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Bookmarks", "News"}));
        // Gives the list something to save. Deleting moves the selection, and saving the list left
        // behind would make the key of News again.
        w.ltvData->addItem(QStringLiteral("unsaved"));
        QVERIFY(choose(w.mitDeleteGroup));
        QCOMPARE(storedGroups({"Bookmarks"}), (QStringList{"Entertainment", "Search", "Software", "Sports"}));
    }

    void deletingTheLastGroupMakesANewOne()
    {
        TWindowFixture::emptyStore();
        writeGroup({"Only"}, {"a"});
        writeGroup({"Only", "Child"}, {"b"});
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.mitConfirmDelete->setChecked(false);
        // Nothing is selected by hand here: the window has to have chosen "Only" by itself at the
        // start.
        QVERIFY(choose(w.mitDeleteGroup));
        QCOMPARE(nodeTexts(w.tevGroups), QStringList{"<New Group>"});
        QCOMPARE(w.tevGroups->currentItem()->text(0), QStringLiteral("<New Group>"));
        QCOMPARE(w.tevGroups->currentItem()->data(0, Qt::UserRole).toInt(), 0);
        QVERIFY(openEditor(w.tevGroups));
        QCOMPARE(w.ltvData->count(), 0);
        // The replacement exists in the tree alone; like other new groups it gets no key until it
        // is first saved.
        QVERIFY(storedGroups().isEmpty());
    }

    void refreshKeepsAnOpenDataEdit()
    {
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Sample"}));
        w.ltvData->setCurrentItem(w.ltvData->item(0));
        QVERIFY(choose(w.mitEditData));
        QLineEdit *edit = openEditor(w.ltvData);
        QVERIFY(edit);
        // Sets the text without confirming it, so at this point it is neither in the list nor in
        // the store.
        edit->setText(QStringLiteral("Jane Doe"));
        QVERIFY(choose(w.mitRefreshGroup));
        // The refresh has to finish the edit and save it before it reads the group again, or the
        // reload would throw the text away.
        QVERIFY(!w.ltvData->isEditing());
        QCOMPARE(storedItems({"Sample"}).first(), QStringLiteral("Jane Doe"));
        QCOMPARE(frm.DataItems().first(), QStringLiteral("Jane Doe"));
    }

private:
    // An optional, so that the window can be built and destroyed between rows while the test
    // object lives on.
    std::optional<TWindowFixture> m_fixture;
};

QTEST_MAIN(TstGroupCommands)
#include "tst_group_commands.moc"
