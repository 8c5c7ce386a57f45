/*
 * Calls the main window's two drop handlers directly, without a pointer: tevGroupsDragDrop moves
 * the selected items into another group, and ltvDataEndDrag types them at a screen point. Tests
 * start from a fresh store in which Letters, holding A to D, is the group shown, and compare the
 * list, the store, the recorded input and the recorded dialogs with what a drop should leave. A
 * move can be checked as soon as the handler returns. A delivery runs on as a job, so its finished
 * signal has to be awaited before the recording is read.
 */
#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

#include "data_list.h"
#include "dockable_toolbar.h"
#include "groups_tree.h"
#include "main_window.h"
#include "raw_store.h"
#include "registry.h"
#include "status_bar.h"
#include "selection_shapes.h"
#include "signal_wait.h"
#include "window_fixture.h"

using namespace GroupStore;
using namespace SelectionShapes;

namespace {

// Selects exactly these rows, in the order given, so a test can pick a later row before an earlier
// one. The rows must exist, because the item found is used without a check.
void selectRows(QListWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    for (int row : rows)
        list->item(row)->setSelected(true);
}

// Reads the group's values straight from the store as name=data, so a test sees the numbering as
// well as the items. A group whose key does not open gives an empty list, just as an empty group
// does.
QStringList storedValues(const GroupPath &node)
{
    QStringList values;
    TRegistry reg;
    if (reg.OpenKey(groupKeyPath(node), false))
        for (const RegValue &v : reg.getValues())
            values << v.name + QLatin1Char('=') + QString::fromUtf8(v.data);
    return values;
}

} // namespace

