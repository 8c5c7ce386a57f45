/*
 * Checks the main window together with its store: the first start, saving on a change of group, at
 * close and on a signal, and what happens when a write fails or the file is damaged. Further tests
 * cover keyboard focus and in-place editors. In-process tests take the window from the fixture and
 * read the store back apart from it. The last group starts the built program, or this test itself
 * with --throw-in-slot, as a child process and judges it by exit status and output.
 */
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "application.h"
#include "group_store.h"
#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "raw_store.h"
#include "registry.h"
#include "termination_signals.h"
#include "window_fixture.h"

using namespace GroupStore;

namespace {

// Changes the list widget directly, without the window's commands. The store learns of the new
// items only when the window saves, which is what the tests then set off.
void editList(TfrmMain &window, const QStringList &items)
{
    window.ui().ltvData->clear();
    window.ui().ltvData->addItems(items);
}

} // namespace

class TstMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Builds the fixture but no window: that is made by window(), so a test can still prepare or
    // damage the store first.
    void init() { m_fixture.emplace(); }
    void cleanup() { m_fixture.reset(); }

    void firstStartShowsTheSample()
    {
        TfrmMain &window = m_fixture->window(TWindowFixture::TShown::No);
        QCOMPARE(window.objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Vellora Manager"));
        // Nothing was written to the store beforehand, so these three groups come from the sample
        // made at the first start.
        QCOMPARE(window.ui().tevGroups->topLevelItemCount(), 3);
        QCOMPARE(window.ui().tevGroups->currentItem(), window.ui().tevGroups->topLevelItem(0));
        QCOMPARE(window.ui().tevGroups->currentItem()->text(0), QStringLiteral("Bookmarks"));
        for (int i = 0; i < window.ui().tevGroups->topLevelItemCount(); ++i)
            QVERIFY(window.ui().tevGroups->topLevelItem(i)->isExpanded());
        QCOMPARE(window.DataItems(), QStringList{"<Add your own bookmarks>"});
        QVERIFY(!window.Dragging());
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
    }

    void emptyStoreStartsEmpty()
    {
        TWindowFixture::emptyStore();
        TfrmMain &window = m_fixture->window(TWindowFixture::TShown::No);
        QCOMPARE(window.ui().tevGroups->topLevelItemCount(), 0);
        QVERIFY(!window.ui().tevGroups->currentItem());
        QCOMPARE(window.ui().ltvData->count(), 0);
        // Closing with no group selected must succeed and, as the check below shows, must not
        // write a group either.
        QVERIFY(window.close());
        TRegistry reg;
        QVERIFY(reg.OpenKey(GroupsRoot, false));
        QStringList names;
        reg.GetKeyNames(names);
        QVERIFY(names.isEmpty());
    }

    void changingTheGroupSavesTheOneLeft()
    {
        TfrmMain &window = m_fixture->window(TWindowFixture::TShown::No);
        editList(window, {"mine", "more"});
        // The group left is saved during this call: the store is compared on the next line without
        // running the event loop.
        window.ui().tevGroups->setCurrentItem(findNode(window.ui().tevGroups, {"Sample"}));
        QCOMPARE(storedItems({"Bookmarks"}), (QStringList{"mine", "more"}));
        QCOMPARE(window.DataItems().first(), QStringLiteral("<Your name>"));
        window.ui().tevGroups->setCurrentItem(findNode(window.ui().tevGroups, {"Bookmarks", "News"}));
        QCOMPARE(window.DataItems().size(), 5);
        // Coming back must show the saved list again, not the sample's.
        window.ui().tevGroups->setCurrentItem(findNode(window.ui().tevGroups, {"Bookmarks"}));
        QCOMPARE(window.DataItems(), (QStringList{"mine", "more"}));
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
    }

    void closingSavesTheSelectedGroup()
    {
        {
            TfrmMain &window = m_fixture->window(TWindowFixture::TShown::No);
            window.show();
            editList(window, {"edited"});
            QVERIFY(window.close());
            QVERIFY(m_fixture->dialogs.errors.isEmpty());
            // Destroys the first window before another is made, so the second can have the item
            // from the store only.
            m_fixture->closeWindow();
        }
        QCOMPARE(storedItems({"Bookmarks"}), QStringList{"edited"});
        TfrmMain &again = m_fixture->window(TWindowFixture::TShown::No);
        QCOMPARE(again.DataItems(), QStringList{"edited"});
    }

    void terminationSignalsSaveTheList_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void terminationSignalsSaveTheList()
    {
        QFETCH(int, signalNumber);
        TfrmMain &window = m_fixture->window(TWindowFixture::TShown::No);
        // Must exist before raise(), since by default each of these signals would end the test
        // process.
        TTerminationSignals terminationSignals;
        // As the program's entry connects them: the list is saved without a question.
        connect(&terminationSignals, &TTerminationSignals::terminationRequested, &window, &TfrmMain::EndProgram);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The signal's number is part of the item, so a list left from another row can't pass for
        // this one.
        editList(window, {QStringLiteral("before signal %1").arg(signalNumber)});
        ::raise(signalNumber);
        // Tried again with the event loop running, as the save need not be done when raise()
        // returns.
        QTRY_COMPARE(storedItems({"Bookmarks"}), QStringList{QStringLiteral("before signal %1").arg(signalNumber)});
        QVERIFY(m_fixture->dialogs.questions.isEmpty());
    }

    // Three items are to be stored and the write of the second fails. The window stays open with
    // its list, the store keeps the old one, and a second close works once writes do.
    void failedSaveAtCloseCanKeepTheWindowOpen()
    {
        TfrmMain &window = m_fixture->window(TWindowFixture::TShown::No);
        window.show();
        editList(window, {"a", "b", "c"});
        {
            // Lives in its own block, so this separate access to the store is closed before the
            // window writes.
            TRawStore raw;
            QVERIFY(raw.failWritesOf("Data1"));
        }
        // No to "quit without saving?" keeps the window and its list.
        m_fixture->dialogs.answerYes = false;
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(m_fixture->dialogs.questions.size(), 1);
        QVERIFY(m_fixture->dialogs.questions.first().startsWith("Failed to set data for 'Data1'\n\n"));
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
        QCOMPARE(window.DataItems(), (QStringList{"a", "b", "c"}));
        // All or nothing: "a" came before the failing Data1, yet the stored list is still the old
        // one and not a mix of both.
        QCOMPARE(storedItems({"Bookmarks"}), QStringList{"<Add your own bookmarks>"});
        TRawStore raw;
        // Removes the trigger that failWritesOf() left in the database, so the same window can now
        // save and close.
        QVERIFY(raw.exec("DROP TRIGGER fail_write"));
        QVERIFY(window.close());
        QCOMPARE(storedItems({"Bookmarks"}), (QStringList{"a", "b", "c"}));
    }

    // Here the failed save shows an error box instead of a question, and the selection returns to
    // the group whose list is unsaved, so its edits stay in view.
    void failedSaveOnChangeKeepsTheGroupSelected()
    {
        TfrmMain &window = m_fixture->window(TWindowFixture::TShown::No);
        editList(window, {"x", "y"});
        {
            TRawStore raw;
            QVERIFY(raw.failWritesOf("Data0"));
        }
        // Kept as a pointer to show that the very same tree item is current again.
        QTreeWidgetItem *bookmarks = window.ui().tevGroups->currentItem();
        window.ui().tevGroups->setCurrentItem(findNode(window.ui().tevGroups, {"Sample"}));
        QCOMPARE(window.ui().tevGroups->currentItem(), bookmarks);
        QCOMPARE(window.DataItems(), (QStringList{"x", "y"}));
        QCOMPARE(m_fixture->dialogs.errors, QStringList{"Failed to set data for 'Data0'"});
    }

    void damagedStoreIsReportedAtStart()
    {
        const QString path = StoreDatabase::defaultPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One letter 4096 times lacks the header that an SQLite file starts with.
        file.write(QByteArray(4096, 'J'));
        // Closed before the window is made, so the bytes are in the file when the store is opened.
        file.close();
        TfrmMain &window = m_fixture->window(TWindowFixture::TShown::No);
        QCOMPARE(window.ui().tevGroups->topLevelItemCount(), 0);
        // One box only, although start may need the store more than once; its text must name the
        // file.
        QCOMPARE(m_fixture->dialogs.errors.size(), 1);
        QVERIFY2(m_fixture->dialogs.errors.first().contains(path), qPrintable(m_fixture->dialogs.errors.first()));
        QVERIFY(window.close());
        // The saves of a window being destroyed can't open a box: stderr has them.
        const QRegularExpression unavailable(QStringLiteral("^Cannot use the store "));
        // Each ignoreMessage() covers one message and fails the test if it doesn't come, so two
        // calls expect two warnings while the window is destroyed.
        QTest::ignoreMessage(QtWarningMsg, unavailable);
        QTest::ignoreMessage(QtWarningMsg, unavailable);
        m_fixture->closeWindow();
        QCOMPARE(m_fixture->dialogs.errors.size(), 1);
    }

    void programEndsCleanlyOnSigterm()
    {
        QProcess program;
        // Takes over this test's environment, so the child uses the store path that is watched
        // below.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VELLORA_MANAGER_PATH), {});
        QVERIFY(program.waitForStarted());
        // The sample is written while the window is made: once it is there, the
        // program is up.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(StoreDatabase::defaultPath()) && [] {
            TRegistry reg;
            return reg.KeyExists(GroupsRoot + "Sample");
        }(), 20000);
        // Sends SIGTERM on Unix. A program that died of the signal would be reported as CrashExit,
        // so NormalExit with code 0 shows that it ended by itself.
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // What a slot lets through reaches the application object: in a release build
    // a store error is shown in its box and the program goes on; anything else, and
    // a store error in a debug build, is logged and the program aborts.
    void exceptionsThatEscapeASlot_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("goesOn");
        // The expected result depends on how the program was built, so it is asked for here and
        // not fixed in the table.
        const bool storeErrorsShown = !TApplication::abortsOnEscapedStoreErrors();
        QTest::newRow("a store error") << "store" << storeErrorsShown;
        QTest::newRow("the store unavailable") << "unavailable" << storeErrorsShown;
        QTest::newRow("another exception") << "other" << false;
    }
    void exceptionsThatEscapeASlot()
    {
        QFETCH(QString, kind);
        QFETCH(bool, goesOn);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        // Starts this same test binary. The two arguments make argc 3, and main() then runs
        // throwInSlot() instead of the tests.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--throw-in-slot"), kind});
        QVERIFY(child.waitForFinished(20000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        if (goesOn) {
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            // The whole output in order: the box comes first, then the line from the slot that
            // runs after the throwing one.
            QCOMPARE(out, QStringLiteral("shown: thrown by a slot\nwent on\n"));
        } else {
            // abort() ends the process by a signal, which QProcess reports as CrashExit.
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QVERIFY2(err.contains(QStringLiteral("an exception escaped")) && err.contains(QStringLiteral("thrown by a slot")),
                     qPrintable(err));
            QVERIFY2(!out.contains(QStringLiteral("went on")), qPrintable(out));
        }
    }

    // Each control that Tab reaches shows that it holds the focus: drawn with the
    // focus, at least as many of its pixels change as a frame around it holds.
    void everyFocusedControlShowsIt()
    {
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Active);
        w.ui().tevGroups->setFocus(Qt::TabFocusReason);
        QStringList unmarked, reached;
        // Goes round with Tab until a control comes up again; 40 steps are the limit if none does.
        for (int i = 0; i < 40; ++i) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            // Names decide when the round is over, so each control on the way needs an object name
            // or a class of its own.
            const QString name = focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                                                 : focused->objectName();
            if (reached.contains(name))
                break;
            reached << name;
            // Two pictures of the same control, with and without focus, are compared pixel by
            // pixel below.
            const QImage withFocus = focused->grab().toImage();
            focused->clearFocus();
            const QImage without = focused->grab().toImage();
            int changed = 0;
            for (int y = 0; y < withFocus.height(); ++y)
                for (int x = 0; x < withFocus.width(); ++x)
                    changed += withFocus.pixel(x, y) != without.pixel(x, y);
            // The number of pixels in a frame one pixel wide: a control of 20 by 10 needs 2 * 30 -
            // 4 = 56 changed ones.
            if (changed < 2 * (withFocus.width() + withFocus.height()) - 4)
                unmarked << QStringLiteral("%1 (%2 pixels change)").arg(name).arg(changed);
            // The focus was cleared for the second picture and must be back before Tab can move on
            // from here.
            focused->setFocus(Qt::TabFocusReason);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        // Shows that the round got as far as this button; one that ended early would leave
        // controls unchecked.
        QVERIFY2(reached.contains(QStringLiteral("tbbStayOnTop")), qPrintable(reached.join(' ')));
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(' ')));
    }

    // Tab or Backtab in a group's name editor keeps the name and moves the focus
    // on, out of the tree.
    // Tab or Backtab in an in-place editor keeps what was typed and moves the
    // focus on, out of the view: no editor opens on the next row, where the next
    // keys would replace another text.
    void tabInAnEditorCommitsAndMovesOn_data()
    {
        QTest::addColumn<bool>("inList");
        QTest::addColumn<int>("key");
        QTest::newRow("group name, Tab") << false << int(Qt::Key_Tab);
        QTest::newRow("group name, Backtab") << false << int(Qt::Key_Backtab);
        QTest::newRow("data, Tab") << true << int(Qt::Key_Tab);
        QTest::newRow("data, Backtab") << true << int(Qt::Key_Backtab);
    }
    void tabInAnEditorCommitsAndMovesOn()
    {
        QFETCH(bool, inList);
        QFETCH(int, key);
        // Qt prints these words when a view is told to edit and can't open an editor, for example
        // when a second one is asked for.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("editing failed")));
        TfrmMain &w = m_fixture->window(TWindowFixture::TShown::Active);
        // The list and the tree share this base class, so one pointer serves the checks for both.
        QAbstractItemView *edited = inList ? static_cast<QAbstractItemView *>(w.ui().ltvData) : w.ui().tevGroups;
        QStringList itemsBefore;
        if (inList) {
            // Adds two items through the command and its editor, so the row to be edited has
            // neighbours.
            for (const char *text : {"first", "second"}) {
                w.ui().ltvData->setFocus();
                QVERIFY(choose(w.ui().mitNewData));
                QVERIFY(answerEditor(edited, QLatin1String(text)));
            }
            QListWidget *list = w.ui().ltvData;
            // A row with a neighbour on the side the key goes to.
            const int row = key == Qt::Key_Tab ? 0 : list->count() - 1;
            list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            itemsBefore = w.DataItems();
            // The expected list differs in this one row, so a key that reached the neighbour's
            // text would show.
            itemsBefore[row] = QStringLiteral("Renamed");
            QVERIFY(choose(w.ui().mitEditData));
        } else {
            edited->setFocus();
            QVERIFY(choose(w.ui().mitRenameGroup));
        }
        QLineEdit *editor = openEditor(edited);
        QVERIFY(editor);
        // The typed name must replace the old text and not be added to it.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Renamed"));
        QTest::keyClick(editor, Qt::Key(key));
        // Lets events still waiting, such as those that close the editor, run before the checks.
        QCoreApplication::processEvents();
        QVERIFY(!openEditor(edited));
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // The focus may be neither on the view nor on anything inside it, its viewport included.
        QVERIFY2(focused != edited && !edited->isAncestorOf(focused), qPrintable(focused->objectName()));
        if (inList) {
            QCOMPARE(w.DataItems(), itemsBefore);
            // Leaving the group saves its list, which can then be compared in the store.
            w.ui().tevGroups->setCurrentItem(findNode(w.ui().tevGroups, {"Sample"}));
            QCOMPARE(storedItems({"Bookmarks"}), itemsBefore);
        } else {
            QCOMPARE(w.ui().tevGroups->currentItem()->text(0), QStringLiteral("Renamed"));
            // A group's new name is in the store as soon as the editor closes, without a change of
            // selection.
            QVERIFY(storedGroups().contains(QStringLiteral("Renamed")));
        }
    }

    void programWithoutDisplaySaysHow()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM goes as well: with "offscreen" set there, the program would start
        // without a display.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VELLORA_MANAGER_PATH), {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 1);
        const QString message = QString::fromLocal8Bit(program.readAllStandardError());
        // The message must be a single line, without further output from Qt around it.
        QCOMPARE(message.count(QLatin1Char('\n')), 1);
        QVERIFY2(message.contains(QStringLiteral("no display")) && message.contains(QStringLiteral("xvfb-run")),
                 qPrintable(message));
    }

    // Answered with no environment at all, so without a display: before Qt starts.
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        // Parts that the output must contain. A list of one part stands for the whole output, as
        // with the version.
        QTest::addColumn<QStringList>("expected");
        const QStringList help{QStringLiteral("Usage: vellora-manager [OPTION]..."), QStringLiteral("--version"),
                               QStringLiteral("store.sqlite")};
        const QStringList version{QStringLiteral("vellora-manager " VELLORA_VERSION "\n")};
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
        // The options before it belong to Qt, and -V must still be found after "-platform" and its
        // value.
        QTest::newRow("-V after a Qt option") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                                                             QStringLiteral("-V")}
                                              << version;
    }

    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        QProcess program;
        program.setProcessEnvironment(QProcessEnvironment());
        program.start(QStringLiteral(VELLORA_MANAGER_PATH), args);
        QVERIFY(program.waitForFinished(20000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), QString());
        for (const QString &part : expected)
            QVERIFY2(out.contains(part), qPrintable(out));
        // For a single part, a match inside longer output is not enough.
        if (expected.size() == 1)
            QCOMPARE(out, expected.first());
    }

    // After "--" the word --help is no option, so the program goes on to start and stops at the
    // missing display. That error, with nothing on standard output, shows that no help was given.
    void argumentsAfterDoubleDashAreNotOurs()
    {
        QProcess program;
        program.setProcessEnvironment(QProcessEnvironment());
        program.start(QStringLiteral(VELLORA_MANAGER_PATH), {QStringLiteral("--"), QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardOutput().isEmpty());
        QVERIFY(QString::fromLocal8Bit(program.readAllStandardError()).contains(QStringLiteral("no display")));
    }

private:
    // Built anew for each test by init(); destroying it in cleanup() ends the window's use of the
    // store before the next test.
    std::optional<TWindowFixture> m_fixture;
};

