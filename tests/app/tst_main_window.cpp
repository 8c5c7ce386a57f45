#include <QListWidget>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

#include <csignal>

#include "group_store.h"
#include "data_list.h"
#include "groups_tree.h"
#include "main_window.h"
#include "raw_store.h"
#include "recording_dialogs.h"
#include "registry.h"
#include "temp_home.h"
#include "termination_signals.h"
#include "window_fixture.h"

using namespace GroupStore;

namespace {

void editList(TfrmMain &window, const QStringList &items)
{
    window.ltvData->clear();
    window.ltvData->addItems(items);
}

} // namespace

class TstMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<TTempHome>(); }
    void cleanup() { m_home.reset(); }

    void firstStartShowsTheSample()
    {
        TRecordingDialogs dialogs;
        TfrmMain window;
        QCOMPARE(window.objectName(), QStringLiteral("frmMain"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Vellora Manager"));
        QCOMPARE(window.tevGroups->topLevelItemCount(), 3);
        QCOMPARE(window.tevGroups->currentItem(), window.tevGroups->topLevelItem(0));
        QCOMPARE(window.tevGroups->currentItem()->text(0), QStringLiteral("Bookmarks"));
        for (int i = 0; i < window.tevGroups->topLevelItemCount(); ++i)
            QVERIFY(window.tevGroups->topLevelItem(i)->isExpanded());
        QCOMPARE(window.DataItems(), QStringList{"<Add your own bookmarks>"});
        QVERIFY(!window.Dragging);
        QVERIFY(dialogs.errors.isEmpty());
    }

    void emptyStoreStartsEmpty()
    {
        {
            TRegistry reg;
            reg.CreateKey(GroupsRoot);
        }
        TRecordingDialogs dialogs;
        TfrmMain window;
        QCOMPARE(window.tevGroups->topLevelItemCount(), 0);
        QVERIFY(!window.tevGroups->currentItem());
        QCOMPARE(window.ltvData->count(), 0);
        QVERIFY(window.close());
        TRegistry reg;
        QVERIFY(reg.OpenKey(GroupsRoot, false));
        QStringList names;
        reg.GetKeyNames(names);
        QVERIFY(names.isEmpty());
    }

    void changingTheGroupSavesTheOneLeft()
    {
        TRecordingDialogs dialogs;
        TfrmMain window;
        editList(window, {"mine", "more"});
        window.tevGroups->setCurrentItem(findNode(window.tevGroups, {"Sample"}));
        QCOMPARE(storedItems({"Bookmarks"}), (QStringList{"mine", "more"}));
        QCOMPARE(window.DataItems().first(), QStringLiteral("<Your name>"));
        window.tevGroups->setCurrentItem(findNode(window.tevGroups, {"Bookmarks", "News"}));
        QCOMPARE(window.DataItems().size(), 5);
        window.tevGroups->setCurrentItem(findNode(window.tevGroups, {"Bookmarks"}));
        QCOMPARE(window.DataItems(), (QStringList{"mine", "more"}));
        QVERIFY(dialogs.errors.isEmpty());
    }

    void closingSavesTheSelectedGroup()
    {
        {
            TRecordingDialogs dialogs;
            TfrmMain window;
            window.show();
            editList(window, {"edited"});
            QVERIFY(window.close());
            QVERIFY(dialogs.errors.isEmpty());
        }
        QCOMPARE(storedItems({"Bookmarks"}), QStringList{"edited"});
        TfrmMain again;
        QCOMPARE(again.DataItems(), QStringList{"edited"});
    }

    void terminationSignalsCloseTheWindow_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void terminationSignalsCloseTheWindow()
    {
        QFETCH(int, signalNumber);
        TRecordingDialogs dialogs;
        TfrmMain window;
        TTerminationSignals terminationSignals;
        connect(&terminationSignals, &TTerminationSignals::terminationRequested, &window, &QWidget::close);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        editList(window, {QStringLiteral("before signal %1").arg(signalNumber)});
        ::raise(signalNumber);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(storedItems({"Bookmarks"}), QStringList{QStringLiteral("before signal %1").arg(signalNumber)});
    }

    void failedSaveAtCloseKeepsTheWindowOpen()
    {
        TRecordingDialogs dialogs;
        TfrmMain window;
        window.show();
        editList(window, {"a", "b", "c"});
        {
            TRawStore raw;
            QVERIFY(raw.failWritesOf("Data1"));
        }
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QCOMPARE(dialogs.errors, QStringList{"Failed to set data for 'Data1'"});
        QCOMPARE(window.DataItems(), (QStringList{"a", "b", "c"}));
        QCOMPARE(storedItems({"Bookmarks"}), QStringList{"<Add your own bookmarks>"});
        TRawStore raw;
        QVERIFY(raw.exec("DROP TRIGGER fail_write"));
        QVERIFY(window.close());
        QCOMPARE(storedItems({"Bookmarks"}), (QStringList{"a", "b", "c"}));
    }

    void failedSaveOnChangeKeepsTheGroupSelected()
    {
        TRecordingDialogs dialogs;
        TfrmMain window;
        editList(window, {"x", "y"});
        {
            TRawStore raw;
            QVERIFY(raw.failWritesOf("Data0"));
        }
        QTreeWidgetItem *bookmarks = window.tevGroups->currentItem();
        window.tevGroups->setCurrentItem(findNode(window.tevGroups, {"Sample"}));
        QCOMPARE(window.tevGroups->currentItem(), bookmarks);
        QCOMPARE(window.DataItems(), (QStringList{"x", "y"}));
        QCOMPARE(dialogs.errors, QStringList{"Failed to set data for 'Data0'"});
    }

    void damagedStoreIsReportedAtStart()
    {
        const QString path = TStoreDatabase::defaultPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'J'));
        file.close();
        TRecordingDialogs dialogs;
        TfrmMain window;
        QCOMPARE(window.tevGroups->topLevelItemCount(), 0);
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors.first().contains(path), qPrintable(dialogs.errors.first()));
        QVERIFY(window.close());
    }

    void programEndsCleanlyOnSigterm()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VELLORA_MANAGER_PATH), {});
        QVERIFY(program.waitForStarted());
        // The sample is written while the window is made: once it is there, the
        // program is up.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(TStoreDatabase::defaultPath()) && [] {
            TRegistry reg;
            return reg.KeyExists(GroupsRoot + "Sample");
        }(), 20000);
        program.terminate();
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void programWithoutDisplaySaysHow()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VELLORA_MANAGER_PATH), {});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 1);
        const QString message = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(message.count(QLatin1Char('\n')), 1);
        QVERIFY2(message.contains(QStringLiteral("no display")) && message.contains(QStringLiteral("xvfb-run")),
                 qPrintable(message));
    }

private:
    std::unique_ptr<TTempHome> m_home;
};

QTEST_MAIN(TstMainWindow)
#include "tst_main_window.moc"
