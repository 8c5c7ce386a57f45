// The window's picker shortcut in a Wayland session whose desktop portal (a
// stand-in on the program's session bus) has the GlobalShortcuts interface, or
// refuses, or lacks it: the desktop's keys bring up the picker, and where there
// are none the status bar and Options > Picker Shortcut... point to the desktop's
// own keyboard settings.

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <optional>

#include "form_storage.h"
#include "main_window.h"
#include "picker.h"
#include "portal/portal_global_shortcut.h"
#include "portal_bus.h"
#include "registry.h"
#include "status_bar.h"
#include "wayland_session.h"
#include "window_fixture.h"

namespace {

TWaylandSession *session = nullptr;
TPrivateBus *bus = nullptr;

void storePickerShortcut(const QString &keys)
{
    TRegistry reg;
    QVERIFY(reg.OpenKey(FormStorage::SettingsKey, true));
    reg.WriteString(QStringLiteral("PickerShortcut"), keys);
    reg.commit();
}

} // namespace

class TstPickerPortalShortcut : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!session)
            QSKIP("sway is not installed");
        QVERIFY2(session->isRunning(), qPrintable(session->error()));
        QVERIFY2(bus->isRunning(), "dbus-daemon did not start");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }
    void init()
    {
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        m_portal.emplace(*bus);
    }
    void cleanup()
    {
        m_fixture.reset();
        m_portal.reset();
    }

private:
    // The desktop's keys pressed until the picker shows: the window is not told
    // when the desktop's answer has come.
    bool activationShowsThePicker(const TfrmMain &window)
    {
        return QTest::qWaitFor([&] {
            m_portal->call(QStringLiteral("Activate"), {PortalGlobalShortcut::ShortcutId});
            QTest::qWait(50);
            return window.picker() && window.picker()->isVisible();
        }, 10000);
    }

private slots:

    // The stored keys are the ones asked for, once; the desktop's answer decides.
    void theDesktopsAnswerInTheWindow_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QString>("reason"); // a part of it; empty: none
        QTest::newRow("bound") << R"({"binds_at": "CreateSession"})" << true << "";
        QTest::newRow("bound to the keys the desktop kept")
            << R"({"binds_at": "CreateSession", "keeps": "Meta+K"})" << true
            << "The desktop gives the picker the shortcut Meta+K";
        QTest::newRow("refused") << R"({"answer": "refuse"})" << false
                                 << "The desktop gave the picker no shortcut: The shortcut was refused on the desktop.";
        QTest::newRow("no such interface (GNOME 43)") << R"({"offered": false})" << false
                                                      << "The desktop gave the picker no shortcut: The desktop offers no global shortcuts";
    }
    void theDesktopsAnswerInTheWindow()
    {
        QFETCH(QString, portal);
        QFETCH(bool, bound);
        QFETCH(QString, reason);
        QVERIFY(m_portal->start(QJsonDocument::fromJson(portal.toUtf8()).object()));
        storePickerShortcut(QStringLiteral("Ctrl+Alt+P"));
        TfrmMain &window = m_fixture->window(TWindowFixture::TShown::Exposed);
        TUStatusBar *status = window.ui().stbManager;
        if (!reason.isEmpty())
            QTRY_VERIFY2(status->reason().startsWith(reason), qPrintable(status->reason()));
        if (bound) {
            QVERIFY(activationShowsThePicker(window));
            QCOMPARE(m_portal->journal().filter(QStringLiteral("CreateSession")),
                     QStringList{QStringLiteral("CreateSession vellora_manager picker:CTRL+ALT+p")});
            if (reason.isEmpty())
                QCOMPARE(status->reason(), QString());
            return;
        }
        QVERIFY2(status->reason().contains(QStringLiteral("vellora-manager --pick")), qPrintable(status->reason()));
        window.ui().mitPickerShortcut->trigger();
        QCOMPARE(m_fixture->dialogs.shortcutShown.size(), 0);
        QCOMPARE(m_fixture->dialogs.messages.size(), 1);
        QVERIFY(m_fixture->dialogs.messages.first().contains(QStringLiteral("vellora-manager --pick")));
        QVERIFY(m_portal->call(QStringLiteral("Activate"), {PortalGlobalShortcut::ShortcutId}));
        QTest::qWait(300);
        QVERIFY(!window.picker());
        // The keys are kept for a session that can have them.
        QCOMPARE(window.PickerShortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+P")));
    }

    // Keys chosen in the window are asked for anew; the keys the desktop keeps then
    // still bring up the picker.
    void keysChosenInTheWindow()
    {
        QVERIFY(m_portal->start(QJsonDocument::fromJson(R"({"binds_at": "CreateSession"})").object()));
        TfrmMain &window = m_fixture->window(TWindowFixture::TShown::Exposed);
        QVERIFY(activationShowsThePicker(window));
        window.picker()->hide();
        m_fixture->dialogs.shortcutAnswer = QKeySequence(QStringLiteral("Meta+F5"));
        window.ui().mitPickerShortcut->trigger();
        QCOMPARE(m_fixture->dialogs.shortcutShown, QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Alt+Space"))});
        QTRY_COMPARE(m_portal->journal(), (QStringList{QStringLiteral("CreateSession vellora_manager picker:CTRL+ALT+space"),
                                                       QStringLiteral("Close"),
                                                       QStringLiteral("CreateSession vellora_manager picker:LOGO+F5")}));
        QCOMPARE(window.PickerShortcut(), QKeySequence(QStringLiteral("Meta+F5")));
        QVERIFY(activationShowsThePicker(window));
        QVERIFY(m_fixture->dialogs.errors.isEmpty());
    }

private:
    std::optional<TWindowFixture> m_fixture;
    std::optional<TPortalMock> m_portal;
};

int main(int argc, char *argv[])
{
    // The compositor comes first: the application connects to it. Its session bus
    // is the stand-in portal's.
    std::optional<TWaylandSession> sway;
    TPrivateBus privateBus;
    bus = &privateBus;
    if (TWaylandSession::installed(TWaylandSession::TCompositor::Sway)) {
        sway.emplace(TWaylandSession::TCompositor::Sway);
        sway->hostThisProcess();
        qputenv("DBUS_SESSION_BUS_ADDRESS", privateBus.address().toLocal8Bit());
        session = &*sway;
    }
    QApplication app(argc, argv);
    TstPickerPortalShortcut test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picker_portal_shortcut.moc"