// Qt Test runs init before and cleanup after each test function, and once per row where a _data
// function supplies rows, so no test sees what another one moved.
class TstDragAndDrop : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        // The groups are written before the window is asked for, since Letters is looked up in its
        // tree straight afterwards.
        writeGroup({"Letters"}, {"A", "B", "C", "D"});
        writeGroup({"Target"}, {"x", "y"});
        writeGroup({"Recycle Bin"}, {});
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Exposed);
        // With Letters current, rows 0 to 3 of the list are A, B, C and D, which is what the row
        // numbers in the tests refer to.
        w.ui().tevGroups->setCurrentItem(findNode(w.ui().tevGroups, {"Letters"}));
    }
    void cleanup() { m_fixture.reset(); }

    void moveToAnotherGroup_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("left");
        // All values of the target after the move, those it held before included. New items are
        // numbered on from these: after x and y, the first to arrive is Data2.
        QTest::addColumn<QStringList>("arrived");
        QTest::newRow("in their order") << QList<int>{0, 1, 2} << "Target" << QStringList{"D"}
                                        << QStringList{"Data0=x", "Data1=y", "Data2=A", "Data3=B", "Data4=C"};
        // Rows 1 and 3 are B and D. They arrive side by side as Data2 and Data3, and the gap
        // between them stays behind as C.
        QTest::newRow("unselected keep their places") << QList<int>{1, 3} << "Target" << QStringList{"A", "C"}
                                                      << QStringList{"Data0=x", "Data1=y", "Data2=B", "Data3=D"};
        // The bin starts empty, so numbering begins at Data0.
        QTest::newRow("into the Recycle Bin") << QList<int>{2} << "Recycle Bin" << QStringList{"A", "B", "D"}
                                              << QStringList{"Data0=C"};
        // Source and target are the same group here: nothing may be lost, doubled or moved to the
        // end.
        QTest::newRow("onto the group shown") << QList<int>{0} << "Letters" << QStringList{"A", "B", "C", "D"}
                                              << QStringList{"Data0=A", "Data1=B", "Data2=C", "Data3=D"};
    }
    void moveToAnotherGroup()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QString, target);
        QFETCH(QStringList, left);
        QFETCH(QStringList, arrived);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        selectRows(w.ltvData, selected);
        frm.tevGroupsDragDrop(findNode(w.tevGroups, {target}));
        QCOMPARE(frm.DataItems(), left);
        QCOMPARE(storedValues({target}), arrived);
        // The group shown is written back only when it is next saved.
        QCOMPARE(storedItems({"Letters"}).size(), 4);
        QCOMPARE(w.tevGroups->currentItem()->text(0), QStringLiteral("Letters"));
        // Refreshing saves the list first. Until then a moved item is stored in both groups;
        // afterwards Letters holds only what the list still shows.
        QVERIFY(choose(w.mitRefreshGroup));
        QCOMPARE(storedItems({"Letters"}), left);
    }

    // A refused item ends the move: those before it in the list went, it and those
    // after it stay, whatever runs the selection makes.
    void moveManyItems_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("refused");
        // Each shape runs twice: -1 refuses nothing, and 25 is the zero-based place of the refused
        // item among those moved. The suffix keeps the two row names apart.
        for (int refused : {-1, 25}) {
            const QByteArray suffix = refused < 0 ? QByteArray() : QByteArray(", the 26th refused");
            addSelectionShapes([&](const char *name, const QList<int> &rows) -> QTestData & {
                return QTest::newRow((QByteArray(name) + suffix).constData()) << rows << refused;
            });
        }
    }
    void moveManyItems()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, refused);
        const QStringList items = manyItems();
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        // Leaving a group saves it, so Letters is rewritten while another is shown.
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Recycle Bin"}));
        writeGroup({"Letters"}, items);
        // Coming back to Letters loads the rewritten items; the comparison below makes sure of it
        // before anything is moved.
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Letters"}));
        QCOMPARE(frm.DataItems(), items);
        // Target holds two items, so its 26th arrival is written as Data27.
        if (refused >= 0) {
            TRawStore raw;
            // The number to refuse is 25 + 2 = 27, as x and y already hold Data0 and Data1.
            QVERIFY(raw.failWritesOf(QByteArray("Data" + QByteArray::number(refused + 2)).constData()));
        }
        selectRows(w.ltvData, selected);
        frm.tevGroupsDragDrop(findNode(w.tevGroups, {"Target"}));
        // Moved from the first selected to the last, up to the refused one.
        QList<int> moved;
        // With 25 refused, the first 25 selected rows move; a selection of 25 or fewer never
        // reaches the refusal and moves whole. The rows have to be in ascending order for this to
        // match the walk down the list.
        for (qsizetype i = 0; i < selected.size() && (refused < 0 || moved.size() < refused); ++i)
            moved << selected.at(i);
        QStringList arrived{"Data0=x", "Data1=y"};
        // The length so far is the next free number: it is 2 at the start, so the first moved item
        // is expected as Data2.
        for (int row : moved)
            arrived << QStringLiteral("Data%1=%2").arg(arrived.size()).arg(items.at(row));
        const QStringList left = withoutRows(items, moved);
        QCOMPARE(frm.DataItems(), left);
        // The store lists the names in text order (Data10 before Data2).
        QStringList stored = storedValues({"Target"});
        // Sorting loses no check, since each text holds both the number and the item that belongs
        // to it.
        std::sort(stored.begin(), stored.end());
        std::sort(arrived.begin(), arrived.end());
        QCOMPARE(stored, arrived);
        // One error for the whole move, not one for each item left behind, and none if the
        // selection was too short to reach the refused write.
        QCOMPARE(m_fixture->dialogs.errors.size(), refused >= 0 && selected.size() > refused ? 1 : 0);
        QCOMPARE(w.tbbSelectAllData->isEnabled(), !left.isEmpty());
        // Those not moved stay selected.
        QCOMPARE(w.ltvData->selectedItems().size(), selected.size() - moved.size());
        // Deleting needs a selection, so the button stays enabled only while some selected items
        // were not moved.
        QCOMPARE(w.tbbDeleteData->isEnabled(), selected.size() > moved.size());
        // The refusal would also stop Letters being saved.
        QVERIFY(TRawStore().exec("DROP TRIGGER IF EXISTS fail_write"));
        QVERIFY(choose(w.mitRefreshGroup));
        QCOMPARE(storedItems({"Letters"}), left);
    }

    void movingEverythingEmptiesTheGroup()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        selectRows(w.ltvData, {0, 1, 2, 3});
        frm.tevGroupsDragDrop(findNode(w.tevGroups, {"Target"}));
        QCOMPARE(w.ltvData->count(), 0);
        QVERIFY(!w.tbbSelectAllData->isEnabled());
        // Saving the empty list has to remove the four old values, or the moved items would come
        // back the next time the group is read.
        QVERIFY(choose(w.mitRefreshGroup));
        QVERIFY(storedValues({"Letters"}).isEmpty());
    }

    void noTargetMovesNothing()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        selectRows(w.ltvData, {0});
        // Null stands for a drop that hits no group.
        frm.tevGroupsDragDrop(nullptr);
        QCOMPARE(w.ltvData->count(), 4);
    }

    void groupWithoutKeyKeepsTheItems()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        // This node exists in the tree alone and has no key in the store, so there is nowhere to
        // write the items. The tree owns it and deletes it.
        auto *unsaved = new QTreeWidgetItem(w.tevGroups, {QStringLiteral("Unsaved")});
        SetNodeImage(unsaved, 0);
        selectRows(w.ltvData, {0, 1});
        frm.tevGroupsDragDrop(unsaved);
        QCOMPARE(w.ltvData->count(), 4);
        // Unlike a refused write, a missing key raises no error message.
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
    }

    void storeErrorStopsTheWalk()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        {
            TRawStore raw;
            // A takes Data2, so this refuses B, the second of the four.
            QVERIFY(raw.failWritesOf("Data3"));
        }
        selectRows(w.ltvData, {0, 1, 2, 3});
        frm.tevGroupsDragDrop(findNode(w.tevGroups, {"Target"}));
        // A went in as Data2; B failed: B and all after it stay.
        QCOMPARE(frm.DataItems(), (QStringList{"B", "C", "D"}));
        QCOMPARE(storedValues({"Target"}), (QStringList{"Data0=x", "Data1=y", "Data2=A"}));
        // A single message shows that C and D were not tried after B had failed.
        QCOMPARE(m_fixture->dialogs.errors, QStringList{"Failed to set data for 'Data3'"});
    }

    void deliveryOrder_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("fromTree");
        // The recorded input in order: the click at the drop point, the items with a separator
        // between them but none after the last, then the finish.
        QTest::addColumn<QStringList>("typed");
        const QString click = QStringLiteral("click 900,700");
        QTest::newRow("three items with Tab")
            << "mitSeparatorTab" << QList<int>{0, 1, 2} << false
            << QStringList{click, "text A", "key Tab", "text B", "key Tab", "text C", "finish"};
        // The order of selecting does not count; the items are typed in list order.
        QTest::newRow("selected C then A, typed A then C")
            << "mitSeparatorReturn" << QList<int>{2, 0} << false << QStringList{click, "text A", "key Return", "text C", "finish"};
        QTest::newRow("one item") << "mitSeparatorTab" << QList<int>{3} << false << QStringList{click, "text D", "finish"};
        // Only B is selected at first, yet dragging the group types all four items.
        QTest::newRow("a dragged group")
            << "mitSeparatorSpace" << QList<int>{1} << true
            << QStringList{click, "text A", "key Space", "text B", "key Space", "text C", "key Space", "text D", "finish"};
        // A custom separator is recorded as text, while Tab, Return and Space are recorded as
        // keys.
        QTest::newRow("custom character")
            << "mitSeparatorCustom" << QList<int>{0, 1} << false << QStringList{click, "text A", "text ;", "text B", "finish"};
    }
    void deliveryOrder()
    {
        QFETCH(QString, separator);
        QFETCH(QList<int>, selected);
        QFETCH(bool, fromTree);
        QFETCH(QStringList, typed);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        frm.findChild<QAction *>(separator)->trigger();
        selectRows(w.ltvData, selected);
        // For a dragged group, Select All widens the one selected row to the whole list before the
        // drop.
        if (fromTree)
            QVERIFY(choose(w.mitSelectAllData));
        // Both spies are set up before the drop, as the job may report its first status as soon as
        // it starts.
        QSignalSpy finished(frm.fillingJob(), &FillingJob::finished);
        QSignalSpy status(frm.fillingJob(), &FillingJob::statusChanged);
        frm.ltvDataEndDrag(fromTree ? static_cast<QWidget *>(w.tevGroups) : w.ltvData, QPoint(900, 700));
        QVERIFY(waitForSignals(finished, 1, 10000));
        QCOMPARE(m_fixture->recording->log, typed);
        QCOMPARE(status.first().first().toString(), QStringLiteral("Initializing..."));
        // Entry 1 is the first text typed. Without the five characters of "text " it is the bare
        // item, so "text A" gives: Sending "A" to window.
        QCOMPARE(status.at(1).first().toString(), QStringLiteral("Sending \"%1\" to window.").arg(typed.at(1).mid(5)));
        // The last status is empty, which clears panel 0 of the status bar again.
        QCOMPARE(status.last().first().toString(), QString());
        QCOMPARE(w.stbManager->panelText(0), QString());
    }

    void emptyGroupStillClicks()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Recycle Bin"}));
        QSignalSpy finished(frm.fillingJob(), &FillingJob::finished);
        frm.ltvDataEndDrag(w.tevGroups, QPoint(900, 700));
        QVERIFY(waitForSignals(finished, 1, 10000));
        // With no items there is still a click at the drop point, followed by the finish, and no
        // separator.
        QCOMPARE(m_fixture->recording->log, (QStringList{"click 900,700", "finish"}));
    }

    void dropOnTheOwnViewsTypesNothing()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        selectRows(w.ltvData, {0});
        QSignalSpy finished(frm.fillingJob(), &FillingJob::finished);
        for (QWidget *view : {static_cast<QWidget *>(w.tevGroups), static_cast<QWidget *>(w.ltvData)}) {
            const QPoint at = view->mapToGlobal(view->rect().center());
            // Makes sure the point really lies on this window; otherwise the drop would not test
            // the program's own views.
            QCOMPARE(QApplication::widgetAt(at)->window(), &frm);
            frm.ltvDataEndDrag(w.ltvData, at);
        }
        // A drag cancelled by Escape types nowhere, not even over a target.
        const QPoint bar = w.stbManager->mapToGlobal(QPoint(30, 5));
        // The last argument marks the drag as cancelled.
        frm.ltvDataEndDrag(w.ltvData, bar, true);
        QVERIFY(!frm.fillingJob()->isRunning());
        // Time for the recording backend to note a click or a key, had a delivery started: none may.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QVERIFY(m_fixture->recording->log.isEmpty());
        QVERIFY(!frm.Dragging());
        QCOMPARE(w.stbManager->panelText(0), FillingTexts::dragCancelled());
        QCOMPARE(w.stbManager->panelText(2), QString());
    }

    // Every other part of the program's own windows takes no typing either: letters
    // typed into the menu bar would run its commands.
    void dropOnTheOwnWindowsOtherPartsTypesNothing_data()
    {
        // An object name to look up in the window, except "floating", which stands for the toolbar
        // taken out of its dock.
        QTest::addColumn<QString>("part");
        QTest::newRow("menu bar") << "mnmMain";
        QTest::newRow("status bar") << "stbManager";
        QTest::newRow("pin button in the status bar") << "tbbStayOnTop";
        QTest::newRow("Options toolbar") << "tbrOptions";
        QTest::newRow("groups caption") << "pnlGroupsView";
        QTest::newRow("floating Data toolbar") << "floating";
    }
    void dropOnTheOwnWindowsOtherPartsTypesNothing()
    {
        QFETCH(QString, part);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        selectRows(w.ltvData, {0});
        QWidget *target = nullptr;
        if (part == QLatin1String("floating")) {
            // Floated beyond the window's top right corner, the toolbar has a frame of its own, so
            // the drop lands outside the main window yet still on the program.
            w.tbrEditData->floatAt(frm.frameGeometry().topRight() + QPoint(40, 40));
            target = w.tbrEditData->floatingFrame();
            QVERIFY(QTest::qWaitForWindowExposed(target));
        } else {
            target = frm.findChild<QWidget *>(part);
        }
        QVERIFY(target && target->isVisible());
        const QPoint at = target->mapToGlobal(QPoint(target->width() / 4, target->height() / 2));
        QVERIFY(QApplication::widgetAt(at));
        QSignalSpy finished(frm.fillingJob(), &FillingJob::finished);
        frm.ltvDataEndDrag(w.ltvData, at);
        QVERIFY(!frm.fillingJob()->isRunning());
        // Time for the recording backend to note a click or a key, had a delivery started: none may.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QVERIFY(m_fixture->recording->log.isEmpty());
        QVERIFY(!frm.Dragging());
        QCOMPARE(w.stbManager->panelText(0), QStringLiteral("Dropped on the program's own window; nothing was typed."));
        QCOMPARE(w.stbManager->panelText(2), QString());
        // Off the program's windows the next drop types again.
        frm.ltvDataEndDrag(w.ltvData, QPoint(1200, 900));
        QVERIFY(waitForSignals(finished, 1, 10000));
        // Entry 0 is the click. value(1) gives an empty text if the log is too short, so the
        // comparison fails instead of reading past the end.
        QCOMPARE(m_fixture->recording->log.value(1), QStringLiteral("text A"));
    }

    void noWindowUnderThePointer()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        // The backend now finds no window at the point. The job still ends with finished, but
        // shows a message and records nothing, not even the click.
        m_fixture->recording->target = TargetKind::None;
        selectRows(w.ltvData, {0});
        QSignalSpy finished(frm.fillingJob(), &FillingJob::finished);
        frm.ltvDataEndDrag(w.ltvData, QPoint(900, 700));
        QVERIFY(waitForSignals(finished, 1, 10000));
        QCOMPARE(m_fixture->dialogs.messages, QStringList{"Failed to get handle of window."});
        QVERIFY(m_fixture->recording->log.isEmpty());
    }

private:
    // Filled by init and emptied by cleanup, so it holds a value only while a test runs.
    std::optional<TWindowFixture> m_fixture;
};

QTEST_MAIN(TstDragAndDrop)
#include "tst_drag_and_drop.moc"
