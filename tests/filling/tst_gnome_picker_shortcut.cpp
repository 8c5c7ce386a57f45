// The picker's shortcut on a real headless GNOME 43 (Wayland), which binds none:
// the status bar says so, and Options > Picker Shortcut... points to the desktop's
// own keyboard settings instead of asking keys. GNOME's portal backend has no
// GlobalShortcuts; with KDE's backend installed too, xdg-desktop-portal 1.16
// offers the interface all the same and its CreateSession fails (code 2), which
// is what happens here.

#include <QApplication>
#include <QTest>

#include <optional>

#include "gnome_desktop.h"
#include "main_window.h"
#include "status_bar.h"
#include "window_fixture.h"

namespace {

TGnomeDesktop *desktop = nullptr;

} // namespace

class TstGnomePickerShortcut : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!desktop)
            QSKIP("gnome-shell, its portal or python3-dbusmock is not installed");
        QVERIFY2(desktop->isRunning(), qPrintable(desktop->error()));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }

    void theDesktopsSettingsAreTheWay()
    {
        TWindowFixture fixture;
        TWindowFixture::emptyStore();
        TfrmMain &window = fixture.window(TWindowFixture::TShown::Exposed);
        TUStatusBar *status = window.ui().stbManager;
        QTRY_VERIFY2_WITH_TIMEOUT(
            status->reason().startsWith(QStringLiteral("The desktop gave the picker no shortcut: ")),
            qPrintable(status->reason()), 15000);
        QVERIFY(status->reason().contains(QStringLiteral("vellora-manager --pick")));
        window.ui().mitPickerShortcut->trigger();
        QCOMPARE(fixture.dialogs.shortcutShown.size(), 0);
        QCOMPARE(fixture.dialogs.messages.size(), 1);
        QVERIFY(fixture.dialogs.messages.first().contains(QStringLiteral("vellora-manager --pick")));
    }
};

int main(int argc, char *argv[])
{
    // The desktop comes first: the application connects to it.
    std::optional<TGnomeDesktop> gnome;
    if (TGnomeDesktop::installed()) {
        gnome.emplace();
        desktop = &*gnome;
        // Else the test says what failed, from the offscreen platform.
        if (gnome->isRunning()) {
            gnome->hostThisProcess();
            qputenv("QT_QPA_PLATFORM", "wayland");
        }
    }
    QApplication app(argc, argv);
    TstGnomePickerShortcut test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gnome_picker_shortcut.moc"
