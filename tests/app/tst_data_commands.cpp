/*
 * Checks the commands on the data list: adding, editing, deleting and selecting items through
 * menus, popups, toolbar buttons, keys and the mouse, and how rows are drawn and large groups
 * saved. Each test starts from a store with the groups Letters (A, B, C) and Other (empty);
 * window() opens the main window on Letters, and a test that needs another group writes it first.
 * Edits stay in the list until the group is saved, which the tests bring about by moving to Other
 * or by refreshing, and only then is the store expected to change. Dialogs are answered by the
 * fixture, which also records what was asked.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include <functional>

#include "data_list.h"
#include "dock.h"
#include "dockable_toolbar.h"
#include "groups_tree.h"
#include "main_window.h"
#include "selection_shapes.h"
#include "status_bar.h"
#include "window_fixture.h"

using namespace GroupStore;
using namespace SelectionShapes;

namespace {

// Sets the selection and the current row independently. Several tests need them to differ, as Edit
// goes by the current row and Delete by the selection.
void select(QListWidget *list, const QList<int> &rows, int focused)
{
    list->clearSelection();
    // NoUpdate moves the current row without selecting it; otherwise row 1 would join the
    // selection in select(list, {0, 2}, 1).
    list->setCurrentRow(focused, QItemSelectionModel::NoUpdate);
    for (int row : rows)
        list->item(row)->setSelected(true);
}

} // namespace

class TstDataCommands : public QObject {
    Q_OBJECT

private slots:
    // Only the store is prepared here. The window opens later, so that a test can still add groups
    // for it to load.
    void init()
    {
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        writeGroup({"Letters"}, {"A", "B", "C"});
        writeGroup({"Other"}, {});
    }
    void cleanup() { m_fixture.reset(); }

    // Each control of a data command runs it: the menu item, the popup item and
    // the toolbar button.
    void everyControlRunsItsCommand_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("editing");
        // Three kinds of control times four commands give twelve rows. controlRow fills the
        // control column, and the values streamed below fill the other three.
        for (const char *kind : {"mit", "pit", "tbb"}) {
            auto row = [kind](const char *command) -> QTestData & { return controlRow(kind, command); };
            row("NewData") << QStringList{"A", "B", "C", "<New Data>"} << 1 << true;
            row("EditData") << QStringList{"A", "B", "C"} << 1 << true;
            // With B selected, deletion leaves A and C, and the selection doesn't move on to a
            // neighbour.
            row("DeleteData") << QStringList{"A", "C"} << 0 << false;
            row("SelectAllData") << QStringList{"A", "B", "C"} << 3 << false;
        }
    }
    void everyControlRunsItsCommand()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, items);
        QFETCH(int, selected);
        QFETCH(bool, editing);
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        // With the question turned off, Delete acts at once, so the four commands can share one
        // test body.
        w.mitConfirmDelete->setChecked(false);
        select(w.ltvData, {1}, 1);
        // The control is found by its object name; a renamed action gives null and fails at the
        // next line.
        auto *item = frm.findChild<QAction *>(control);
        QVERIFY(item);
        QVERIFY(choose(item));
        QCOMPARE(frm.DataItems(), items);
        QCOMPARE(w.ltvData->selectedItems().size(), selected);
        QCOMPARE(w.ltvData->isEditing(), editing);
    }

    void newData_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("confirmed") << "Jane" << int(Qt::Key_Return) << "Jane";
        QTest::newRow("confirmed empty") << "" << int(Qt::Key_Return) << "";
        // Escape gives up the typed caption but not the item, which stays under its default name.
        QTest::newRow("escape") << "Jane" << int(Qt::Key_Escape) << "<New Data>";
    }
    void newData()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, caption);
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        select(w.ltvData, {0}, 0);
        QVERIFY(choose(w.mitNewData));
        // New items go to the end: after A, B and C the first is row 3, and the next one below is
        // row 4.
        QCOMPARE(w.ltvData->count(), 4);
        QCOMPARE(w.ltvData->item(3)->text(), QStringLiteral("<New Data>"));
        // The new item alone is selected, so that a drag takes only it.
        QCOMPARE(w.ltvData->selectedItems(), QList<QListWidgetItem *>{w.ltvData->item(3)});
        QVERIFY(w.ltvData->isEditing());
        QVERIFY(answerEditor(w.ltvData, typed, Qt::Key(key)));
        QCOMPARE(w.ltvData->item(3)->text(), caption);
        // Nor does the one made before stay selected beside the next.
        QVERIFY(choose(w.mitNewData));
        QCOMPARE(w.ltvData->selectedItems(), QList<QListWidgetItem *>{w.ltvData->item(4)});
        QVERIFY(answerEditor(w.ltvData, "second"));
        QCOMPARE(w.ltvData->item(3)->text(), caption);
        // Only the moments of saving reach the store.
        QCOMPARE(storedItems({"Letters"}), (QStringList{"A", "B", "C"}));
        // Moving to another group saves the one being left, which brings both new items into the
        // store.
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Other"}));
        QCOMPARE(storedItems({"Letters"}), (QStringList{"A", "B", "C", caption, "second"}));
    }

    // A right click on an item not selected selects it alone first; on one of the
    // selection it keeps the selection. Either way the popup's commands act on the
    // item under the pointer: Edit on it, Delete on the selection holding it.
    void rightClickSelectsFirst_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("clicked"); // -1: beside the items
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("focused");
        QTest::newRow("an item not selected") << QList<int>{0, 2} << 1 << QList<int>{1} << 1;
        QTest::newRow("one of the selection") << QList<int>{0, 2} << 2 << QList<int>{0, 2} << 2;
        QTest::newRow("nothing selected") << QList<int>{} << 2 << QList<int>{2} << 2;
        // As before: the selection is cleared, and there is nothing to edit.
        QTest::newRow("beside the items") << QList<int>{0} << -1 << QList<int>{} << 0;
    }
    void rightClickSelectsFirst()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, clicked);
        QFETCH(QList<int>, chosen);
        QFETCH(int, focused);
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        w.mitConfirmDelete->setChecked(false);
        select(w.ltvData, selected, 0);
        // The case beside the items uses a point near the lower edge of the list. The check after
        // it makes sure that no item reaches down there, or the row would test an ordinary click.
        const QPoint at = clicked >= 0 ? w.ltvData->visualItemRect(w.ltvData->item(clicked)).center()
                                       : QPoint(10, w.ltvData->viewport()->height() - 5);
        QVERIFY(clicked >= 0 || !w.ltvData->itemAt(at));
        QMenu *popup = rightClick(w.ltvData, at);
        QCOMPARE(popup, w.pomData);
        // Collected from the top down, so the chosen column has to list its rows in ascending
        // order.
        QList<int> rows;
        for (int i = 0; i < w.ltvData->count(); ++i)
            if (w.ltvData->item(i)->isSelected())
                rows << i;
        QCOMPARE(rows, chosen);
        QCOMPARE(w.ltvData->currentRow(), focused);
        QCOMPARE(w.pitEditData->isEnabled(), !chosen.isEmpty());
        popup->close();
        // With nothing selected, Edit and Delete have nothing to act on, and the disabled Edit was
        // checked above.
        if (chosen.isEmpty())
            return;
        QVERIFY(choose(w.pitEditData));
        QVERIFY(answerEditor(w.ltvData, "edited"));
        QCOMPARE(w.ltvData->item(focused)->text(), QStringLiteral("edited"));
        QStringList left = frm.DataItems();
        // Removed from the highest row down, so that the lower indexes stay valid. For {0, 2}, the
        // list A, B, edited loses row 2, then row 0, and B is left.
        for (qsizetype i = chosen.size() - 1; i >= 0; --i)
            left.removeAt(chosen.at(i));
        // The second click comes at the same point, now on a selected item, so it must keep the
        // selection that Delete is to take.
        rightClick(w.ltvData, at)->close();
        QVERIFY(choose(w.pitDeleteData));
        QCOMPARE(frm.DataItems(), left);
    }

    // A click on one item of several selected selects it alone, and opens no editor;
    // a second click on the only selected item opens it, once the time of a double
    // click has passed.
    void clickInsideTheSelection_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<bool>("editing");
        // Kept as an int because the column is one; the test turns it back into Qt's type for the
        // click.
        const int none = Qt::NoModifier;
        QTest::newRow("one of several") << QList<int>{0, 1, 2} << 1 << none << QList<int>{1} << false;
        QTest::newRow("the first of several") << QList<int>{0, 1, 2} << 0 << none << QList<int>{0} << false;
        QTest::newRow("the only one selected") << QList<int>{1} << 1 << none << QList<int>{1} << true;
        QTest::newRow("one not selected") << QList<int>{0, 2} << 1 << none << QList<int>{1} << false;
        QTest::newRow("Ctrl on one of several")
            << QList<int>{0, 1, 2} << 1 << int(Qt::ControlModifier) << QList<int>{0, 2} << false;
    }
    void clickInsideTheSelection()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, clicked);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, chosen);
        QFETCH(bool, editing);
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        w.ltvData->setFocus();
        select(w.ltvData, selected, selected.first());
        const QPoint at = w.ltvData->visualItemRect(w.ltvData->item(clicked)).center();
        QTest::mouseClick(w.ltvData->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), at);
        // Read straight after the click, since the selection must change at once and not wait for
        // the double-click time.
        QList<int> rows;
        for (int i = 0; i < w.ltvData->count(); ++i)
            if (w.ltvData->item(i)->isSelected())
                rows << i;
        QCOMPARE(rows, chosen);
        // The editor opens on a timer of a double click's length.
        if (editing)
            QTRY_VERIFY(w.ltvData->isEditing());
        else
            QTest::qWait(2 * QApplication::doubleClickInterval());
        // In the cases without an editor twice the double-click time has passed, so one opened
        // late by the timer would be caught here.
        QCOMPARE(w.ltvData->isEditing(), editing);
    }

    // A press on one of several selected items and a move drags them all.
    void dragFromInsideTheSelectionTakesItAll()
    {
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        select(w.ltvData, {0, 1, 2}, 0);
        // The value -1 tells a drag that never started from one that started with nothing
        // selected.
        qsizetype dragged = -1;
        // Takes the place of the real drag and only counts the selection at the moment the drag
        // begins.
        w.ltvData->onStartDrag = [&] { dragged = w.ltvData->selectedItems().size(); };
        const QPoint at = w.ltvData->visualItemRect(w.ltvData->item(1)).center();
        // Three times the distance at which Qt takes a move for a drag, so the threshold is passed
        // for certain.
        const QPoint to = at + QPoint(0, 3 * QApplication::startDragDistance());
        QWidget *viewport = w.ltvData->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        // QTest's moves carry no button; the view starts a drag at its second move.
        for (const QPoint &point : {at + QPoint(0, 1), to}) {
            // No button caused the move, but the left one is held: Qt passes these as two separate
            // arguments, and the view needs the second to see a drag.
            QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(viewport, &move);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        QCOMPARE(dragged, 3);
        QVERIFY(!w.ltvData->isEditing());
    }

    // Rows 0 and 2 are selected while row 1 is current. Edit must change B, the current row;
    // Delete must then take A and C and leave the edited item.
    void editDataEditsTheFocusedItem()
    {
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        select(w.ltvData, {0, 2}, 1);
        QVERIFY(choose(w.mitEditData));
        QVERIFY(answerEditor(w.ltvData, "b2"));
        QCOMPARE(frm.DataItems(), (QStringList{"A", "b2", "C"}));
        // Set again, so that the deletion doesn't depend on what the edit left selected.
        select(w.ltvData, {0, 2}, 1);
        w.mitConfirmDelete->setChecked(false);
        QVERIFY(choose(w.mitDeleteData));
        QCOMPARE(frm.DataItems(), QStringList{"b2"});
    }

    // Long items and items with line breaks open in the text dialog, which gets the
    // whole item; what it hands back is kept whole. Others are edited in place.
    void editLongItem_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("lineBreak");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("40,000 characters") << 40000 << "" << true;
        QTest::newRow("1,000,000 characters") << 1000000 << "" << true;
        // The opening text has 9 characters and the break adds 2, so the 11 already exceed the 10
        // asked for and nothing is appended. The line break alone must bring up the dialog.
        QTest::newRow("two short lines, CR LF") << 10 << "\r\n" << true;
        QTest::newRow("cancelled") << 40000 << "" << false;
    }
    void editLongItem()
    {
        QFETCH(int, length);
        QFETCH(QString, lineBreak);
        QFETCH(bool, accepted);
        // Starts with a byte order mark and characters outside ASCII, which a wrong conversion on
        // the way to the dialog or the store would damage.
        QString text = QString(QChar(0xFEFF)) + QStringLiteral("\u00e9t\u00e9 \u2014 \u65e5\u672c") + lineBreak;
        // Fills up with a to z in turn, so that a cut or shifted text differs from the original.
        // For 40,000 characters it adds 39,991.
        for (int i = 0; text.size() < length; ++i)
            text += QChar(u'a' + i % 26);
        // Written before the window opens. The window comes straight from the fixture, as this
        // test picks its own group.
        writeGroup({"Long"}, {text});
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Long"}));
        w.ltvData->setCurrentRow(0);
        const QString edited = text + QLatin1Char('!');
        // Without an answer the dialog counts as cancelled, and the item must stay as it was.
        if (accepted)
            m_fixture->dialogs.longTextAnswer = edited;
        QVERIFY(choose(w.mitEditData));
        QVERIFY(!w.ltvData->isEditing());
        // The list holds one entry, so this also shows that the dialog came up just once.
        QCOMPARE(m_fixture->dialogs.longTextsShown, QStringList{text});
        const QStringList expected{accepted ? edited : text};
        QCOMPARE(frm.DataItems(), expected);
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Other"}));
        QCOMPARE(storedItems({"Long"}), expected);
    }

    void deleteData_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("confirmed") << true << true << QStringList{"B"};
        QTest::newRow("refused") << true << false << QStringList{"A", "B", "C"};
        // The answer would be no, yet the items go: with the option off, nothing is asked.
        QTest::newRow("without asking") << false << false << QStringList{"B"};
    }
    void deleteData()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, answer);
        QFETCH(QStringList, left);
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        w.mitConfirmDelete->setChecked(confirm);
        m_fixture->dialogs.answerYes = answer;
        select(w.ltvData, {0, 2}, 0);
        QVERIFY(choose(w.mitDeleteData));
        QCOMPARE(m_fixture->dialogs.questions,
                 confirm ? QStringList{"Are you sure you want to delete all selected data?"} : QStringList());
        QCOMPARE(frm.DataItems(), left);
        // After a refusal both items must still be selected, so that the user can try again.
        if (!answer && confirm)
            QCOMPARE(w.ltvData->selectedItems().size(), 2);
        // Deleting changes the list alone; the store keeps all three until the group is saved.
        QCOMPARE(storedItems({"Letters"}), (QStringList{"A", "B", "C"}));
    }

    void deleteFromManyItems_data()
    {
        QTest::addColumn<QList<int>>("selected");
        // The shapes come with their names from a shared helper; the function passed in turns each
        // of them into a row of this test.
        addSelectionShapes([](const char *name, const QList<int> &rows) -> QTestData & {
            return QTest::newRow(name) << rows;
        });
    }
    void deleteFromManyItems()
    {
        QFETCH(QList<int>, selected);
        writeGroup({"Many"}, manyItems());
        TfrmMain &frm = m_fixture->window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Many"}));
        w.mitConfirmDelete->setChecked(true);
        m_fixture->dialogs.answerYes = true;
        // Taking first() requires that no shape is empty.
        select(w.ltvData, selected, selected.first());
        QVERIFY(w.tbbDeleteData->isEnabled());
        // Remembered in order to show that neither the question nor the deletion moves the
        // keyboard focus.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(choose(w.mitDeleteData));
        QCOMPARE(m_fixture->dialogs.questions, QStringList{"Are you sure you want to delete all selected data?"});
        const QStringList left = withoutRows(manyItems(), selected);
        QCOMPARE(frm.DataItems(), left);
        // Nothing is selected after the deletion, so the buttons that need a selection go off.
        // Select All depends on whether items are left, which differs between the shapes.
        QVERIFY(!w.tbbDeleteData->isEnabled());
        QVERIFY(!w.tbbEditData->isEnabled());
        QCOMPARE(w.tbbSelectAllData->isEnabled(), !left.isEmpty());
        QCOMPARE(QApplication::focusWidget(), focused);
        // Refreshing saves the group without leaving it, so the store can be compared at once.
        QVERIFY(choose(w.mitRefreshGroup));
        QCOMPARE(storedItems({"Many"}), left);
    }

    // choose fails on a disabled control, and here it must do so for the menu item, the popup item
    // and the button. The list of questions shows that no dialog came up either.
    void deleteWithoutSelectionAsksNothing()
    {
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        w.ltvData->clearSelection();
        QVERIFY(!choose(w.mitDeleteData));
        QVERIFY(!choose(w.pitDeleteData));
        QVERIFY(!choose(w.tbbDeleteData));
        QVERIFY(m_fixture->dialogs.questions.isEmpty());
        QCOMPARE(w.ltvData->count(), 3);
    }

    void selectAll()
    {
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        // The focus starts in the tree, so that the last check proves the command moved it to the
        // list.
        w.tevGroups->setFocus();
        QVERIFY(choose(w.mitSelectAllData));
        QCOMPARE(w.ltvData->selectedItems().size(), 3);
        QVERIFY(w.ltvData->hasFocus());
    }

    void menuEnablingComesWhenTheMenuOpens_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("selectFirst");
        QTest::addColumn<bool>("editDelete");
        QTest::addColumn<bool>("selectAllItem");
        QTest::addColumn<bool>("treeFocus");
        QTest::addColumn<bool>("typeInto"); // Type into Previous Window
        QTest::newRow("selection") << "Letters" << true << true << true << false << true;
        QTest::newRow("no selection") << "Letters" << false << false << true << false << false;
        // From the tree the whole group is typed.
        QTest::newRow("no selection, tree focused") << "Letters" << false << false << true << true << true;
        QTest::newRow("empty list") << "Other" << false << false << false << false << false;
        // An empty group has nothing to type, even from the tree.
        QTest::newRow("empty list, tree focused") << "Other" << false << false << false << true << false;
    }
    void menuEnablingComesWhenTheMenuOpens()
    {
        QFETCH(QString, group);
        QFETCH(bool, selectFirst);
        QFETCH(bool, editDelete);
        QFETCH(bool, selectAllItem);
        QFETCH(bool, treeFocus);
        QFETCH(bool, typeInto);
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {group}));
        if (selectFirst)
            select(w.ltvData, {0}, 0);
        else
            w.ltvData->clearSelection();
        if (treeFocus)
            w.tevGroups->setFocus();
        else
            w.ltvData->setFocus();
        // The main menu and the popup have separate actions but must follow the same rules, so
        // both go through the same checks.
        for (QMenu *menu : {w.mitData, w.pomData}) {
            const bool main = menu == w.mitData;
            QAction *edit = main ? w.mitEditData : w.pitEditData;
            // Start from the opposite state, so that the opening visibly sets it.
            edit->setEnabled(!editDelete);
            QAction *typeItem = main ? w.mitTypeIntoPrevious : w.pitTypeIntoPrevious;
            typeItem->setEnabled(!typeInto);
            menu->popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QCOMPARE(edit->isEnabled(), editDelete);
            QCOMPARE((main ? w.mitDeleteData : w.pitDeleteData)->isEnabled(), editDelete);
            QCOMPARE((main ? w.mitSelectAllData : w.pitSelectAllData)->isEnabled(), selectAllItem);
            // New Data needs neither a selection nor items and stays enabled in every case.
            QVERIFY((main ? w.mitNewData : w.pitNewData)->isEnabled());
            QCOMPARE(typeItem->isEnabled(), typeInto);
            menu->close();
        }
    }

    // The offscreen display names no active window: nothing is typed, and the status bar says why.
    void typeIntoPreviousWindowWithoutXSaysItCannot()
    {
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        select(w.ltvData, {0, 2}, 0);
        w.ltvData->setFocus();
        QVERIFY(choose(w.mitTypeIntoPrevious));
        QCOMPARE(w.stbManager->panelText(0), FillingTexts::cannotActivate());
        QVERIFY(!frm.fillingJob()->isRunning());
        // An empty log means that not even a click was sent before the attempt was given up.
        QCOMPARE(m_fixture->recording->log, QStringList());
    }

    // Follows two kinds of control through the same changes: the buttons react at once to the
    // selection and the number of items, the menu items when their menu opens.
    void buttonsFollowTheList()
    {
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        QVERIFY(!w.tbbEditData->isEnabled());
        QVERIFY(!w.tbbDeleteData->isEnabled());
        select(w.ltvData, {1}, 1);
        QVERIFY(w.tbbEditData->isEnabled());
        QVERIFY(w.tbbDeleteData->isEnabled());
        // The menu items follow only when their menu opens.
        QVERIFY(openMenu(w.mitData));
        w.mitData->close();
        w.ltvData->clearSelection();
        QVERIFY(!w.tbbEditData->isEnabled());
        // Still enabled with nothing selected, because the menu hasn't been opened since the
        // selection was cleared.
        QVERIFY(w.mitEditData->isEnabled());
        w.mitConfirmDelete->setChecked(false);
        // Empties the list through the commands themselves: the menu item's old state must not
        // stop the deletion once everything is selected. Select All then goes off and returns with
        // the first new item.
        QVERIFY(choose(w.mitSelectAllData));
        QVERIFY(choose(w.mitDeleteData));
        QCOMPARE(w.ltvData->count(), 0);
        QVERIFY(!w.tbbSelectAllData->isEnabled());
        QVERIFY(choose(w.mitNewData));
        QVERIFY(w.tbbSelectAllData->isEnabled());
    }

    // Leaves the menu items in an outdated state, first enabled and then disabled, and checks that
    // the keys go by the present selection both times.
    void shortcutsRunTheMenuEnablingFirst()
    {
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        w.ltvData->setFocus();
        // An earlier opening left Edit Data enabled; with nothing selected now, F2 does nothing.
        select(w.ltvData, {0}, 0);
        QVERIFY(openMenu(w.mitData));
        w.mitData->close();
        w.ltvData->setFocus();
        w.ltvData->clearSelection();
        QTest::keyClick(&frm, Qt::Key_F2);
        QVERIFY(!w.ltvData->isEditing());
        // With the question turned off, a wrong deletion would show at once in the number of
        // items.
        w.mitConfirmDelete->setChecked(false);
        QTest::keyClick(&frm, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w.ltvData->count(), 3);
        // With a selection they act, also when the menu item was left disabled.
        QVERIFY(openMenu(w.mitData));
        w.mitData->close();
        w.ltvData->setFocus();
        // Confirms the starting point: the menu was opened with no selection, so Edit Data is off
        // when F2 is pressed below.
        QVERIFY(!w.mitEditData->isEnabled());
        select(w.ltvData, {2}, 2);
        QTest::keyClick(&frm, Qt::Key_F2);
        QVERIFY(w.ltvData->isEditing());
        // Escape closes the editor and keeps the item C, which the next key then deletes as the
        // selected row.
        QVERIFY(answerEditor(w.ltvData, "c", Qt::Key_Escape));
        QTest::keyClick(&frm, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(frm.DataItems(), (QStringList{"A", "B"}));
        // Ctrl+Ins always adds.
        w.ltvData->clearSelection();
        QTest::keyClick(&frm, Qt::Key_Insert, Qt::ControlModifier);
        // A, B and the new item.
        QCOMPARE(w.ltvData->count(), 3);
        QVERIFY(w.ltvData->isEditing());
    }

    // Ctrl+Ins typed into an open editor: the edit is confirmed, then the new item
    // is added and edited in its turn.
    void ctrlInsertWhileEditing_data()
    {
        // Holds the object name of the command that opens the editor.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("an item being edited") << "mitEditData" << QStringList{"A", "typed", "C", "<New Data>"};
        QTest::newRow("a new item being edited")
            << "mitNewData" << QStringList{"A", "B", "C", "typed", "<New Data>"};
    }
    void ctrlInsertWhileEditing()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, items);
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        select(w.ltvData, {1}, 1);
        QVERIFY(choose(frm.findChild<QAction *>(edit)));
        QLineEdit *editor = openEditor(w.ltvData);
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("typed"));
        // Sent to the editor rather than the window, since the editor has the focus and could
        // swallow the key.
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ControlModifier);
        // Lets work that the key left in the event queue finish before the list is compared.
        QCoreApplication::processEvents();
        QCOMPARE(frm.DataItems(), items);
        QVERIFY(w.ltvData->isEditing());
        // The new item is the last: row 3 after editing B, row 4 after a new item typed before it.
        QCOMPARE(w.ltvData->currentItem(), w.ltvData->item(items.size() - 1));
        QVERIFY(answerEditor(w.ltvData, "new"));
        QCOMPARE(w.ltvData->item(items.size() - 1)->text(), QStringLiteral("new"));
    }

    // Changes the list's width in four ways, by the window, the splitter, docking a toolbar at the
    // left and floating another, and expects the row to follow each time.
    void columnSpansTheList()
    {
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        // Empty once the row is as wide as the list, else the two widths.
        const auto mismatch = [&] {
            const auto row = [&] { return w.ltvData->visualItemRect(w.ltvData->item(0)).width(); };
            const auto list = [&] { return w.ltvData->viewport()->width(); };
            // Layout may take several passes of the event loop, so the widths are polled for up to
            // five seconds.
            if (QTest::qWaitFor([&] { return row() == list(); }, 5000))
                return QString();
            // Returning both widths as text puts them into the failure message, where a plain true
            // or false would tell nothing.
            return QStringLiteral("row %1, list %2").arg(row()).arg(list());
        };
        QCOMPARE(mismatch(), QString());
        frm.resize(800, 500);
        QCOMPARE(mismatch(), QString());
        w.splGroupsData->setSizes({300, 300});
        QCOMPARE(mismatch(), QString());
        w.tbrOptions->dockTo(w.dckListViewLeft, 1);
        QCOMPARE(mismatch(), QString());
        w.tbrEditData->floatAt(QPoint(10, 10));
        QCOMPARE(mismatch(), QString());
    }

    // Every row is one line high and no wider than the list, whatever the items
    // and wherever in the group the odd one stands.
    void rowsAreOneLineHigh_data()
    {
        QTest::addColumn<QStringList>("items");
        const QString letter = QStringLiteral("Dear Sir,\r\nthank you.\r\nYours");
        const QString wide = QStringLiteral("wide ").repeated(421); // 2,105 characters
        QTest::newRow("lines first") << QStringList{letter, "A"};
        QTest::newRow("lines alone") << QStringList{letter};
        QTest::newRow("lines last") << QStringList{"A", "B", letter};
        QTest::newRow("wide first") << QStringList{wide, "A"};
        QTest::newRow("wide alone") << QStringList{wide};
        QTest::newRow("wide last") << QStringList{"A", "B", wide};
        QTest::newRow("wide and lines") << QStringList{"A", wide + "\n" + wide};
        // 1 << 20 is 1,048,576 characters in a single line, so the width of the text must not
        // reach the layout.
        QTest::newRow("a megabyte") << QStringList{"A", QString(1 << 20, u'x')};
    }
    void rowsAreOneLineHigh()
    {
        QFETCH(QStringList, items);
        writeGroup({"Odd"}, items);
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        // The height of the plain item A in Letters is the measure for the odd rows. It is itself
        // checked to be less than two lines of the font, or a list with tall rows throughout would
        // pass.
        const int oneLine = w.ltvData->visualItemRect(w.ltvData->item(0)).height();
        QVERIFY(oneLine > 0);
        QVERIFY(oneLine < 2 * w.ltvData->fontMetrics().height());
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Odd"}));
        // The list shows shortened rows but must still hold the items whole.
        QCOMPARE(frm.DataItems(), items);
        for (int row = 0; row < w.ltvData->count(); ++row) {
            const QRect rect = w.ltvData->visualItemRect(w.ltvData->item(row));
            QCOMPARE(rect.height(), oneLine);
            QCOMPARE(rect.width(), w.ltvData->viewport()->width());
        }
        // A maximum of 0 means there is nothing to scroll to sideways.
        QCOMPARE(w.ltvData->horizontalScrollBar()->maximum(), 0);
    }

    // A row shows an item's first line, and a mark when more lines follow; what
    // one line can't hold the style elides.
    void rowShowsTheFirstLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString more = QStringLiteral(" \u2026");
        QTest::newRow("one line") << "Jane Doe" << "Jane Doe";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("CR LF") << "Dear Sir,\r\nthank you." << "Dear Sir," + more;
        QTest::newRow("LF") << "Dear Sir,\nthank you." << "Dear Sir," + more;
        QTest::newRow("lone CR") << "Dear Sir,\rthank you." << "Dear Sir," + more;
        QTest::newRow("line separator") << "Dear Sir,\u2028thank you." << "Dear Sir," + more;
        // A break at the very end counts as a further line, although that line is empty.
        QTest::newRow("break at the end") << "Dear Sir,\n" << "Dear Sir," + more;
        // The first line is empty, so only the mark remains.
        QTest::newRow("break first") << "\nthank you." << more;
        QTest::newRow("tab kept") << "a\tb" << "a\tb";
        // Cut after 1,000 of its 5,000 characters and marked, though it has no break.
        QTest::newRow("a long line") << QString(5000, u'x') << QString(1000, u'x') + more;
    }
    void rowShowsTheFirstLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // Static, so no window is opened for these cases.
        QCOMPARE(TDataList::rowText(text), shown);
    }

    void largeGroupLoadsScrollsAndSaves()
    {
        QStringList many;
        for (int i = 0; i < 10000; ++i)
            many << QStringLiteral("item %1").arg(i);
        writeGroup({"Big"}, many);
        TfrmMain &frm = window();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Big"}));
        QCOMPARE(w.ltvData->count(), 10000);
        w.ltvData->scrollToBottom();
        QCOMPARE(w.ltvData->verticalScrollBar()->value(), w.ltvData->verticalScrollBar()->maximum());
        // A change in the last row proves that the save wrote the list as it stood, and that
        // loading and saving reached the end.
        w.ltvData->item(9999)->setText(QStringLiteral("last"));
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Other"}));
        const QStringList stored = storedItems({"Big"});
        QCOMPARE(stored.size(), 10000);
        QCOMPARE(stored.last(), QStringLiteral("last"));
        // An unchanged item from the middle shows that order and content survived.
        QCOMPARE(stored.at(5000), QStringLiteral("item 5000"));
    }

private:
    // The window on the group Letters.
    TfrmMain &window()
    {
        // Groups a test adds have to be written before this call, as the window loads the store
        // when it opens. Selecting Letters gives the tests the same list of A, B and C.
        TfrmMain &w = m_fixture->window();
        w.ui().tevGroups->setCurrentItem(findNode(w.ui().tevGroups, {"Letters"}));
        return w;
    }

    std::optional<TWindowFixture> m_fixture;
};

QTEST_MAIN(TstDataCommands)
#include "tst_data_commands.moc"
