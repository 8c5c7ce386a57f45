// The program as a native Wayland window on a real headless KDE Plasma: a
// group dragged from its tree onto a GTK form. KDE grants the portal without a
// question, so the session asked for at the drag's start types the first drop.

#include <QApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <optional>
#include <thread>

#include "backend_choice.h"
#include "delivery.h"
#include "delivery_watch.h"
#include "groups_tree.h"
#include "kde_desktop.h"
#include "main_window.h"
#include "status_bar.h"
#include "stored_restore_token.h"
#include "window_fixture.h"

using namespace GroupStore;

namespace {

TKdeDesktop *desktop = nullptr;

} // namespace

class TstKdeDrag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!desktop)
            QSKIP("kwin_wayland, its portal or python3-pyatspi is not installed");
        QVERIFY2(desktop->isRunning(), qPrintable(desktop->error()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }

    void theFirstDragFillsTheForm_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("us in use") << 0;
        QTest::newRow("ru in use: switched to us for the drop and back") << 1;
    }

    void theFirstDragFillsTheForm()
    {
        QFETCH(int, layout);
        const QStringList items{QStringLiteral("plain ASCII 39;Zq|X"), QStringLiteral("{Ok} \"Yes\" <No> ~ok"),
                                QStringLiteral("MiXeD cAsE @#$%")};
        QVERIFY2(desktop->selectLayout(layout), qPrintable(desktop->layoutError()));
        TWindowFixture fixture;
        TWindowFixture::emptyStore();
        writeGroup({"Contact"}, items);
        TfrmMain &window = fixture.window(
            programBackendFactory(QGuiApplication::platformName(), storedRestoreToken()),
            TWindowFixture::TShown::No);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qint64 pid = QCoreApplication::applicationPid();
        const QRect shown = desktop->windowRect(pid);
        // KWin here draws no frame, and Qt none either: the frame is the content.
        const QRect content = desktop->placeWindow(pid, QRect(QPoint(40, 60), shown.size()));
        QVERIFY(!content.isNull());
        TKdeForm form(*desktop, {QStringLiteral("Name"), QStringLiteral("Company"), QStringLiteral("Place")}, {620, 100});
        QVERIFY2(form.isReady(), qPrintable(form.error()));

        QTreeWidget *tree = window.ui().tevGroups;
        const QPoint from = content.topLeft()
                            + tree->viewport()->mapTo(&window, tree->visualItemRect(findNode(tree, {"Contact"})).center());
        const QPoint to = form.entry(0);
        TDragWatch drags(window);
        // The hand moves on a thread of its own while this one runs the drag's event loop.
        std::atomic_bool moved{false};
        std::thread hand([&] {
            desktop->movePointerTo(from + QPoint(-2, 0));
            QThread::msleep(100);
            desktop->movePointerTo(from);
            QThread::msleep(100);
            desktop->button(true);
            for (int step = 1; step <= 10; ++step) {
                desktop->movePointerTo(from + (to - from) * step / 10);
                QThread::msleep(40);
            }
            QThread::msleep(150);
            desktop->button(false);
            moved = true;
        });
        const bool handDone = QTest::qWaitFor([&] { return moved.load(); }, 30000);
        hand.join();
        QVERIFY(handDone);
        QVERIFY(drags.waitForDrop(0, 60000));
        QVERIFY2(window.ui().stbManager->panelText(0).isEmpty(), qPrintable(window.ui().stbManager->panelText(0)));
        QCOMPARE(form.result(), items.join(QLatin1Char('|')));
        QCOMPARE(desktop->layout(), layout);
        QVERIFY(fixture.dialogs.messages.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // The desktop comes first: the application connects to it.
    std::optional<TKdeDesktop> kde;
    if (TKdeDesktop::installed()) {
        kde.emplace(QStringList{QStringLiteral("us"), QStringLiteral("ru")});
        kde->hostThisProcess();
        qputenv("QT_QPA_PLATFORM", "wayland");
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
        desktop = &*kde;
    }
    QApplication app(argc, argv);
    TstKdeDrag test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kde_drag.moc"
