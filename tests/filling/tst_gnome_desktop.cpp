// The headless GNOME harness itself: it starts, offers the RemoteDesktop
// portal, its pointer lands where asked, a form takes keys and reports them,
// the portal's approval dialog is answered, and layouts are set and switched.

#include "gnome_desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <linux/input-event-codes.h>
#include <memory>

namespace {

// Runs one GNOME desktop for nearly all the tests and checks it from outside, over its session
// bus, its environment and the forms shown on it. Input takes two paths: usKey turns characters
// into evdev codes that go through TGnomeDesktop, while the portal test sends keysyms over D-Bus.
// Both are judged by the text a TGnomeForm returns at the end. Portal methods answer later by a
// signal, so request() subscribes, calls and hands back a TPortalAnswer that the signal fills in.
const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString RemoteDesktop = QStringLiteral("org.freedesktop.portal.RemoteDesktop");

struct Key {
    quint32 code;
    bool shift;
};

// Keys of the us layout for the few characters the tests type.
Key usKey(QChar c)
{
    // Evdev numbers the letters of one keyboard row consecutively, so a letter's index is its
    // offset from the row's first key: 'e' is index 2 in row1, hence KEY_Q + 2, which is KEY_E.
    static const QString row1 = QStringLiteral("qwertyuiop"), row2 = QStringLiteral("asdfghjkl"), row3 = QStringLiteral("zxcvbnm");
    const QChar lower = c.toLower();
    const bool shift = c.isUpper() || c == QLatin1Char('!');
    if (c == QLatin1Char(' '))
        return {KEY_SPACE, false};
    if (c == QLatin1Char('!'))
        return {KEY_1, true};
    // KEY_0 comes after KEY_9, not before KEY_1, so zero can't use the digit formula below; '3'
    // there gives KEY_1 + 2, which is KEY_3.
    if (c == QLatin1Char('0'))
        return {KEY_0, false};
    if (c.isDigit())
        return {quint32(KEY_1 + c.digitValue() - 1), false};
    if (const int i = row1.indexOf(lower); i >= 0)
        return {quint32(KEY_Q + i), shift};
    if (const int i = row2.indexOf(lower); i >= 0)
        return {quint32(KEY_A + i), shift};
    if (const int i = row3.indexOf(lower); i >= 0)
        return {quint32(KEY_Z + i), shift};
    // Code 0 is no real key; typeWithKeycodes takes it as "cannot be typed" and fails.
    return {0, false};
}

// Events sent back to back lose Shift levels in mutter: a pause after each.
bool sendKey(TGnomeDesktop &desktop, quint32 code, bool pressed)
{
    const bool sent = desktop.key(code, pressed);
    QThread::msleep(10);
    return sent;
}

bool typeWithKeycodes(TGnomeDesktop &desktop, const QString &text)
{
    for (const QChar c : text) {
        const Key k = usKey(c);
        if (k.code == 0)
            return false;
        // Shift must go down before the key and up after it: 'Z' sends four events, 'q' two. The
        // first event that can't be sent ends the typing, with the characters before it already
        // typed.
        if ((k.shift && !sendKey(desktop, KEY_LEFTSHIFT, true)) || !sendKey(desktop, k.code, true)
            || !sendKey(desktop, k.code, false) || (k.shift && !sendKey(desktop, KEY_LEFTSHIFT, false)))
            return false;
    }
    return true;
}

} // namespace

// A portal request's answer (org.freedesktop.portal.Request.Response).
class TPortalAnswer : public QObject {
    Q_OBJECT
public:
    // Portal answers use 0 to 2, with 0 for success, so 99 means that no Response has arrived and
    // a comparison with 0 fails after a timeout.
    uint code = 99;
    QVariantMap results;
signals:
    void answered();
public slots:
    // The signature must match the SLOT string in request() and the D-Bus types of Response. Both
    // fields are stored before the signal, so whoever waits on answered() finds them filled.
    void response(uint c, const QVariantMap &r)
    {
        code = c;
        results = r;
        emit answered();
    }
};

class TstGnomeDesktop : public QObject {
    Q_OBJECT

private:
    // Created in initTestCase and shared by the tests, so pointer position and focus carry over
    // from one to the next.
    std::unique_ptr<TGnomeDesktop> m_desktop;

