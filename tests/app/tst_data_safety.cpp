/*
 * Runs the main window against stores that are partly unreadable, refuse writes or are changed
 * from outside, and checks that no stored item is lost without the user's consent. The window
 * tests follow one order: fill the store, make the window with the fixture's window(), act on its
 * lists and menus, then compare what is stored with what was expected. The fixture's dialogs
 * object links a test to the boxes: answerYes is set before an action, and the questions and
 * errors it gathered are read after it. Outside changes come from the import tool in its own
 * process, and the signal test starts the whole program as a child.
 */
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

#include <sqlite3.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "damaged_store.h"
#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "raw_store.h"
#include "../store/reg_file_samples.h"
#include "status_bar.h"
#include "window_fixture.h"

using namespace GroupStore;

namespace {

// Group names are appended to GroupsRoot with no separator between them, here and in the tests
// below.
const QString kGroup = GroupsRoot + QStringLiteral("G");
// A DWORD where the second item should be: the load stops there.
const QStringList kDwordGroup{"Data0=a", "Data1#", "Data2=c", "Data3=d"};

// Makes one row both current and selected. NoUpdate keeps the move of the current row from
// touching the selection, so the last line alone decides what is selected. The row must exist, as
// its item is used at once.
void select(QListWidget *list, int row)
{
    list->clearSelection();
    list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    list->item(row)->setSelected(true);
}

// Text of the first status bar panel, where the window reports that a group is read-only or that a
// move was refused.
QString panel0(const TfrmMain &window)
{
    return window.ui().stbManager->panelText(0);
}

// `vellora-reg import` of a .reg body, as a user runs it beside the window.
void importWithTheTool(const QString &body)
{
    // The "-" stands where a file name would, and the body goes to the tool's standard input;
    // closing the write channel marks its end. A failed check in this helper returns from the
    // helper only, so the calling test runs on but is still counted as failed.
    QProcess tool;
    tool.start(QStringLiteral(VELLORA_REG_PATH), {QStringLiteral("import"), QStringLiteral("-")});
    QVERIFY(tool.waitForStarted());
    tool.write(RegFileSamples::reg5(body));
    tool.closeWriteChannel();
    // Waiting for the end, and for exit code 0, means the import is finished before the caller
    // looks at the store or the window again.
    QVERIFY(tool.waitForFinished(20000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
}

// The tool writes G's three items over the window's two.
void importTheirs()
{
    // Three items against the window's two, none of them equal, so a comparison shows at once
    // whose list was kept.
    importWithTheTool(QStringLiteral("[HKEY_CURRENT_USER\\Software\\Halvernsoft\\Vellora Manager\\Groups\\G]\n"
                                     "\"Data0\"=\"x\"\n\"Data1\"=\"y\"\n\"Data2\"=\"z\"\n"));
}

// Must list the same values as importTheirs() writes, in the order of their numbers.
const QStringList kTheirs{"x", "y", "z"};

} // namespace

// What the window does when the store does not hold what it expects: a group that
// did not load whole, a store that can't be written, another program's changes.
class TstDataSafety : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() around every data row, so each row has its own fixture,
    // window and record of dialogs.
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    // Two faults times four ways of leaving or reloading the group make eight rows, named like
    // "damaged page, refresh".
    void partialGroupIsNeverRewritten_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("way");
        for (const char *fault : {"DWORD Data1", "damaged page"})
            for (const char *way : {"close", "group switch", "refresh", "end of program"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(fault, way))) << fault << way;
    }
    // A DWORD Data1 used to end in a close that kept Data0 and dropped Data2 and
    // Data3; a damaged page made every close fail with the same box.
    void partialGroupIsNeverRewritten()
    {
        QFETCH(QString, fault);
        QFETCH(QString, way);
        const bool damaged = fault == QLatin1String("damaged page");
        // The store is filled before window() is first called, because the window loads its first
        // group as it comes up.
        TWindowFixture::emptyStore();
        writeGroup({"Other"}, {"o"});
        QStringList before;
        QByteArray file;
        // The two faults need different proof. Values on a damaged page can't be read back, so
        // that case compares the bytes of the whole file; the DWORD case compares the entries of
        // the group.
        if (damaged) {
            // The first group fills most pages, so the middle one is among its values.
            DamagedStore::writeManyPages(GroupsRoot + QStringLiteral("Big"), 1, 1600);
            QVERIFY(!StoreFixture::keyExists(kGroup));
            DamagedStore::damageMiddlePage();
            // Taken after the damage and before the window opens the store, so a later difference
            // can only come from the window.
            file = DamagedStore::fileBytes();
        } else {
            StoreFixture::writeKey(kGroup, kDwordGroup);
            before = StoreFixture::valueEntries(kGroup);
        }
        TfrmMain &window = m_fixture->window();
        const QString name = damaged ? QStringLiteral("Big0") : QStringLiteral("G");
        // The faulty group has to be the one shown at start. "Big0" and "G" both come before
        // "Other" in the tree, although "Other" was written first.
        QCOMPARE(window.ui().tevGroups->currentItem()->text(0), name);
        // The load's message stays as it was.
        QCOMPARE(m_fixture->dialogs.errors.size(), 1);
        // Kept because the status bar must quote the same text. For the DWORD case the panel
        // begins: "G" is read-only (Invalid data type for 'Data1'): it did not load whole.
        const QString error = m_fixture->dialogs.errors.first();
        if (damaged)
            QVERIFY2(error.contains(StoreDatabase::defaultPath()) && error.contains("the file is damaged"),
                     qPrintable(error));
        else
            QCOMPARE(error, QStringLiteral("Invalid data type for 'Data1'"));
        QVERIFY2(panel0(window).startsWith(QStringLiteral("\"%1\" is read-only (%2): it did not load whole.")
                                               .arg(name, error)),
                 qPrintable(panel0(window)));
        // The read-only state has to reach the items as well: without ItemIsEditable the list view
        // opens no editor on them.
        for (int i = 0; i < window.ui().ltvData->count(); ++i)
            QVERIFY(!(window.ui().ltvData->item(i)->flags() & Qt::ItemIsEditable));

        // From here each way gives the window an occasion to save the group it shows, and none of
        // them may use it.
        QTreeWidgetItem *other = findNode(window.ui().tevGroups, {"Other"});
        if (way == QLatin1String("close")) {
            QVERIFY(window.close());
        } else if (way == QLatin1String("group switch")) {
            window.ui().tevGroups->setCurrentItem(other);
            QCOMPARE(window.ui().tevGroups->currentItem(), other);
        } else if (way == QLatin1String("refresh")) {
            // Refresh loads the group again. The fault is still in the store, so the new load must
            // end read-only too.
            QVERIFY(choose(window.ui().mitRefreshGroup));
            QVERIFY(panel0(window).contains(QStringLiteral("is read-only")));
        } else {
            window.EndProgram();
        }
        // The window goes before the comparison, so that anything it writes on its way out is
        // caught as well.
        m_fixture->closeWindow();
        if (damaged) {
            // With every connection of this process closed, SQLite has nothing left to write, and
            // the bytes read are the final ones.
            StoreDatabase::closeAll();
            QCOMPARE(DamagedStore::fileBytes(), file);
        } else {
            QCOMPARE(StoreFixture::valueEntries(kGroup), before);
        }
        // Nothing was edited, so there is nothing to ask about, whichever way was taken.
        QVERIFY(m_fixture->dialogs.questions.isEmpty());
    }