// With --throw-in-slot KIND, the application object with a slot that throws;
// what the boxes were asked to show is printed, and whether the program went on.
static int throwInSlot(int argc, char **argv)
{
    // The object under test: exceptions from slots pass through its handling of events.
    TApplication app(argc, argv);
    TRecordingDialogs dialogs;
    // Present because main() calls this only with exactly three arguments.
    const QByteArray kind = argv[2];
    // Runs from the event loop inside exec(), so the exception meets the application object and
    // not this function. The kind is copied into the slot.
    QTimer::singleShot(0, &app, [kind] {
        const QString text = QStringLiteral("thrown by a slot");
        if (kind == "store")
            throw ERegistryException(text);
        if (kind == "unavailable")
            throw StoreUnavailable(text);
        throw std::runtime_error(text.toStdString());
    });
    // Queued after the throwing slot, so it runs only if the event loop survives the exception. It
    // reads the recorded errors by reference, and dialogs lives until exec() has returned.
    QTimer::singleShot(0, &app, [&dialogs] {
        for (const QString &error : dialogs.errors)
            std::printf("shown: %s\n", qPrintable(error));
        std::printf("went on\n");
        // Ends exec() with 0, the exit code that the parent test expects.
        QCoreApplication::exit(0);
    });
    return app.exec();
}

// Written out instead of QTEST_MAIN because this binary has two roles: it runs the tests, and it
// is the child that exceptionsThatEscapeASlot() starts.
int main(int argc, char **argv)
{
    // Decided before the QApplication below is made, as a process may have one application object
    // only and the child needs a TApplication.
    if (argc == 3 && !std::strcmp(argv[1], "--throw-in-slot"))
        return throwInSlot(argc, argv);
    QApplication app(argc, argv);
    // Fixes the font resolution at 96 dpi, so sizes don't depend on the screen the tests run on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstMainWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_main_window.moc"
