// The picker on a private X server with openbox, typing with the real X11 backend
// into a zenity form the user was in: a query and Enter type into the form exactly,
// Escape types nothing, and a form gone before Enter gets nothing, nor does the
// form behind it.

#include <QApplication>
#include <QDBusConnection>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>

#include <algorithm>
#include <QTest>
#include <QTreeView>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <initializer_list>
#include <iterator>
#include <memory>

#include "delivery.h"
#include "find_bar.h"
#include "main_window.h"
#include "picker.h"
#include "portal_bus.h"
#include "status_bar.h"
#include "window_fixture.h"
#include "x11/x11_backend.h"
#include "x11/x11_hotkey.h"
#include "x_session.h"

namespace {

TXSession *session = nullptr;
const QString kPicker = QStringLiteral("Vellora Manager Picker");
const QString kForm = QStringLiteral("Signing up");
const QString kOther = QStringLiteral("Another form");
constexpr int kWait = 15000;

void tap(quint32 keysym)
{
    session->fakeKey(keysym, true);
    session->fakeKey(keysym, false);
}

void chord(std::initializer_list<quint32> keysyms)
{
    for (quint32 k : keysyms)
        session->fakeKey(k, true);
    for (auto k = std::rbegin(keysyms); k != std::rend(keysyms); ++k)
        session->fakeKey(*k, false);
}

// The desktop's notification server, as far as the program talks to it.
class TNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList bodies;

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &body, const QStringList &,
                const QVariantMap &, int)
    {
        bodies << body;
        return uint(bodies.size());
    }
};

} // namespace

class TstPicker : public QObject {
    Q_OBJECT

public:
    explicit TstPicker(const TPrivateBus &bus) : m_bus(bus) {}

private slots:
    void init()
    {
        QVERIFY2(session && session->isRunning(), session ? qPrintable(session->error()) : "no X session");
        QVERIFY(session->setLayout(QStringLiteral("us")));
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        writeGroup({"Signup"}, {"Jane", "Doe", "jane@example.org"});
        writeGroup({"Notes"}, {"Zoë Ünique, 東京"});
        writeGroup({"Empty"}, {});
    }
    void cleanup() { m_fixture.reset(); }