    // Calls a portal method whose answer comes as a Request's Response;
    // waitForAnswer false for Start, whose answer waits for the dialog.
    std::unique_ptr<TPortalAnswer> request(const QString &method, const QVariantList &arguments, QVariantMap options,
                                           bool waitForAnswer = true)
    {
        QDBusConnection bus = m_desktop->sessionBus();
        // The token becomes the last element of an object path, which allows only letters, digits
        // and underscores; a new one for each call keeps answers apart.
        const QString token = QStringLiteral("t%1").arg(QRandomGenerator::global()->generate());
        // The portal builds the request path from the caller's unique name without its colon and
        // with dots replaced: ":1.42" becomes "1_42".
        const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        auto answer = std::make_unique<TPortalAnswer>();
        // Subscribed before the call is sent, since a quick Response would otherwise be gone
        // before anyone listened.
        bus.connect(PortalName, QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token),
                    QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), answer.get(),
                    SLOT(response(uint, QVariantMap)));
        options.insert(QStringLiteral("handle_token"), token);
        QDBusMessage call = QDBusMessage::createMethodCall(PortalName, PortalPath, RemoteDesktop, method);
        call.setArguments(arguments + QVariantList{options});
        // The direct reply is dropped. A call that fails outright sends no Response and shows as
        // code 99 once the wait runs out.
        bus.asyncCall(call);
        if (waitForAnswer) {
            QSignalSpy spy(answer.get(), &TPortalAnswer::answered);
            spy.wait(20000);
        }
        // The caller must keep the object as long as it expects an answer: destroying it ends the
        // subscription.
        return answer;
    }

