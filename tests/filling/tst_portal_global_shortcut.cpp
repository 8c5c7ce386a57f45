// The picker's shortcut through a stand-in GlobalShortcuts portal on a private
// session bus: what the desktop is asked for, what it answers (bound, refused,
// absent), and which activations reach the program.

#include <QDBusConnection>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "portal/portal_global_shortcut.h"
#include "portal_bus.h"
#include "shortcut_keys.h"

namespace {

// The tests that talk to the portal start the mock with a JSON description of its behaviour, then
// make a PortalGlobalShortcut on their own bus connection, grab keys and watch its signals with
// spies. The mock's journal is compared as a whole list of strings, so a missing, extra or
// misplaced call fails. init() and cleanup() give each run a new mock and connection, while one
// bus serves the whole class.
const QKeyCombination CtrlAltSpace(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space);

// Text that does not parse gives an empty object, the same as "{}", so a mistyped row runs as the
// plain case instead of stopping the test.
QJsonObject parameters(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

class TstPortalGlobalShortcut : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY2(m_bus.isRunning(), "dbus-daemon did not start");
        m_mock = std::make_unique<TPortalMock>(m_bus);
        // Qt keeps connections by name and hands back the existing one for a name in use. The
        // counter makes shortcut-1, shortcut-2 and so on, one for each run, data rows included.
        m_connection = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("shortcut-%1").arg(++m_runs));
        QVERIFY(m_connection.isConnected());
    }
    void cleanup()
    {
        m_mock.reset();
        // This only takes the name out of Qt's table. The connection itself closes when its last
        // copy goes, and m_connection holds one until init() assigns the next.
        QDBusConnection::disconnectFromBus(m_connection.name());
    }

    void triggersAsThePortalNamesThem_data()
    {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("Ctrl+Alt+Space") << CtrlAltSpace << "CTRL+ALT+space";
        // Modifiers come in a fixed order, whatever order they were combined in, and the letter is
        // lower case, as X names the key without Shift.
        QTest::newRow("every modifier, a letter") << QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, Qt::Key_K) << "SHIFT+CTRL+ALT+LOGO+k";
        QTest::newRow("a function key") << QKeyCombination(Qt::MetaModifier, Qt::Key_F12) << "LOGO+F12";
        QTest::newRow("Page Down has its X name") << QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown) << "CTRL+Next";
        // An empty trigger means that the keys cannot be put into words for the portal.
        // keysItCannotAskFor() uses the same key to see grab() turn it down.
        QTest::newRow("a key with no name") << QKeyCombination(Qt::ControlModifier, Qt::Key_Percent) << "";
    }
    void triggersAsThePortalNamesThem()
    {
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, trigger);
        QCOMPARE(shortcutTrigger(keys), trigger);
    }

    // Whichever way the desktop binds, it is asked once for the keys wanted, and
    // says which keys it gave; refusals and absence come as one reason each.
    void theDesktopsAnswer_data()
    {
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("bound"); // empty: refused
        QTest::addColumn<QString>("reason");
        // The wanted keys go along with CreateSession already, for desktops that bind there.
        // BindShortcuts repeats them where the first call has bound nothing.
        const QString create = QStringLiteral("CreateSession vellora_manager picker:CTRL+ALT+space");
        const QString bind = QStringLiteral("BindShortcuts picker:CTRL+ALT+space");
        QTest::newRow("bound by BindShortcuts") << "{}" << QStringList{create, bind} << "CTRL+ALT+space" << "";
        QTest::newRow("bound as the session is made (KDE 5.27)") << R"({"binds_at": "CreateSession"})"
                                                                 << QStringList{create} << "CTRL+ALT+space" << "";
        QTest::newRow("the desktop's settings keep other keys")
            << R"({"binds_at": "CreateSession", "keeps": "Meta+P"})" << QStringList{create} << "Meta+P" << "";
        // Close ends the journal here and in the next two rows: a session that got no keys is
        // given up. The bound rows expect none.
        QTest::newRow("refused by the user") << R"({"answer": "refuse"})" << QStringList{create, bind, "Close"} << ""
                                             << "The shortcut was refused on the desktop.";
        QTest::newRow("failed") << R"({"answer": "fail"})" << QStringList{create, bind, "Close"} << ""
                                << "The desktop did not bind the shortcut.";
        QTest::newRow("granted without keys") << R"({"answer": "nothing"})" << QStringList{create, bind, "Close"} << ""
                                              << "The desktop bound no keys to the picker.";
        QTest::newRow("no such interface") << R"({"offered": false})" << QStringList{} << ""
                                           << "The desktop offers no global shortcuts";
    }
    void theDesktopsAnswer()
    {
        QFETCH(QString, portal);
        QFETCH(QStringList, calls);
        QFETCH(QString, bound);
        QFETCH(QString, reason);
        QVERIFY(m_mock->start(parameters(portal)));
        PortalGlobalShortcut shortcut(m_connection);
        QSignalSpy bounds(&shortcut, &GlobalShortcut::bound);
        QSignalSpy refusals(&shortcut, &GlobalShortcut::refused);
        // The default keys, then the stored ones, in one turn: one question.
        QVERIFY(shortcut.grab(QKeyCombination(Qt::ControlModifier, Qt::Key_P)));
        // A true result only says that the keys can be asked for; the outcome comes later by
        // signal. Had the first grab been sent on its own, picker:CTRL+P would stand in the
        // journal and the comparison below would fail.
        QVERIFY(shortcut.grab(CtrlAltSpace));
        // The sum waits for whichever signal comes, so a wrong kind of answer fails in the checks
        // below and not by running out of time.
        QTRY_COMPARE(bounds.size() + refusals.size(), 1);
        // The journal is waited for as well, since the Close after a refusal may reach the mock
        // later than the signal reaches the spy.
        QTRY_COMPARE(m_mock->journal(), calls);
        if (bound.isEmpty()) {
            // Only the beginning is compared, so a reason may go on with details.
            QVERIFY2(refusals.first().first().toString().startsWith(reason), qPrintable(refusals.first().first().toString()));
            QCOMPARE(shortcut.error(), refusals.first().first().toString());
        } else {
            QCOMPARE(bounds.first().first().toString(), bound);
        }
        // Time for a second answer to turn up: a bound after a refusal, or the same signal twice,
        // would make the sum 2.
        QTest::qWait(200);
        QCOMPARE(bounds.size() + refusals.size(), 1);
    }

    // Only this session's own shortcut brings the picker, not a stranger's of the
    // same id, nor another id; after the keys are let go, nothing does.
    void activationsOfItsOwnSessionOnly()
    {
        QVERIFY(m_mock->start(parameters(R"({"binds_at": "CreateSession"})")));
        PortalGlobalShortcut shortcut(m_connection);
        QSignalSpy bounds(&shortcut, &GlobalShortcut::bound);
        QSignalSpy activations(&shortcut, &GlobalShortcut::activated);
        QVERIFY(shortcut.grab(CtrlAltSpace));
        QTRY_COMPARE(bounds.size(), 1);
        // The foreign id goes first. If it counted, the spy would hold 2 by the end of the wait
        // below, not 1.
        QVERIFY(m_mock->call(QStringLiteral("Activate"), {QStringLiteral("other")}));
        QVERIFY(m_mock->call(QStringLiteral("Activate"), {PortalGlobalShortcut::ShortcutId}));
        QTRY_COMPARE(activations.size(), 1);
        QTest::qWait(200);
        QCOMPARE(activations.size(), 1);

        // A combination without a key lets the shortcut go, and this too counts as success.
        QVERIFY(shortcut.grab(QKeyCombination()));
        // Entry 0 is CreateSession. value(1) gives an empty string while Close has not arrived, so
        // the check can be repeated without reading past the end of the list.
        QTRY_COMPARE(m_mock->journal().value(1), QStringLiteral("Close"));
        QVERIFY(m_mock->call(QStringLiteral("Activate"), {PortalGlobalShortcut::ShortcutId}));
        QTest::qWait(200);
        QCOMPARE(activations.size(), 1);
    }

    // New keys end the session and ask in a new one, under the same name, which
    // the desktop keeps the user's keys under.
    void newKeysAskAgain()
    {
        QVERIFY(m_mock->start(parameters(R"({"binds_at": "CreateSession"})")));
        PortalGlobalShortcut shortcut(m_connection);
        QSignalSpy bounds(&shortcut, &GlobalShortcut::bound);
        QSignalSpy activations(&shortcut, &GlobalShortcut::activated);
        QVERIFY(shortcut.grab(CtrlAltSpace));
        QTRY_COMPARE(bounds.size(), 1);
        // The first shortcut is still bound here; no grab of nothing is needed in between.
        QVERIFY(shortcut.grab(QKeyCombination(Qt::MetaModifier, Qt::Key_F5)));
        QTRY_COMPARE(bounds.size(), 2);
        QCOMPARE(bounds.last().first().toString(), QStringLiteral("LOGO+F5"));
        QCOMPARE(m_mock->journal(), (QStringList{QStringLiteral("CreateSession vellora_manager picker:CTRL+ALT+space"),
                                                 QStringLiteral("Close"),
                                                 QStringLiteral("CreateSession vellora_manager picker:LOGO+F5")}));
        // The filter on the shortcut's own session has to follow the change: an activation in the
        // second session counts, and counts once.
        QVERIFY(m_mock->call(QStringLiteral("Activate"), {PortalGlobalShortcut::ShortcutId}));
        QTRY_COMPARE(activations.size(), 1);
    }

    // Such keys fail at once, with false and a text in error(), not by the refused signal. The
    // mock is running, so an empty journal means that nothing was asked, not that nobody could
    // answer.
    void keysItCannotAskFor()
    {
        QVERIFY(m_mock->start());
        PortalGlobalShortcut shortcut(m_connection);
        QVERIFY(!shortcut.grab(QKeyCombination(Qt::ControlModifier, Qt::Key_Percent)));
        QVERIFY(!shortcut.error().isEmpty());
        QTest::qWait(200);
        QCOMPARE(m_mock->journal(), QStringList());
    }

    // The desktop may end the shortcut later (the user removed it): a reason, once.
    void endedByTheDesktop()
    {
        QVERIFY(m_mock->start(parameters(R"({"binds_at": "CreateSession"})")));
        PortalGlobalShortcut shortcut(m_connection);
        QSignalSpy bounds(&shortcut, &GlobalShortcut::bound);
        QSignalSpy refusals(&shortcut, &GlobalShortcut::refused);
        QVERIFY(shortcut.grab(CtrlAltSpace));
        QTRY_COMPARE(bounds.size(), 1);
        QVERIFY(m_mock->call(QStringLiteral("CloseSessions")));
        // The end arrives by the same signal as a refusal, though bound was already sent. A
        // listener must therefore expect refused at any time after bound.
        QTRY_COMPARE(refusals.size(), 1);
        QCOMPARE(refusals.first().first().toString(), QStringLiteral("The desktop ended the shortcut."));
    }

private:
    // Declared before the mock, so it is destroyed after the mock that was given it.
    TPrivateBus m_bus;
    std::unique_ptr<TPortalMock> m_mock;
    // QDBusConnection has no default constructor, so the member starts out unconnected until
    // init() assigns the real one.
    QDBusConnection m_connection{QString()};
    int m_runs = 0;
};

// The D-Bus signals and the repeated checks need an event loop, but no display.
QTEST_GUILESS_MAIN(TstPortalGlobalShortcut)
#include "tst_portal_global_shortcut.moc"
