// The picker's shortcut on a real headless KDE Plasma (Wayland): the program
// binds it through the desktop's GlobalShortcuts portal, and the keys pressed on
// the desktop's keyboard bring up the picker. Keys chosen later in the program
// are only a wish: KDE keeps the ones it has, says so, and they still work.

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QTest>

#include <linux/input-event-codes.h>

#include <optional>

#include "kde_desktop.h"
#include "main_window.h"
#include "picker.h"
#include "status_bar.h"
#include "window_fixture.h"

namespace {

TKdeDesktop *desktop = nullptr;
constexpr int kWait = 15000;

// The components kglobalaccel holds shortcuts for ("/component/kwin", ...).
QStringList globalAccelComponents()
{
    const QDBusReply<QList<QDBusObjectPath>> reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/kglobalaccel"),
                                       QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("allComponents")),
        QDBus::Block, 5000);
    QStringList paths;
    for (const QDBusObjectPath &path : reply.value())
        paths << path.path();
    return paths;
}

bool pressCtrlAltSpace()
{
    return desktop->key(KEY_LEFTCTRL, true) && desktop->key(KEY_LEFTALT, true) && desktop->tap(KEY_SPACE)
           && desktop->key(KEY_LEFTALT, false) && desktop->key(KEY_LEFTCTRL, false);
}

} // namespace

class TstKdePickerShortcut : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!desktop)
            QSKIP("kwin_wayland, its portal or python3-pyatspi is not installed");
        QVERIFY2(desktop->isRunning(), qPrintable(desktop->error()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }

    void theDesktopsKeysBringThePicker()
    {
        TWindowFixture fixture;
        TWindowFixture::emptyStore();
        TfrmMain &window = fixture.window(TWindowFixture::TShown::Exposed);
        TUStatusBar *status = window.ui().stbManager;
        QTRY_VERIFY_WITH_TIMEOUT(globalAccelComponents().contains(QStringLiteral("/component/vellora_manager")), kWait);
        QCOMPARE(status->reason(), QString());
        QVERIFY(!window.picker());
        QVERIFY(pressCtrlAltSpace());
        QTRY_VERIFY_WITH_TIMEOUT(window.picker() && window.picker()->isVisible(), kWait);
        QTest::keyClick(window.picker()->query(), Qt::Key_Escape);
        QTRY_VERIFY(!window.picker()->isVisible());

        // Other keys asked for now: KDE keeps the ones it has, and the status bar names them.
        fixture.dialogs.shortcutAnswer = QKeySequence(QStringLiteral("Meta+F5"));
        window.ui().mitPickerShortcut->trigger();
        QTRY_VERIFY2_WITH_TIMEOUT(status->reason().startsWith(QStringLiteral("The desktop gives the picker the shortcut Ctrl+Alt+Space")),
                                  qPrintable(status->reason()), kWait);
        QVERIFY(pressCtrlAltSpace());
        QTRY_VERIFY_WITH_TIMEOUT(window.picker()->isVisible(), kWait);
        QVERIFY(fixture.dialogs.errors.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // The desktop comes first: the application connects to it.
    std::optional<TKdeDesktop> kde;
    if (TKdeDesktop::installed()) {
        kde.emplace(QStringList{QStringLiteral("us")}, TKdeDesktop::TGlobalShortcuts::On);
        desktop = &*kde;
        // Else the test says what failed, from the offscreen platform.
        if (kde->isRunning()) {
            kde->hostThisProcess();
            qputenv("QT_QPA_PLATFORM", "wayland");
            qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
        }
    }
    QApplication app(argc, argv);
    TstKdePickerShortcut test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kde_picker_shortcut.moc"