    void picksIntoTheFormYouWereIn_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("ending"); // enter, escape, gone
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("byShortcut"); // Ctrl+Alt+Space on the desktop rather than --pick
        QTest::newRow("a group: every item, Tab between") << "signup" << "enter" << "Jane|Doe|jane@example.org" << false;
        QTest::newRow("the shortcut, then a group") << "signup" << "enter" << "Jane|Doe|jane@example.org" << true;
        QTest::newRow("one item, found without its accents") << "zoe unique" << "enter" << "Zoë Ünique, 東京||" << false;
        QTest::newRow("the highlighted row, moved to with Down") << "a" << "down" << "jane@example.org||" << false;
        QTest::newRow("a group with no data") << "empty" << "enter" << "||" << false;
        QTest::newRow("Escape types nothing") << "signup" << "escape" << "||" << false;
        QTest::newRow("the form gone before Enter") << "signup" << "gone" << "" << false;
    }
    void picksIntoTheFormYouWereIn()
    {
        QFETCH(QString, query);
        QFETCH(QString, ending);
        QFETCH(QString, form);
        QFETCH(bool, byShortcut);
        TfrmMain &window = m_fixture->window(x11BackendFactory(), TWindowFixture::TShown::No);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto *job = window.findChild<FillingJob *>();
        // A form behind the one typed into: it must never get what was meant for that one.
        TZenityForm other(*session, kOther, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        QVERIFY(other.isReady());
        TZenityForm target(*session, kForm, {QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Mail")});
        QVERIFY(target.isReady());
        TXPointer pointer(session->display());
        pointer.click(target.firstEntry());
        QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kForm) && session->isActive(kForm), kWait);

        if (byShortcut) {
            QCOMPARE(window.PickerShortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+Space")));
            chord({XKB_KEY_Control_L, XKB_KEY_Alt_L, XKB_KEY_space});
            QTRY_VERIFY_WITH_TIMEOUT(window.picker() && window.picker()->isVisible(), kWait);
        } else {
            window.ShowPicker();
        }
        TPicker *picker = window.picker();
        QVERIFY(picker && picker->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kPicker), kWait);
        for (const QChar c : query)
            tap(c.unicode());
        QTRY_COMPARE_WITH_TIMEOUT(picker->query()->text(), query, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!picker->model()->isFilling() && picker->model()->rowCount() > 0, kWait);
        if (ending == QLatin1String("down")) {
            // "a": Jane first, then the address.
            QCOMPARE(picker->model()->data(picker->model()->index(0, 0)).toString(), QStringLiteral("Jane"));
            tap(XKB_KEY_Down);
            QTRY_COMPARE_WITH_TIMEOUT(picker->rows()->currentIndex().row(), 1, kWait);
        }
        if (ending == QLatin1String("gone")) {
            target.kill();
            QTRY_VERIFY_WITH_TIMEOUT(!session->isClient(kForm), kWait);
            QVERIFY(session->focusWindow(kPicker));
            QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kPicker), kWait);
        }
        tap(ending == QLatin1String("escape") ? XKB_KEY_Escape : XKB_KEY_Return);
        // The picker hides as it picks, and the delivery starts in the same turn.
        QTRY_VERIFY_WITH_TIMEOUT(!picker->isVisible(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!job->isRunning(), 60000);
        if (ending != QLatin1String("gone")) {
            if (ending == QLatin1String("escape"))
                QTest::qWait(300); // nothing may come later either
            pointer.click(target.okButton());
            QVERIFY2(target.result() == form, qPrintable(window.ui().stbManager->panelText(0) + QLatin1String(" / ")
                                                         + window.ui().stbManager->reason()));
        }
        pointer.click(other.okButton());
        QCOMPARE(other.result(), QStringLiteral("||"));
    }

    // Another program holds Ctrl+Alt+Space: the status bar says so, and Options >
    // Picker Shortcut... takes other keys, which then open the picker; keys that are
    // held too are refused and the ones before stay.
    void aShortcutTakenIsRefused()
    {
        X11Hotkey other(session->display());
        QVERIFY(other.grab(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space)));
        TfrmMain &window = m_fixture->window(x11BackendFactory(), TWindowFixture::TShown::No);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.ui().stbManager->reason().contains(QStringLiteral("Another program holds that shortcut")),
                 qPrintable(window.ui().stbManager->reason()));
        TRecordingDialogs &dialogs = m_fixture->dialogs;
        dialogs.shortcutAnswer = QKeySequence(QStringLiteral("Ctrl+Alt+Space"));
        window.ui().mitPickerShortcut->trigger();
        QCOMPARE(dialogs.errors.size(), 1);
        dialogs.shortcutAnswer = QKeySequence(QStringLiteral("Ctrl+Alt+P"));
        window.ui().mitPickerShortcut->trigger();
        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(window.PickerShortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+P")));
        chord({XKB_KEY_Control_L, XKB_KEY_Alt_L, XKB_KEY_p});
        QTRY_VERIFY_WITH_TIMEOUT(window.picker() && window.picker()->isVisible(), kWait);
        QTest::keyClick(window.picker()->query(), Qt::Key_Escape);
        QVERIFY(!window.picker()->isVisible());
    }

    // The picker never keeps the program alive without its window, nor ends it
    // while the window is only out of sight: closed by the window manager it only
    // hides, as a window Qt does not count as closed; the window's close hides it.
    void thePickerAndTheProgramsEnd()
    {
        TfrmMain &window = m_fixture->window(x11BackendFactory(), TWindowFixture::TShown::No);
        window.ShowPicker();
        QSignalSpy dismissed(window.picker(), &TPicker::dismissed);
        QVERIFY(window.picker()->close() == false);
        QVERIFY(!window.picker()->isVisible());
        QCOMPARE(dismissed.count(), 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.ShowPicker();
        QVERIFY(window.picker()->isVisible());
        QVERIFY(window.close());
        const QWidgetList shown = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(shown.begin(), shown.end(), [](const QWidget *w) { return w->isVisible(); }));
    }

    // With the window out of sight, the desktop says what the picker did.
    void outOfSightTheDesktopSays_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("said");
        QTest::newRow("typed") << false << "Typed \"Signup\".";
        QTest::newRow("the form gone") << true << "Nothing was typed: the previous window is gone.";
    }
    void outOfSightTheDesktopSays()
    {
        QFETCH(bool, gone);
        QFETCH(QString, said);
        QVERIFY(m_bus.isRunning());
        QDBusConnection bus = QDBusConnection::sessionBus();
        TNotifications server;
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server, QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        TfrmMain &window = m_fixture->window(x11BackendFactory(), TWindowFixture::TShown::No);
        TZenityForm target(*session, kForm, {QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Mail")});
        QVERIFY(target.isReady());
        TXPointer pointer(session->display());
        pointer.click(target.firstEntry());
        QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kForm) && session->isActive(kForm), kWait);
        window.ShowPicker();
        QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kPicker), kWait);
        for (const QChar c : QStringLiteral("signup"))
            tap(c.unicode());
        QTRY_VERIFY_WITH_TIMEOUT(!window.picker()->model()->isFilling() && window.picker()->model()->rowCount() > 0, kWait);
        if (gone) {
            target.kill();
            QTRY_VERIFY_WITH_TIMEOUT(!session->isClient(kForm), kWait);
            QVERIFY(session->focusWindow(kPicker));
            QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kPicker), kWait);
        }
        tap(XKB_KEY_Return);
        QTRY_COMPARE_WITH_TIMEOUT(server.bodies, QStringList{said}, kWait);
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        if (!gone) {
            pointer.click(target.okButton());
            QCOMPARE(target.result(), QStringLiteral("Jane|Doe|jane@example.org"));
        }
    }

private:
    const TPrivateBus &m_bus;
    std::optional<TWindowFixture> m_fixture;
};

int main(int argc, char *argv[])
{
    // The session comes first: the application connects to its display; and a bus
    // of the test's own, whose notification server is the test.
    TPrivateBus bus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    TXSession x;
    session = &x;
    x.hostThisProcess();
    QApplication app(argc, argv);
    TstPicker test(bus);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picker.moc"