    // Five commands, each answered with no and with yes, make ten rows. "edit" is the answer given
    // to the question; "stored" and "otherStored" are the entries of "G" and "Other" after the
    // close.
    void editingAPartialGroupAsksFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("otherStored");
        const QStringList untouched = kDwordGroup;
        for (const bool yes : {false, true}) {
            const char *answer = yes ? "yes" : "no";
            // Fills the first two columns and hands back the row, so that each call below only
            // adds the two expected lists.
            auto row = [&](const char *command) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(command, answer))) << command << yes;
            };
            // Yes keeps every string, drops the DWORD only, then runs the command.
            row("new") << (yes ? QStringList{"Data0=a", "Data1=c", "Data2=d", "Data3=new"} : untouched)
                       << QStringList{"Data0=o"};
            // Dropping the DWORD closes the gap: a, c, d at 0, 2, 3 become Data0=a, Data1=c,
            // Data2=d, and the edit of row 0 then turns a into A2.
            row("edit") << (yes ? QStringList{"Data0=A2", "Data1=c", "Data2=d"} : untouched) << QStringList{"Data0=o"};
            // Row 0 is a, so c and d are left and are numbered again from 0.
            row("delete") << (yes ? QStringList{"Data0=c", "Data1=d"} : untouched) << QStringList{"Data0=o"};
            // The moved a is added after Other's o and becomes its Data1. With no, both groups
            // stay as they were.
            row("move out") << (yes ? QStringList{"Data0=c", "Data1=d"} : untouched)
                            << (yes ? QStringList{"Data0=o", "Data1=a"} : QStringList{"Data0=o"});
            row("edit in place") << (yes ? QStringList{"Data0=A2", "Data1=c", "Data2=d"} : untouched)
                                 << QStringList{"Data0=o"};
        }
    }
    void editingAPartialGroupAsksFirst()
    {
        QFETCH(QString, command);
        QFETCH(bool, edit);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, otherStored);
        TWindowFixture::emptyStore();
        StoreFixture::writeKey(kGroup, kDwordGroup);
        writeGroup({"Other"}, {"o"});
        TfrmMain &window = m_fixture->window();
        const TfrmMainUi &ui = window.ui();
        // The load stopped at the DWORD, so the list shows a and an empty item; c and d are not in
        // it. The yes rows therefore also prove that the strings behind the fault are fetched
        // before anything is saved.
        QCOMPARE(window.DataItems(), (QStringList{"a", ""}));
        // Set before the command, since the question comes up while the command runs.
        m_fixture->dialogs.answerYes = edit;
        select(ui.ltvData, 0);
        if (command == QLatin1String("new")) {
            QVERIFY(choose(ui.mitNewData));
            // An editor opens only after a yes; after a no there is none to type into.
            if (edit)
                QVERIFY(answerEditor(ui.ltvData, QStringLiteral("new")));
        } else if (command == QLatin1String("edit")) {
            QVERIFY(choose(ui.mitEditData));
            if (edit)
                QVERIFY(answerEditor(ui.ltvData, QStringLiteral("A2")));
        } else if (command == QLatin1String("delete")) {
            QVERIFY(choose(ui.mitDeleteData));
        } else if (command == QLatin1String("move out")) {
            // Calls the drop handler directly with the target node. The dragged item is the one
            // selected above.
            window.tevGroupsDragDrop(findNode(ui.tevGroups, {"Other"}));
        } else {
            // A click on the selected item opens its editor only with the user's consent.
            ui.ltvData->editItem(ui.ltvData->item(0));
            // The direct request must be turned down by the list itself. The menu command that
            // follows does ask, so a yes ends just like the "edit" rows.
            QCOMPARE(ui.ltvData->isEditing(), false);
            QVERIFY(choose(ui.mitEditData));
            if (edit)
                QVERIFY(answerEditor(ui.ltvData, QStringLiteral("A2")));
        }
        QVERIFY(!m_fixture->dialogs.questions.isEmpty());
        QVERIFY2(m_fixture->dialogs.questions.first().startsWith(
                     "\"G\" did not load whole: Invalid data type for 'Data1'\n\nEdit it anyway?"),
                 qPrintable(m_fixture->dialogs.questions.first()));
        // A no must leave the window as it was: the same two items, still marked read-only.
        if (!edit) {
            QCOMPARE(window.DataItems(), (QStringList{"a", ""}));
            QVERIFY(panel0(window).contains(QStringLiteral("is read-only")));
        }
        // Closing is the last chance to save. After a no it must leave all four entries alone, the
        // DWORD included; after a yes it must leave the new list.
        QVERIFY(window.close());
        QCOMPARE(StoreFixture::valueEntries(kGroup), stored);
        QCOMPARE(StoreFixture::valueEntries(GroupsRoot + QStringLiteral("Other")), otherStored);
    }

    void movingIntoAPartialGroupIsRefused()
    {
        // "A" loads whole and is shown at start. "G" is only the target of the move and is not
        // shown, so its fault has to be noticed during the drop.
        TWindowFixture::emptyStore();
        writeGroup({"A"}, {"a1", "a2"});
        StoreFixture::writeKey(kGroup, kDwordGroup);
        TfrmMain &window = m_fixture->window();
        QCOMPARE(window.ui().tevGroups->currentItem()->text(0), QStringLiteral("A"));
        select(window.ui().ltvData, 0);
        // The item must not leave "A" when "G" can't take it, otherwise a1 would be in neither
        // group. The refusal goes to the status bar.
        window.tevGroupsDragDrop(findNode(window.ui().tevGroups, {"G"}));
        QCOMPARE(window.DataItems(), (QStringList{"a1", "a2"}));
        QCOMPARE(panel0(window), QStringLiteral("Nothing was moved: \"G\" did not load whole (Invalid data type for "
                                                "'Data1')."));
        QVERIFY(window.close());
        // Checked after the close, as a move that only looked refused could still be saved then.
        QCOMPARE(StoreFixture::valueEntries(kGroup), kDwordGroup);
        QCOMPARE(storedItems({"A"}), (QStringList{"a1", "a2"}));
    }

    void failedSaveAtCloseAsksOnce_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<QString>("error");
        // The %1 for the store's path stays open: QtTest calls this data function before init(),
        // so the test fills it in when its fixture exists. 'Data1' is the long new item, which
        // comes after b at Data0.
        const QString full = QStringLiteral("Failed to set data for 'Data1' in the store \"%1\": the disk is full");
        for (const bool quit : {true, false}) {
            const char *answer = quit ? "yes quits" : "no stays";
            QTest::newRow(qPrintable(QStringLiteral("full disk, %1").arg(answer))) << "full disk" << quit << full;
            QTest::newRow(qPrintable(QStringLiteral("damaged store, %1").arg(answer)))
                << "damaged" << quit
                << QStringLiteral("Cannot save to the store \"%1\": the file is damaged; it was left as it is");
        }
    }
    // A store that can't take the save used to refuse every close with the same box.
    void failedSaveAtCloseAsksOnce()
    {
        QFETCH(QString, fault);
        QFETCH(bool, quit);
        QFETCH(QString, error);
        TWindowFixture::emptyStore();
        writeGroup({"B"}, {"b"});
        QByteArray file;
        if (fault == QLatin1String("damaged")) {
            // The first group is damaged: its load finds that, and from then on
            // nothing is written to the file.
            DamagedStore::writeManyPages(GroupsRoot + QStringLiteral("A"), 1, 1600);
            DamagedStore::damageMiddlePage();
            // Stays empty in the full disk rows, which is how the end of the test tells the two
            // faults apart.
            file = DamagedStore::fileBytes();
        }
        TfrmMain &window = m_fixture->window();
        if (fault == QLatin1String("damaged")) {
            // The load of "A" reported its damage once. That message is cleared so that the check
            // for errors below sees only those of the close, and the test moves on to "B", which
            // loads whole.
            QCOMPARE(m_fixture->dialogs.errors.size(), 1);
            m_fixture->dialogs.errors.clear();
            window.ui().tevGroups->setCurrentItem(findNode(window.ui().tevGroups, {"B"}));
        }
        QCOMPARE(window.DataItems(), QStringList{"b"});
        select(window.ui().ltvData, 0);
        QVERIFY(choose(window.ui().mitNewData));
        // Long enough to need new pages; set, since typing it takes seconds.
        QLineEdit *editor = openEditor(window.ui().ltvData);
        QVERIFY(editor);
        editor->setText(QString(5000, QLatin1Char('n')));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(window.DataItems().size(), 2);
        if (fault != QLatin1String("damaged")) {
            // SQLite does not let max_page_count fall below the present size of the file, so
            // asking for 1 freezes it at that size and the next new page fails as on a full disk.
            // The limit belongs to one connection, so it has to be set on the one this process
            // shares with the window.
            sqlite3 *db = StoreDatabase::forCurrentUser().handle();
            QCOMPARE(sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        m_fixture->dialogs.answerYes = quit;
        // close() returns whether the window did close, so it has to match the answer: yes quits,
        // no stays.
        QCOMPARE(window.close(), quit);
        QCOMPARE(m_fixture->dialogs.questions.size(), 1);
        const QString question = m_fixture->dialogs.questions.first();
        // The question opens with the reason for the failure, then a blank line, and ends with
        // what a yes will cost.
        QVERIFY2(question.startsWith(error.arg(StoreDatabase::defaultPath()) + QStringLiteral("\n\n")),
                 qPrintable(question));
        QVERIFY(question.endsWith(QStringLiteral("Quit without saving it? Its changes will be lost.")));
        QCOMPARE(window.isVisible(), !quit);
        // Yes closes without another box; No keeps the list for another try.
        QVERIFY2(m_fixture->dialogs.errors.isEmpty(), qPrintable(m_fixture->dialogs.errors.join('|')));
        // Both b and the long new item must still be there after a no, so the user can try again.
        if (!quit)
            QCOMPARE(window.DataItems().size(), 2);
        if (!file.isEmpty()) {
            // Whatever the answer was, the damaged file must be the same byte for byte once the
            // window and the connections are gone.
            m_fixture->closeWindow();
            StoreDatabase::closeAll();
            QCOMPARE(DamagedStore::fileBytes(), file);
        }
    }

    // Once the damage is known every save is refused; leaving a group without
    // changes must still work, and one with changes says why it stays, every time.
    void damagedStoreCanStillBeBrowsed()
    {
        // "A" is the damaged group and comes first, so the window meets the damage at start; "B"
        // and "C" are whole.
        TWindowFixture::emptyStore();
        writeGroup({"B"}, {"b"});
        writeGroup({"C"}, {"c"});
        DamagedStore::writeManyPages(GroupsRoot + QStringLiteral("A"), 1, 1600);
        DamagedStore::damageMiddlePage();
        const QByteArray file = DamagedStore::fileBytes();
        TfrmMain &window = m_fixture->window();
        const TfrmMainUi &ui = window.ui();
        QCOMPARE(m_fixture->dialogs.errors.size(), 1);
        m_fixture->dialogs.errors.clear();
        // Three switches with nothing changed: each must succeed without an error. The last one
        // ends on "B", where the change below is made.
        for (const char *name : {"B", "C", "B"}) {
            ui.tevGroups->setCurrentItem(findNode(ui.tevGroups, {name}));
            QCOMPARE(ui.tevGroups->currentItem()->text(0), QLatin1String(name));
        }
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
        // Without the confirmation box the delete runs at once and leaves an unsaved, empty list
        // in "B".
        ui.mitConfirmDelete->setChecked(false);
        select(ui.ltvData, 0);
        QVERIFY(choose(ui.mitDeleteData));
        const QString refused =
            QStringLiteral("Cannot save to the store \"%1\": the file is damaged; it was left as it is")
                .arg(StoreDatabase::defaultPath());
        // Each try must fail, stay on "B" and add one more message: one copy of the text after the
        // first, two after the second. A window that reported only once would fail on the second.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            ui.tevGroups->setCurrentItem(findNode(ui.tevGroups, {"C"}));
            QCOMPARE(ui.tevGroups->currentItem()->text(0), QStringLiteral("B"));
            QCOMPARE(m_fixture->dialogs.errors, QStringList(attempt, refused));
        }
        // The refused switches have not brought b back: the user's change is still in the list.
        QCOMPARE(window.DataItems(), QStringList());
        m_fixture->closeWindow();
        StoreDatabase::closeAll();
        QCOMPARE(DamagedStore::fileBytes(), file);
    }

    // Six rows with nothing pending and eight with a pending edit. An empty "shown" means that the
    // list is not compared, since after a close or a switch "G" is no longer on view.
    void otherWritersAreNotOverwritten_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("keepMine");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("stored");
        // What is left of a, b after the pending delete of a.
        const QStringList mine{"b"};
        // With nothing pending the window follows the store and asks nothing.
        QTest::newRow("nothing pending, close") << false << "close" << false << QStringList() << kTheirs;
        QTest::newRow("nothing pending, group switch") << false << "switch" << false << QStringList() << kTheirs;
        // The window has to load x, y, z before it adds the item. Adding to its old list would
        // store a, b, new and undo the import.
        QTest::newRow("nothing pending, next change")
            << false << "new" << false << (kTheirs + QStringList{"new"}) << (kTheirs + QStringList{"new"});
        QTest::newRow("nothing pending, window activated") << false << "activate" << false << kTheirs << kTheirs;
        QTest::newRow("nothing pending, group reselected") << false << "reselect" << false << kTheirs << kTheirs;
        QTest::newRow("nothing pending, refresh") << false << "refresh" << false << kTheirs << kTheirs;
        for (const bool keep : {true, false}) {
            const char *answer = keep ? "keep mine" : "take theirs";
            auto row = [&](const char *when) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("pending edit, %1, %2").arg(when, answer)))
                    << true << when << keep;
            };
            row("close") << QStringList() << (keep ? mine : kTheirs);
            row("switch") << QStringList() << (keep ? mine : kTheirs);
            // The new item is added to whichever list was chosen: b, new for the user's own, or x,
            // y, z, new for the other program's.
            row("new") << (keep ? mine : kTheirs) + QStringList{"new"} << (keep ? mine : kTheirs) + QStringList{"new"};
            row("activate") << (keep ? mine : kTheirs) << (keep ? mine : kTheirs);
        }
    }
    // A `vellora-reg import` while the window showed the group was undone at close,
    // leaving neither the old nor the new items.
    void otherWritersAreNotOverwritten()
    {
        QFETCH(bool, pending);
        QFETCH(QString, when);
        QFETCH(bool, keepMine);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, stored);
        TWindowFixture::emptyStore();
        writeGroup({"G"}, {"a", "b"});
        writeGroup({"Other"}, {"o"});
        TfrmMain &window = m_fixture->window();
        const TfrmMainUi &ui = window.ui();
        QCOMPARE(window.DataItems(), (QStringList{"a", "b"}));
        ui.mitConfirmDelete->setChecked(false);
        if (pending) {
            // Leaves b alone in the window while the store still holds a and b, which is what
            // makes the edit pending.
            select(ui.ltvData, 0);
            QVERIFY(choose(ui.mitDeleteData));
            QCOMPARE(window.DataItems(), QStringList{"b"});
        }
        importTheirs();
        // Makes sure that the import took effect while the window was open; without it the later
        // checks would prove nothing.
        QCOMPARE(storedItems({"G"}), kTheirs);
        m_fixture->dialogs.answerYes = keepMine;

        if (when == QLatin1String("close")) {
            QVERIFY(window.close());
        } else if (when == QLatin1String("switch")) {
            // The switch must go through whatever the answer, so the list now belongs to "Other".
            ui.tevGroups->setCurrentItem(findNode(ui.tevGroups, {"Other"}));
            QCOMPARE(window.DataItems(), QStringList{"o"});
        } else if (when == QLatin1String("new")) {
            // The toolbar's button: a menu would activate the window on its way out.
            QVERIFY(choose(ui.tbbNewData));
            QVERIFY(answerEditor(ui.ltvData, QStringLiteral("new")));
        } else if (when == QLatin1String("activate")) {
            // Activation is a change of state, so the window first has to lose it to another one.
            // The result is polled for, because the window reacts when its events are handled:
            // with a question if an edit is pending, otherwise by loading the list.
            QWidget elsewhere;
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            if (pending)
                QTRY_COMPARE(m_fixture->dialogs.questions.size(), 1);
            else
                QTRY_COMPARE(window.DataItems(), shown);
        } else if (when == QLatin1String("reselect")) {
            // Setting the current item to the same node would change nothing and send no signal,
            // so a real mouse click is needed here.
            QTreeWidgetItem *node = ui.tevGroups->currentItem();
            QTest::mouseClick(ui.tevGroups->viewport(), Qt::LeftButton, {}, ui.tevGroups->visualItemRect(node).center());
        } else {
            QVERIFY(choose(ui.mitRefreshGroup));
        }
        if (!shown.isEmpty())
            QCOMPARE(window.DataItems(), shown);
        // The "close" rows have closed it already; the others close here, so that "stored" is what
        // remains after a last save.
        if (window.isVisible())
            QVERIFY(window.close());
        QCOMPARE(storedItems({"G"}), stored);
        // Asked only when there is something of the user's to lose, and then once.
        QCOMPARE(m_fixture->dialogs.questions.size(), pending ? 1 : 0);
        if (pending)
            QVERIFY2(m_fixture->dialogs.questions.first().startsWith(
                         "Another program changed \"G\" in the store since it was shown here"),
                     qPrintable(m_fixture->dialogs.questions.first()));
    }

    // Text typed into an editor left open when the user went to another window is
    // the user's change: coming back asks rather than reloading it away.
    void editLeftOpenIsAPendingChange()
    {
        TWindowFixture::emptyStore();
        writeGroup({"G"}, {"a", "b"});
        TfrmMain &window = m_fixture->window();
        select(window.ui().ltvData, 0);
        QVERIFY(choose(window.ui().tbbEditData));
        // The editor is left open with its text not confirmed by Return, so at the import "mine"
        // exists only in the editor and not yet in the list.
        QLineEdit *editor = openEditor(window.ui().ltvData);
        QVERIFY(editor);
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("mine"));
        importTheirs();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // No answer is set here, so the one the fixture starts with applies. It keeps the user's
        // list: mine, b and not x, y, z.
        QTRY_COMPARE(m_fixture->dialogs.questions.size(), 1);
        QCOMPARE(window.DataItems(), (QStringList{"mine", "b"}));
        QVERIFY(window.close());
        QCOMPARE(storedItems({"G"}), (QStringList{"mine", "b"}));
    }

    // The test of "changed since it was shown" is exact: another program's write
    // elsewhere in the store, or the same items written again, keeps the list.
    void otherWritesElsewhereKeepTheList()
    {
        TWindowFixture::emptyStore();
        writeGroup({"G"}, {"a", "b"});
        TfrmMain &window = m_fixture->window();
        window.ui().mitConfirmDelete->setChecked(false);
        select(window.ui().ltvData, 0);
        QVERIFY(choose(window.ui().mitDeleteData));
        // A write to another key changes the store file but not "G", so a test that looked only at
        // the file would ask here for no reason.
        importWithTheTool(QStringLiteral("[HKEY_CURRENT_USER\\Software\\Elsewhere]\n\"v\"=\"1\"\n"));
        // Data0 is a already, so this writes the same value again and the entries of "G" stay a,
        // b. The pending delete must survive it.
        importWithTheTool(QStringLiteral("[HKEY_CURRENT_USER\\Software\\Halvernsoft\\Vellora Manager\\Groups\\G]\n"
                                         "\"Data0\"=\"a\"\n"));
        // Starting a new item makes the window compare the store with what it loaded. It finds no
        // difference, so the item is added to b and the close saves b, new.
        QVERIFY(choose(window.ui().mitNewData));
        QVERIFY(answerEditor(window.ui().ltvData, QStringLiteral("new")));
        QVERIFY(window.close());
        QCOMPARE(storedItems({"G"}), (QStringList{"b", "new"}));
        QVERIFY(m_fixture->dialogs.questions.isEmpty());
    }

    // Three signals in two situations, and three more situations with SIGTERM alone, make nine
    // rows.
    void signalsEndTheProgram_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("signalNumber");
        for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
            const QString name = number == SIGTERM ? QStringLiteral("SIGTERM")
                : number == SIGINT                 ? QStringLiteral("SIGINT")
                                                   : QStringLiteral("SIGHUP");
            for (const char *situation : {"start-up error box", "save that cannot succeed"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, situation))) << situation << number;
        }
        QTest::newRow("SIGTERM, damaged page in the group shown at start") << "damaged page" << int(SIGTERM);
        QTest::newRow("SIGTERM, start-up box of a store of another user") << "store of another user" << int(SIGTERM);
        QTest::newRow("SIGTERM, start-up box of a read-only folder of another user")
            << "read-only folder" << int(SIGTERM);
    }
    // A signal that came while the start-up box was open was lost, and one that came
    // while the store refused saves met the same refusal as the close box.
    void signalsEndTheProgram()
    {
        QFETCH(QString, situation);
        QFETCH(int, signalNumber);
        // No window is made in this process. The program runs as a child on this same path, which
        // the test prepares first.
        const QString path = StoreDatabase::defaultPath();
        QStringList command{QStringLiteral(VELLORA_MANAGER_PATH)};
        QByteArray file;
        if (situation == QLatin1String("save that cannot succeed")) {
            StoreFixture::makeKeys({GroupsRoot});
            writeGroup({"G"}, {"a"});
        } else if (situation == QLatin1String("start-up error box")) {
            // The folder has to be made by hand, as no store has been opened yet. 4096 times J
            // does not begin with SQLite's header, so the file can't be opened as a database.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile junk(path);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write(QByteArray(4096, 'J'));
            junk.close();
        } else if (situation == QLatin1String("damaged page")) {
            StoreFixture::makeKeys({GroupsRoot});
            DamagedStore::writeManyPages(GroupsRoot + QStringLiteral("Big"), 1, 1600);
            DamagedStore::damageMiddlePage();
        } else {
            // Changing owners and starting a program under another user id both need root, so the
            // row is skipped elsewhere.
            if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                QSKIP("needs root and setpriv to run the program as another user");
            writeGroup({"G"}, {"a"});
            StoreDatabase::closeAll();
            // The folders are nobody's, the file root's.
            const QString home = m_fixture->home.path();
            for (const QString &folder : {home, home + "/config", home + "/config/Halvernsoft", QFileInfo(path).path()})
                QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            QCOMPARE(::chmod(QFile::encodeName(home).constData(), 0755), 0);
            // The roles are swapped: the file now belongs to the other user, but its folder is
            // root's with mode 0555. SQLite needs to create files beside the database, which that
            // user can't do there.
            if (situation == QLatin1String("read-only folder")) {
                const QByteArray folder = QFile::encodeName(QFileInfo(path).path());
                QCOMPARE(::chown(path.toLocal8Bit().constData(), 65534, 65534), 0);
                QCOMPARE(::chown(folder.constData(), 0, 0), 0);
                QCOMPARE(::chmod(folder.constData(), 0555), 0);
            }
            // setpriv replaces itself with the program it starts, so the process id used for the
            // signal below is the program's own.
            command = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + command;
        }
        // SQLite removes the -shm file with the last connection, so when it turns up again below
        // it comes from the program. Closing also settles the file before its bytes are taken.
        StoreDatabase::closeAll();
        file = DamagedStore::fileBytes();

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // What it writes is compared in English, whatever the tests' locale.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        program.setProcessEnvironment(env);
        program.start(command.first(), command.mid(1));
        QVERIFY(program.waitForStarted());
        // Collects stderr in pieces: each poll below adds what has arrived, and the rest is added
        // after the program has ended.
        QByteArray err;
        if (situation == QLatin1String("save that cannot succeed")) {
            // Up once the window has read the store; then every save of "G" fails.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path + QStringLiteral("-shm")), 20000);
            // Time to show the window: a signal before that finds nothing to save.
            QTest::qWait(1500);
            // The fault is put in from a second connection only now, so that the program could
            // read "G" normally and meets the failure when it saves.
            TRawStore raw;
            QVERIFY(raw.failWritesOf("Data0"));
        } else {
            // The box is open once its text is on stderr.
            QTRY_VERIFY_WITH_TIMEOUT((err += program.readAllStandardError()).contains("Cannot "), 20000);
        }
        ::kill(pid_t(program.processId()), signalNumber);
        // A box still waiting for an answer would keep the program running, and the wait would
        // time out here.
        QVERIFY2(program.waitForFinished(20000), "the program did not end");
        err += program.readAllStandardError();
        // An unhandled signal would kill the process and be reported as a crash. A normal exit
        // with code 0 shows that the program caught it and ended by itself.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        if (situation == QLatin1String("save that cannot succeed")) {
            // With nobody to answer a question, the loss is reported on stderr. The stored a must
            // still be there, so the failed save did no harm to it.
            QVERIFY2(err.contains("The changes to \"G\" were lost."), err.constData());
            TRawStore raw;
            QVERIFY(raw.exec("DROP TRIGGER fail_write"));
            QCOMPARE(storedItems({"G"}), QStringList{"a"});
        } else {
            // The message names what is to blame: the file, or for the folder the folder.
            const QString named =
                situation == QLatin1String("read-only folder") ? QStringLiteral("\"%1\"").arg(QFileInfo(path).path())
                                                               : QStringLiteral("\"%1\"").arg(path);
            // The quotes are part of the search: the folder's path is also the start of the file's
            // path, and only the closing quote tells the two messages apart.
            QVERIFY2(err.contains(QFile::encodeName(named)), err.constData());
            QCOMPARE(DamagedStore::fileBytes(), file);
        }
    }

private:
    // Optional so that init() can build it and cleanup() destroy it; it is empty between rows.
    std::optional<TWindowFixture> m_fixture;
};

// Supplies main() with an application object. The .moc file is included because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(TstDataSafety)
#include "tst_data_safety.moc"