private slots:
    void initTestCase()
    {
        // A skip or failure here keeps the other tests from running, so they use m_desktop without
        // a null check.
        if (!TGnomeDesktop::installed())
            QSKIP("gnome-shell, the portals, dbusmock or pyatspi are not installed");
        m_desktop = std::make_unique<TGnomeDesktop>();
        QVERIFY2(m_desktop->isRunning(), qPrintable(m_desktop->error()));
        qInfo("the desktop started in %lld ms", m_desktop->startMs());
    }

    void cleanupTestCase() { m_desktop.reset(); }

    void startsPrivateAndOffersThePortal()
    {
        const QDBusMessage reply = m_desktop->sessionBus().call(
            QDBusMessage::createMethodCall(PortalName, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                           QStringLiteral("Get")) << RemoteDesktop << QStringLiteral("AvailableDeviceTypes"));
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // Properties.Get wraps its value in a variant, which has to be unwrapped first. A missing
        // value turns into 0 and fails the next check.
        const uint types = reply.arguments().value(0).value<QDBusVariant>().variant().toUInt();
        // Masked because other device bits may be set too: 7 & 3 is still 3.
        QCOMPARE(types & 3u, 3u); // keyboard and pointer

        const QProcessEnvironment env = m_desktop->environment();
        const QFileInfo runtime(env.value(QStringLiteral("XDG_RUNTIME_DIR")));
        QVERIFY(runtime.isDir());
        // Qt keeps permissions in hex digits, not octal: mode 0700 reads as 0x7700, and 0x0077
        // picks the group and other digits.
        QCOMPARE(int(runtime.permissions() & 0x0077), 0); // no group or other bits
        QVERIFY(QFileInfo::exists(runtime.filePath() + QLatin1Char('/') + env.value(QStringLiteral("WAYLAND_DISPLAY"))));
        // path() is the directory that holds the runtime directory, so the homes may lie beside
        // it: for /tmp/x/run the prefix is /tmp/x.
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            QVERIFY2(env.value(QString::fromLatin1(name)).startsWith(runtime.path()), name);
        QCOMPARE(env.value(QStringLiteral("XDG_CURRENT_DESKTOP")), QStringLiteral("GNOME"));
        QVERIFY(env.value(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")).contains(runtime.path()));

        // gnome-shell's own ibus-daemon, which a later delivery will use.
        QFile ibus(m_desktop->ibusAddressFile());
        QVERIFY2(ibus.open(QIODevice::ReadOnly), qPrintable(ibus.fileName()));
        QVERIFY(ibus.readAll().contains("IBUS_ADDRESS=unix:"));
    }

    void pointerLandsWhereAsked_data()
    {
        QTest::addColumn<QPoint>("target");
        QTest::newRow("middle") << QPoint(640, 400);
        QTest::newRow("top left") << QPoint(0, 0);
        // The last pixel of a 1280x800 screen, as coordinates start at 0.
        QTest::newRow("bottom right") << QPoint(1279, 799);
        QTest::newRow("odd place") << QPoint(37, 611);
        // In a full run the pointer is already there, so this row asks for a move of no distance.
        QTest::newRow("same place again") << QPoint(37, 611);
    }

    void pointerLandsWhereAsked()
    {
        QFETCH(QPoint, target);
        QVERIFY(m_desktop->movePointerTo(target));
        QCOMPARE(m_desktop->pointer(), target);
    }

    void formReportsWhatTheTestsKeysTyped()
    {
        TGnomeForm form(*m_desktop, {QStringLiteral("First"), QStringLiteral("Second")});
        QVERIFY2(form.isReady(), qPrintable(form.error()));
        QVERIFY(form.rect().contains(form.entry(0)) && form.rect().contains(form.entry(1)));
        QVERIFY(form.entry(0).y() < form.entry(1).y());
        // The second field first: the click, not zenity's initial focus, chooses the field.
        QVERIFY(m_desktop->click(form.entry(1)));
        QVERIFY(typeWithKeycodes(*m_desktop, QStringLiteral("Zq 39!")));
        QVERIFY(m_desktop->click(form.entry(0)));
        QVERIFY(typeWithKeycodes(*m_desktop, QStringLiteral("ab")));
        // Fields are joined by '|' in form order, not typing order: "ab" was typed last but comes
        // first.
        const QString result = form.result();
        QVERIFY2(!result.isEmpty(), qPrintable(form.error()));
        QCOMPARE(result, QStringLiteral("ab|Zq 39!"));
    }

    void closedFormLeavesNoWindow()
    {
        TGnomeForm form(*m_desktop, {QStringLiteral("Gone")});
        QVERIFY2(form.isReady(), qPrintable(form.error()));
        QVERIFY(form.close());
        QVERIFY(form.result(1000).isEmpty());
    }

    void portalSessionIsApprovedAndTypes()
    {
        TGnomeForm form(*m_desktop, {QStringLiteral("Portal")});
        QVERIFY2(form.isReady(), qPrintable(form.error()));
        QVERIFY(m_desktop->click(form.entry(0)));

        const auto created = request(QStringLiteral("CreateSession"), {},
                                     {{QStringLiteral("session_handle_token"), QStringLiteral("vellora")}});
        QCOMPARE(created->code, 0u);
        // The portal returns the handle as a plain string, while the later calls need an object
        // path, so it is converted here.
        const QDBusObjectPath session(created->results.value(QStringLiteral("session_handle")).toString());
        QVERIFY(!session.path().isEmpty());
        QCOMPARE(request(QStringLiteral("SelectDevices"), {QVariant::fromValue(session)},
                         {{QStringLiteral("types"), 3u}})->code, 0u);
        // Waiting inside request() would use up its timeout, because the answer depends on the
        // approval made below.
        const auto started = request(QStringLiteral("Start"), {QVariant::fromValue(session), QString()}, {}, false);
        QVERIFY(m_desktop->waitForApprovalDialog(20000));
        QVERIFY(m_desktop->approve());
        QSignalSpy spy(started.get(), &TPortalAnswer::answered);
        // The answer may have come before the spy existed, and the spy would then wait in vain;
        // the stored code is checked first.
        QVERIFY(started->code == 0u || spy.wait(20000));
        QCOMPARE(started->code, 0u);
        QVERIFY(started->results.value(QStringLiteral("devices")).toUInt() & 1u);

        // Unshifted keysyms only: Shift levels need paces, which is not what this checks.
        for (const QChar c : QStringLiteral("ok 7")) {
            for (const bool pressed : {true, false}) {
                QDBusMessage call = QDBusMessage::createMethodCall(PortalName, PortalPath, RemoteDesktop,
                                                                   QStringLiteral("NotifyKeyboardKeysym"));
                // For Latin-1 characters the keysym equals the character code, so 'o' is 111. The
                // portal expects a signed keysym and an unsigned state, 1 for pressed and 0 for
                // released, hence the casts.
                call.setArguments({QVariant::fromValue(session), QVariantMap(), int(c.unicode()), uint(pressed)});
                // Waiting for each reply keeps presses and releases in order and catches an error
                // at the event that caused it.
                QCOMPARE(m_desktop->sessionBus().call(call).type(), QDBusMessage::ReplyMessage);
            }
        }
        QCOMPARE(form.result(), QStringLiteral("ok 7"));
    }

    void layoutsAreSetBeforeTheStartAndSwitch()
    {
        // Layouts are given at construction, so this test needs a desktop of its own, running
        // beside the shared one.
        TGnomeDesktop desktop({QStringLiteral("us"), QStringLiteral("ru")});
        QVERIFY2(desktop.isRunning(), qPrintable(desktop.error()));
        QCOMPARE(desktop.currentLayout(), 0);
        TGnomeForm form(desktop, {QStringLiteral("Layouts")});
        QVERIFY2(form.isReady(), qPrintable(form.error()));
        QVERIFY(desktop.click(form.entry(0)));
        QVERIFY(desktop.tap(KEY_Q));
        QVERIFY(desktop.selectLayout(1));
        QCOMPARE(desktop.currentLayout(), 1);
        // The same physical key as before: KEY_Q gives 'q' under us and 'й' under ru, so the
        // result shows which layout was active at each tap.
        QVERIFY(desktop.tap(KEY_Q));
        QVERIFY(desktop.selectLayout(0));
        QVERIFY(desktop.tap(KEY_W));
        QCOMPARE(form.result(), QStringLiteral("qйw"));
    }
};

// No GUI application is needed, as the windows belong to other processes; the core one supplies
// the event loop that delivers portal answers.
QTEST_GUILESS_MAIN(TstGnomeDesktop)
#include "tst_gnome_desktop.moc"
