// The program as a native Wayland window on a real headless GNOME: a group
// dragged from its tree onto a GTK form. The first drag asks the desktop for
// the permission to type; the drop made while its question was up types
// nothing, and the next drag fills the form through the desktop's IBus.

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QThread>

#include <atomic>
#include <optional>
#include <thread>

#include "backend_choice.h"
#include "delivery.h"
#include "delivery_watch.h"
#include "gnome_desktop.h"
#include "groups_tree.h"
#include "main_window.h"
#include "portal/portal_session.h"
#include "status_bar.h"
#include "stored_restore_token.h"
#include "window_fixture.h"

using namespace GroupStore;

namespace {

TGnomeDesktop *desktop = nullptr;

} // namespace

class TstGnomeDrag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!desktop)
            QSKIP("gnome-shell, its portal or python3-dbusmock is not installed");
        QVERIFY2(desktop->isRunning(), qPrintable(desktop->error()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        // The window's store folders are the test's own, not the desktop's: the
        // desktop's IBus is named as a session that sets IBUS_ADDRESS names it.
        QFile addressFile(desktop->ibusAddressFile());
        QVERIFY(addressFile.open(QIODevice::ReadOnly));
        for (const QByteArray &line : addressFile.readAll().split('\n'))
            if (line.startsWith("IBUS_ADDRESS="))
                qputenv("IBUS_ADDRESS", line.mid(13));
        QVERIFY(qEnvironmentVariableIsSet("IBUS_ADDRESS"));
    }

    void theFirstDragAsksAndTheNextFillsTheForm()
    {
        const QStringList items{QStringLiteral("Zoë Müller"), QStringLiteral("plain ASCII 39;Zq|X"),
                                QStringLiteral("東京 Привет 😀")};
        TWindowFixture fixture;
        TWindowFixture::emptyStore();
        writeGroup({"Contact"}, items);
        TfrmMain &window = fixture.window(
            programBackendFactory(QGuiApplication::platformName(), storedRestoreToken()),
            TWindowFixture::TShown::No);
        window.resize(420, 560);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect surface = desktop->placeWindow(QCoreApplication::applicationPid(), {40, 60});
        QVERIFY(!surface.isNull());
        TGnomeForm form(*desktop, {QStringLiteral("Name"), QStringLiteral("Company"), QStringLiteral("Place")}, {620, 100});
        QVERIFY2(form.isReady(), qPrintable(form.error()));

        QTreeWidget *tree = window.ui().tevGroups;
        const QPoint from = surface.topLeft()
                            + tree->viewport()->mapTo(&window, tree->visualItemRect(findNode(tree, {"Contact"})).center());
        const QPoint to = form.entry(0);
        TDragWatch drags(window);
        // The hand moves on a thread of its own while this one runs the drag's event
        // loop. Empty once the drop and its typing ended, else what went wrong.
        const auto dragOnce = [&](bool approve) -> QString {
            const int before = drags.dragsEnded();
            std::atomic_bool moved{false};
            std::thread hand([&] {
                // The window under the pointer gets the press once the pointer has moved over it.
                desktop->movePointerTo(from + QPoint(-2, 0));
                QThread::msleep(100);
                desktop->movePointerTo(from);
                QThread::msleep(100);
                desktop->button(true);
                QThread::msleep(50);
                for (int step = 1; step <= 4; ++step) {
                    desktop->movePointerTo(from + QPoint(8 * step, 0));
                    QThread::msleep(30);
                }
                desktop->movePointerTo((from + to) / 2);
                QThread::msleep(50);
                desktop->movePointerTo(to);
                QThread::msleep(150);
                desktop->button(false);
                moved = true;
            });
            const bool handDone = QTest::qWaitFor([&] { return moved.load(); }, 30000);
            hand.join();
            if (!handDone)
                return QStringLiteral("the hand did not end its moves");
            if (approve && !desktop->approve(20000))
                return QStringLiteral("the desktop asked nothing to approve");
            if (!drags.waitForDrop(before, 60000))
                return QStringLiteral("the drop or its typing did not end");
            return {};
        };

        QCOMPARE(dragOnce(true), QString());
        QCOMPARE(window.ui().stbManager->panelText(0), PortalTexts::allowedDropAgain());
        QCOMPARE(dragOnce(false), QString());
        QVERIFY2(window.ui().stbManager->panelText(0).isEmpty(), qPrintable(window.ui().stbManager->panelText(0)));
        // The first drop typed nothing: the fields hold the second one's texts alone.
        QCOMPARE(form.result(), items.join(QLatin1Char('|')));
        QVERIFY(fixture.dialogs.messages.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // The desktop comes first: the application connects to it.
    std::optional<TGnomeDesktop> gnome;
    if (TGnomeDesktop::installed()) {
        gnome.emplace();
        gnome->hostThisProcess();
        qputenv("QT_QPA_PLATFORM", "wayland");
        // Its surface is then the window itself, placed where the test says.
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
        desktop = &*gnome;
    }
    QApplication app(argc, argv);
    TstGnomeDrag test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gnome_drag.moc"
