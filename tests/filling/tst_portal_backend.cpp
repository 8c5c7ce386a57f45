// The portal backend against a stand-in portal on a private session bus: the
// session's start, its restore token in the store, its end by the desktop, and
// exactly which events a delivery sends.

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <xkbcommon/xkbcommon.h>

#include "delivery.h"
#include "form_storage.h"
#include "portal/portal_backend.h"
#include "portal_bus.h"
#include "portal/portal_session.h"
#include "store_fixture.h"
#include "stored_restore_token.h"
#include "temp_home.h"

// Drives real deliveries end to end and compares two journals kept by the mock portal, the session
// calls it received and the input events it was sent, together with the result, the last status
// text and the stored token. init() gives each test and each data row a new TPortalDesktop. A test
// then starts the mock, sets layouts or an input method through the members of TstPortalBackend,
// and calls deliver(), which runs one FillingJob to its end. The PortalSession is made only when
// session() is first called, so a stored token, session options and environment have to be set
// before that. Expected journals are composed from ClickEvents, expandStrokes() and
// sessionStart().
Q_DECLARE_METATYPE(PortalProbe)

namespace {

// Name of the entry under the settings key. Tests write it as name, equals sign and token to
// prepare a kept token, and storedToken() looks for the same form.
const QString TokenValue = QStringLiteral("RemoteDesktopRestoreToken");

// The four events that open a delivery before any key. The two motions cancel out, so the pointer
// ends where it was dropped. Tests that cut a session after a number of events count these four as
// well.
const QStringList ClickEvents{QStringLiteral("motion 1 0"), QStringLiteral("motion -1 0"),
                              QStringLiteral("button 0x110 down"), QStringLiteral("button 0x110 up")};

// What one deliver() call leaves for the test to check. The result comes from the finished signal,
// or is made up by deliver() when that signal did not come in time.
struct TRun {
    DeliveryResult result;
    // The text of the latest statusChanged signal. Tests expect it to equal the result's message,
    // so on success it has to be empty again.
    QString lastStatus;
    // What the test waited for while the delivery ran came about.
    bool meanwhileCame = true;
};

// Lets a data row keep the mock's settings as readable JSON text. Text that does not parse gives
// an empty object, which starts the mock with its defaults, so a typing mistake in a row shows up
// only as a wrong journal.
QJsonObject parseParameters(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The token kept under the settings key, read with the store's own accessor.
QString storedToken()
{
    // The equals sign is part of the match, so an entry whose name merely begins with the same
    // letters is not taken. From "RemoteDesktopRestoreToken=restore-1" the part after the sign,
    // "restore-1", is returned. No entry and an entry with an empty value both give an empty
    // string.
    for (const QString &entry : StoreFixture::valueEntries(FormStorage::SettingsKey))
        if (entry.startsWith(TokenValue + QLatin1Char('=')))
            return entry.mid(TokenValue.size() + 1);
    return {};
}

// "sym:ssharp" and "key:15" into the portal's journal lines, press and release.
QStringList expandStrokes(const QStringList &strokes)
{
    // Each stroke becomes two lines, press then release, in the order given. "sym:a" turns into
    // "keysym 0x61 down" and "keysym 0x61 up", and "key:15" into "keycode 15 down" and "keycode 15
    // up".
    QStringList out;
    for (const QString &stroke : strokes) {
        const QString name = stroke.section(QLatin1Char(':'), 1);
        QString line;
        if (stroke.startsWith(QLatin1String("sym:"))) {
            // The name is resolved by xkbcommon rather than written as a number, so rows stay
            // readable. A character without a name of its own is given by code point: U5929
            // becomes 0x1005929, the code point plus 0x1000000.
            const xkb_keysym_t sym = xkb_keysym_from_name(name.toLatin1().constData(), XKB_KEYSYM_NO_FLAGS);
            // A misspelt name in a data row ends the whole program here. Otherwise the row would
            // compare against keysym 0 and fail with a misleading difference.
            if (sym == XKB_KEY_NoSymbol)
                qFatal("unknown keysym name %s", qPrintable(name));
            line = QStringLiteral("keysym 0x%1").arg(sym, 0, 16);
        } else {
            // Whatever does not start with "sym:" is taken as a key code and copied unchanged, so
            // a row must write the code in decimal as the journal does.
            line = QStringLiteral("keycode ") + name;
        }
        out << line + QStringLiteral(" down") << line + QStringLiteral(" up");
    }
    return out;
}

// The two calls that open a session on a portal with persistence. The caller appends what Start is
// expected to log, since that depends on whether the token was known. The journal writes a missing
// token as "-", hence the replacement for an empty one.
QStringList sessionStart(const QString &token)
{
    return {QStringLiteral("CreateSession"),
            QStringLiteral("SelectDevices types=3 persist=2 token=%1").arg(token.isEmpty() ? QStringLiteral("-") : token)};
}

// Writes down what the backend asks of it; a field with input-method support
// has the focus from the start when focused is set.
class TRecordingInputMethod : public TextInputMethod {
public:
    // calls is shared with the test because the backend owns the input method and may destroy it
    // before the test reads the list. It may be null when a test does not look at the calls. With
    // joins false, begin() fails and gives a reason.
    TRecordingInputMethod(std::shared_ptr<QStringList> calls, bool focused, bool joins = true)
        : m_calls(std::move(calls)), m_focused(focused), m_joins(joins)
    {
    }
    bool begin(const std::atomic_bool *, QString *why) override
    {
        // Recorded before the outcome is decided, so a failed attempt to join also leaves a
        // "begin".
        record(QStringLiteral("begin"));
        if (!m_joins)
            *why = QStringLiteral("IBus refused");
        return m_joins;
    }
    // The wait is answered at once with the fixed setting, so a test for a field without
    // input-method support does not have to sit through a timeout. waitForFocusMove() does the
    // same.
    bool waitForFocus(int) override { return m_focused; }
    quint64 focusMark() override { return 0; }
    bool waitForFocusMove(quint64, int) override { return m_focused; }
    bool commit(const QString &text, QString *) override
    {
        // Each call adds one entry, so the list shows how the backend split its texts as well as
        // what it committed.
        record(QStringLiteral("commit ") + text);
        return true;
    }
    void end() override
    {
        // Only the first call is written down. An explicit end followed by another during clean-up
        // therefore still leaves one "end" in the list, which is what the tests expect.
        if (!std::exchange(m_ended, true))
            record(QStringLiteral("end"));
    }

private:
    void record(const QString &call)
    {
        if (m_calls)
            *m_calls << call;
    }
    // Null when the test does not want the calls; record() then drops them.
    std::shared_ptr<QStringList> m_calls;
    bool m_focused;
    bool m_joins;
    bool m_ended = false;
};

// One test's desktop: store folders of its own, a private session bus and the
// stand-in portal on it. The program's portal session is made on first use, as
// the program makes it at its start: with the token the store keeps then. What
// the test changed in the environment is put back when it goes.
class TPortalDesktop {
public:
    TPortalDesktop() = default;
    ~TPortalDesktop()
    {
        // The session goes first, while the bus and the mock it talks to still exist. The members
        // would otherwise be destroyed only after the environment had been put back.
        m_session.reset();
        // Restored from the newest change to the oldest. If a test sets one variable twice, the
        // second saved value is the test's own first one, so the value from before the test has to
        // be written last.
        for (auto it = m_savedEnvironment.crbegin(); it != m_savedEnvironment.crend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }
    // Not copyable: a copy would restore the environment a second time, and the session, bus and
    // mock belong to one desktop.
    TPortalDesktop(const TPortalDesktop &) = delete;
    TPortalDesktop &operator=(const TPortalDesktop &) = delete;

    // Open to the tests for the bus address, which they hand to the probe or put into the
    // environment.
    const TPrivateBus &bus() const { return m_bus; }
    // There is a mock from construction on, started or not, so this can be used before
    // startPortal(), for instance to start one that does not answer. startPortal() replaces the
    // object, so do not keep the reference across it.
    TPortalMock &mock() { return *m_mock; }
    // A portal in place of the last one, which goes first, as when the desktop starts it again.
    bool startPortal(const QJsonObject &parameters)
    {
        // The reset comes before make_unique because the right-hand side of an assignment is built
        // before the old object is released, and two mocks would then be on the bus together. The
        // new mock has journals of its own, so events from before a restart are no longer seen.
        m_mock.reset();
        m_mock = std::make_unique<TPortalMock>(m_bus);
        return m_mock->start(parameters);
    }

    PortalSession &session()
    {
        // The token and the options are read at this moment only. Writing the store or changing
        // sessionOptions later has no effect until endSession() has dropped this session and a new
        // one is made.
        if (!m_session)
            m_session.emplace(m_bus.address(), storedRestoreToken(), sessionOptions);
        return *m_session;
    }
    // The program ends, and its session with it: the next session() is the next run's.
    void endSession() { m_session.reset(); }
    // For the session not made yet.
    PortalSession::Options sessionOptions{2000, 15000};

    // value null: unset.
    void setEnvironment(const char *name, const QByteArray &value)
    {
        // The old value is saved before the change. nullopt stands for a variable that was not
        // set, which keeps it apart from one set to an empty value, so that the destructor unsets
        // the first and writes the second back.
        m_savedEnvironment.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

private:
    // Declaration order matters here: members are built from top to bottom and destroyed in
    // reverse. The store folders and the bus exist before the mock is made on that bus, and they
    // outlast both the mock and the session.
    TTempHome m_home;
    TPrivateBus m_bus;
    // Made but not started, so a test that never calls startPortal() has a bus without a portal.
    std::unique_ptr<TPortalMock> m_mock = std::make_unique<TPortalMock>(m_bus);
    std::optional<PortalSession> m_session;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_savedEnvironment;
};

} // namespace

// Allows a Separator to be a column of test data. It specialises a Qt template, so it has to stand
// outside the unnamed namespace and ahead of the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Separator)

class TstPortalBackend : public QObject {
    Q_OBJECT

private:
    // The desktop's layouts, in the backend's place: unless a test sets them, one
    // layout with a key for every character the delivery types.
    bool m_layoutsSet = false;
    // Counts only once m_layoutsSet is true. Set and still nullopt stands for a keymap that could
    // not be read, which is why the separate flag is needed.
    std::optional<DesktopLayouts> m_layouts;
    // Index of the layout in use, 0 being the first. nullopt: the desktop does not say.
    std::optional<int> m_inUse;
    // Empty means that no input method runs. The backend receives the function itself and gets the
    // object from it.
    std::function<std::unique_ptr<TextInputMethod>()> m_inputMethod;
    // False stands for a desktop that mixes up Shift levels when it is sent keysyms, where even
    // plain ASCII must not go out that way.
    bool m_keysymsExact = true;
    bool m_selectWorks = true;
    QList<int> m_selected; // the layouts the backend switched to, in order
    // Set: the delivery's drag starts first, and this runs before the drop; false
    // when what it waited for did not come.
    std::function<bool()> m_whileDragging;
    // Rebuilt by init() and dropped by cleanup(), so no bus, store or session passes from one data
    // row to the next.
    std::optional<TPortalDesktop> m_desktop;

    TPortalMock &mock() { return m_desktop->mock(); }
    PortalSession &session() { return m_desktop->session(); }
    bool startPortal(const QJsonObject &parameters = {}) { return m_desktop->startPortal(parameters); }

    // A delivery through the session; meanwhile runs once it started, and says false
    // when what it waited for did not come.
    TRun deliver(const QStringList &texts, const Separator &separator = Separator::tab(),
                 const std::function<bool(FillingJob &)> &meanwhile = {})
    {
        TRun run;
        PortalBackend::Options options;
        // Copied so that the lambdas below own their values and do not read the test object's
        // members for these.
        std::optional<DesktopLayouts> layouts = m_layouts;
        // By default the layout is derived from the texts themselves: "ab" and "c" give a layout
        // with a, b and c. Tests about sessions therefore do not fail over missing keys. A custom
        // separator's character is not included.
        if (!m_layoutsSet)
            layouts = DesktopLayouts{keysymsOf(texts.join(QString()))};
        options.layouts = [layouts] { return layouts; };
        options.layoutInUse = [inUse = m_inUse] { return inUse; };
        options.selectLayout = [this](int index) {
            m_selected << index;
            return m_selectWorks;
        };
        // This and keysymsExact have to be set before the factory is made, since that is where the
        // options are handed over.
        options.textInputMethod = m_inputMethod;
        options.keysymsExact = m_keysymsExact;
        FillingJob job(portalBackendFactory(session(), options));
        QEventLoop loop;
        bool done = false;
        // The loop is the context object, so both handlers run on this thread, where the loop
        // lives, even if the job emits from another. They write to locals without a lock for that
        // reason.
        connect(&job, &FillingJob::statusChanged, &loop, [&](const QString &text) { run.lastStatus = text; });
        connect(&job, &FillingJob::finished, &loop, [&](const DeliveryResult &result) {
            run.result = result;
            done = true;
            loop.quit();
        });
        DeliveryRequest request;
        request.texts = texts;
        request.separator = separator;
        // With a drag under way the job is prepared first with the same texts, separator and speed
        // that the drop then uses. The wait in between runs before start(), as a user's dialog may
        // come up during the drag.
        if (m_whileDragging) {
            if (!job.prepare(texts, separator, request.speed))
                qFatal("the drag did not start");
            run.meanwhileCame = m_whileDragging();
        }
        if (!job.start(request))
            qFatal("the delivery did not start");
        // meanwhile stands on the left so that it runs even if the wait during the drag already
        // failed. Were the order turned, a test that cancels the job in it would skip the cancel.
        if (meanwhile)
            run.meanwhileCame = meanwhile(job) && run.meanwhileCame;
        // Upper limit for a delivery that does not report back, so one hanging test cannot hold up
        // the run for ever.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        // meanwhile may run the event loop itself and the job can finish in there. A quit() before
        // exec() has no effect, so entering the loop then would wait out the full 20 seconds.
        if (!done)
            loop.exec();
        job.join();
        // A made-up failure, so that the caller's comparison of message or outcome fails with a
        // text that names the reason.
        if (!done)
            run.result = {DeliveryOutcome::BackendError, QStringLiteral("<the delivery never finished>")};
        return run;
    }

    // Compiles a real keymap from names such as "us" or "us,ru", where us becomes layout 0 and ru
    // layout 1. The backend is thus tested against the keys xkbcommon really lists for them.
    void useLayouts(const QString &layouts)
    {
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        QVERIFY(context);
        // Kept in a variable because the rule names hold only a pointer into it, which must stay
        // valid until the keymap is compiled.
        const QByteArray names = layouts.toLatin1();
        const xkb_rule_names rules{"evdev", "pc105", names.constData(), "", ""};
        xkb_keymap *keymap = xkb_keymap_new_from_names(context, &rules, XKB_KEYMAP_COMPILE_NO_FLAGS);
        // The keymap holds its own reference to the context, so ours can go at once. Doing it
        // before the check also releases it when compiling failed.
        xkb_context_unref(context);
        QVERIFY(keymap);
        // keymapLayouts() takes out what the delivery needs, after which the keymap is released.
        m_layouts = keymapLayouts(keymap);
        m_layoutsSet = true;
        xkb_keymap_unref(keymap);
    }

    // Goes by code points, not UTF-16 units: an emoji stored as a surrogate pair gives one keysym.
    // Repeated characters fall together in the set.
    static KeysymSet keysymsOf(const QString &text)
    {
        KeysymSet out;
        for (const char32_t c : text.toUcs4())
            out.insert(xkb_utf32_to_keysym(c));
        return out;
    }

private slots:
    // QTest runs this before each test and each data row. Everything a test may set is put back
    // here, so a new setting among the members needs a line here too, or it leaks into the tests
    // after it.
    void init()
    {
        m_desktop.emplace();
        QVERIFY(m_desktop->bus().isRunning());
        m_layoutsSet = false;
        m_layouts.reset();
        m_inUse.reset();
        m_inputMethod = nullptr;
        m_whileDragging = nullptr;
        m_keysymsExact = true;
        m_selectWorks = true;
        m_selected.clear();
    }

    // Ends the session and puts the environment back right after the test, even when a check
    // failed halfway.
    void cleanup() { m_desktop.reset(); }

    // In these rows devices is a sum of bits: 1 for the keyboard and 2 for the pointer, so 3 is
    // both and 7 has touch on top. Only values that contain both 1 and 2 are expected to count as
    // offered.
    void probeFindsThePortalOnlyWithKeyboardAndPointer_data()
    {
        QTest::addColumn<bool>("haveBus");
        QTest::addColumn<bool>("havePortal");
        QTest::addColumn<int>("devices");
        QTest::addColumn<PortalProbe>("probe");
        QTest::newRow("keyboard, pointer and touch") << true << true << 7 << PortalProbe::Offered;
        QTest::newRow("keyboard and pointer") << true << true << 3 << PortalProbe::Offered;
        QTest::newRow("keyboard only") << true << true << 1 << PortalProbe::NotOffered;
        QTest::newRow("pointer only") << true << true << 2 << PortalProbe::NotOffered;
        QTest::newRow("no portal on the bus") << true << false << 0 << PortalProbe::NotOffered;
        QTest::newRow("no session bus") << false << false << 0 << PortalProbe::NotOffered;
    }

    void probeFindsThePortalOnlyWithKeyboardAndPointer()
    {
        QFETCH(bool, haveBus);
        QFETCH(bool, havePortal);
        QFETCH(int, devices);
        QFETCH(PortalProbe, probe);
        if (havePortal)
            QVERIFY(startPortal({{QStringLiteral("devices"), devices}}));
        const QString address = haveBus ? m_desktop->bus().address() : QString();
        // The address is passed in directly here, with a limit of 500 ms, so this check does not
        // depend on the environment.
        QCOMPARE(probeRemoteDesktopPortal(address, 500), probe);

        // The program's probe asks the bus of its environment, once.
        m_desktop->setEnvironment("DBUS_SESSION_BUS_ADDRESS", address.toLocal8Bit());
        QCOMPARE(remoteDesktopPortalOffered(), probe == PortalProbe::Offered);
        // With the portal gone a fresh probe would say no. In the rows that expect an offer, the
        // second comparison therefore passes only if the first answer was kept. The rows run in
        // one process and expect different answers, so a kept answer must not carry over to the
        // next row's bus.
        mock().kill();
        QCOMPARE(remoteDesktopPortalOffered(), probe == PortalProbe::Offered);
    }

    void aPortalThatDoesNotAnswerInTimeIsAskedAgain()
    {
        // A portal that is on the bus but silent. The probe has to give up after its 200 ms and
        // report NoAnswer, which is a different result from NotOffered.
        QVERIFY(mock().startUnanswering());
        QCOMPARE(probeRemoteDesktopPortal(m_desktop->bus().address(), 200), PortalProbe::NoAnswer);

        m_desktop->setEnvironment("DBUS_SESSION_BUS_ADDRESS", m_desktop->bus().address().toLocal8Bit());
        // False for now, but a mere timeout must not be remembered: once a working portal is
        // there, the same question at the same address has to give true.
        QVERIFY(!remoteDesktopPortalOffered());
        QVERIFY(startPortal());
        QVERIFY(remoteDesktopPortalOffered());
    }

    // parameters is JSON for the mock, and keptBefore and keptAfter are the token in the store
    // around the delivery. A failure to ask leaves an old token in place, and so does a portal of
    // version 1, which is not given the token at all.
    void firstDeliveryStartsTheSession_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("keptBefore");
        QTest::addColumn<QStringList>("sessionCalls");
        QTest::addColumn<QString>("message"); // empty: typed
        QTest::addColumn<QString>("keptAfter");

        const QString asks = QStringLiteral("Start asks the user");
        const QString close = QStringLiteral("Close");
        QTest::newRow("nothing kept: the user approves, the token is kept")
            << "{}" << "" << sessionStart({}) + QStringList{asks} << "" << "restore-1";
        QTest::newRow("a kept token restores without asking, the next one is kept")
            << R"({"known_tokens": ["restore-41"]})" << "restore-41"
            << sessionStart(QStringLiteral("restore-41")) + QStringList{QStringLiteral("Start restored")} << ""
            << "restore-1";
        QTest::newRow("a token the desktop forgot: the user is asked")
            << "{}" << "restore-9" << sessionStart(QStringLiteral("restore-9")) + QStringList{asks} << ""
            << "restore-1";
        QTest::newRow("the user refuses")
            << R"({"approval": "refuse"})" << "" << sessionStart({}) + QStringList{asks, close}
            << PortalTexts::refused() << "";
        QTest::newRow("the desktop fails to ask")
            << R"({"approval": "fail"})" << "restore-5" << sessionStart(QStringLiteral("restore-5")) + QStringList{asks, close}
            << PortalTexts::notGranted() << "restore-5";
        // Its token would restore a session without the pointer, and never ask again.
        QTest::newRow("keyboard granted, pointer not: no token kept")
            << R"({"granted": 1})" << "" << sessionStart({}) + QStringList{asks, close} << PortalTexts::noDevices()
            << "";
        QTest::newRow("a portal without persistence: no token passed or kept")
            << R"({"version": 1})" << "restore-3"
            << QStringList{QStringLiteral("CreateSession"), QStringLiteral("SelectDevices types=3 persist=0 token=-"), asks}
            << "" << "restore-3";
    }

    void firstDeliveryStartsTheSession()
    {
        QFETCH(QString, parameters);
        QFETCH(QString, keptBefore);
        QFETCH(QStringList, sessionCalls);
        QFETCH(QString, message);
        QFETCH(QString, keptAfter);

        // Has to happen before deliver(), which makes the session and reads the token from the
        // store while doing so.
        if (!keptBefore.isEmpty())
            StoreFixture::writeKey(FormStorage::SettingsKey, {TokenValue + QLatin1Char('=') + keptBefore});
        QVERIFY(startPortal(parseParameters(parameters)));

        const TRun run = deliver({QStringLiteral("ok")});
        QCOMPARE(run.result.message, message);
        QCOMPARE(run.lastStatus, message); // panel 0
        // Waited for, since the Close of a failed start may reach the mock after the delivery has
        // already reported its result.
        QTRY_COMPARE(mock().sessionCalls(), sessionCalls);
        if (message.isEmpty()) {
            QCOMPARE(run.result.outcome, DeliveryOutcome::Done);
            QCOMPARE(mock().inputEvents(), ClickEvents + expandStrokes({"sym:o", "sym:k"}));
        } else {
            QCOMPARE(run.result.outcome, DeliveryOutcome::BackendError);
            // Not even the click may go out when the session did not start.
            QCOMPARE(mock().inputEvents(), QStringList());
        }
        QCOMPARE(storedToken(), keptAfter);
    }

    void theProgramsFactoryUsesTheSessionBusOfItsEnvironment()
    {
        QVERIFY(startPortal());
        // Set before the factory is made, because this factory is given no address and has to find
        // the bus through the environment.
        m_desktop->setEnvironment("DBUS_SESSION_BUS_ADDRESS", m_desktop->bus().address().toLocal8Bit());
        m_desktop->setEnvironment("WAYLAND_DISPLAY", {}); // no desktop layouts here: texts of keys only
        // The session is made on the first delivery's worker thread and kept past it.
        for (const QString &text : {QStringLiteral("\t"), QStringLiteral("\n")}) {
            // Each round has its own factory and its own job, and the second round already reads
            // "restore-1" from the store. The journal below must still show one start only, so the
            // session has to outlive the job that began it.
            FillingJob job(portalBackendFactory(storedRestoreToken()));
            QSignalSpy finished(&job, &FillingJob::finished);
            DeliveryRequest request;
            request.texts = {text};
            QVERIFY(job.start(request));
            QVERIFY(finished.wait(20000));
            QVERIFY2(finished.at(0).at(0).value<DeliveryResult>().ok(),
                     qPrintable(finished.at(0).at(0).value<DeliveryResult>().message));
        }
        QCOMPARE(mock().sessionCalls(), sessionStart({}) + QStringList{QStringLiteral("Start asks the user")});
        QCOMPARE(storedToken(), QStringLiteral("restore-1"));
    }

    void theSessionIsKeptAndTheNextRunRestoresIt()
    {
        QVERIFY(startPortal());
        QVERIFY(deliver({QStringLiteral("a")}).result.ok());
        QVERIFY(deliver({QStringLiteral("b")}).result.ok());
        QCOMPARE(mock().sessionCalls(), sessionStart({}) + QStringList{QStringLiteral("Start asks the user")});
        // The program's next run: the user approved once, so no one is asked.
        m_desktop->endSession();
        // Three calls of the first start plus the Close. Waiting for the fourth keeps it from
        // mixing with the next start, and lets the check below skip exactly these four.
        QTRY_COMPARE(mock().sessionCalls().size(), 4); // the old session closed on the way out
        QVERIFY(deliver({QStringLiteral("c")}).result.ok());
        QCOMPARE(mock().sessionCalls().mid(4), sessionStart(QStringLiteral("restore-1")) + QStringList{"Start restored"});
        // Each start hands out a new token that replaces the old one. Keeping "restore-1" would
        // leave the store with a token that has been used.
        QCOMPARE(storedToken(), QStringLiteral("restore-2"));
        QCOMPARE(mock().inputEvents(), ClickEvents + expandStrokes({"sym:a"}) + ClickEvents + expandStrokes({"sym:b"})
                                         + ClickEvents + expandStrokes({"sym:c"}));
    }

    // Calls the session directly, without a job and its worker thread. A wait inside acquire()
    // that blocked this thread's events would keep out the very answers it waits for.
    void theSessionCanBeAskedForOnItsOwnThread()
    {
        QVERIFY(startPortal());
        // Its answers arrive on this thread, which must go on running while it waits.
        QString error;
        QVERIFY2(session().acquire(nullptr, &error), qPrintable(error));
        QVERIFY(session().isRunning());
        QVERIFY(session().notifyKeysym(XKB_KEY_a, true, &error));
        // One press and nothing else: the click belongs to a delivery, not to the session.
        QCOMPARE(mock().inputEvents(), QStringList{QStringLiteral("keysym 0x61 down")});
    }

    void aRefusalIsAskedAgainAtTheNextDrop()
    {
        QVERIFY(startPortal({{QStringLiteral("approval"), QStringLiteral("refuse")}}));
        QCOMPARE(deliver({QStringLiteral("a")}).result.message, PortalTexts::refused());
        // Changes the running mock, so its journal still holds the first attempt. Two
        // CreateSession calls, one for each drop, show that a refusal is not remembered.
        QVERIFY(mock().call(QStringLiteral("SetApproval"), {QStringLiteral("grant")}));
        QVERIFY(deliver({QStringLiteral("b")}).result.ok());
        QCOMPARE(mock().sessionCalls().count(QStringLiteral("CreateSession")), 2);
        QCOMPARE(mock().inputEvents(), ClickEvents + expandStrokes({"sym:b"}));
    }

    // held names the call the mock leaves unanswered, and journal is the entry that proves it has
    // arrived. The last row releases Start into a refusal, so an error also has to reach whoever
    // asks later.
    void theWindowsThreadRunsWhileThePortalIsSlow_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("journal"); // the held call's entry
        QTest::addColumn<QString>("approval");
        QTest::addColumn<QString>("message"); // empty: running
        QTest::newRow("CreateSession") << "CreateSession" << "CreateSession" << "grant" << "";
        QTest::newRow("SelectDevices") << "SelectDevices" << "SelectDevices types=3 persist=2 token=-" << "grant" << "";
        QTest::newRow("Start") << "Start" << "Start asks the user" << "grant" << "";
        QTest::newRow("Start, then refused") << "Start" << "Start asks the user" << "refuse" << PortalTexts::refused();
    }

    // The set-up calls are answered only once this thread has gone on to ask the
    // mock for its journal and to release them: a call that waited for its answer
    // here would time out first and the start would be asked for twice.
    void theWindowsThreadRunsWhileThePortalIsSlow()
    {
        QFETCH(QString, held);
        QFETCH(QString, journal);
        QFETCH(QString, approval);
        QFETCH(QString, message);
        QVERIFY(startPortal({{QStringLiteral("held_calls"), QJsonArray{held}}, {QStringLiteral("approval"), approval}}));
        // Has to precede the first session() call, which copies the options. The longer limit
        // leaves time for the checks made while the call is held.
        m_desktop->sessionOptions.callTimeoutMs = 10000;
        // Starts the set-up without waiting for it. Getting past this line is already part of the
        // test.
        session().requestEarly();
        QTRY_VERIFY(mock().sessionCalls().contains(journal));
        QVERIFY(!session().isRunning());
        QVERIFY(mock().call(QStringLiteral("Release")));
        QString error;
        // Joins the start already under way and reports how it ended, true with an empty error or
        // false with the message.
        QCOMPARE(session().acquire(nullptr, &error), message.isEmpty());
        QCOMPARE(error, message);
        // Only the first three entries are compared, which leaves out a Close after the refusal.
        // The count of one CreateSession shows that acquire() did not begin a second start.
        QCOMPARE(mock().sessionCalls().mid(0, 3), sessionStart({}) + QStringList{QStringLiteral("Start asks the user")});
        QCOMPARE(mock().sessionCalls().count(QStringLiteral("CreateSession")), 1);
    }

    void theDesktopEndsTheSessionMidway()
    {
        // The click and two letters, then the desktop closes the session.
        QVERIFY(startPortal({{QStringLiteral("close_after"), 8}}));
        const QString rest(60, QLatin1Char('c'));
        const TRun cut = deliver({QStringLiteral("ab") + rest, QStringLiteral("second")});
        QCOMPARE(cut.result.outcome, DeliveryOutcome::BackendError);
        QVERIFY2(cut.result.message.startsWith(PortalTexts::closedByDesktop()), qPrintable(cut.result.message));
        // Where it stopped, cut short for the status bar.
        QVERIFY2(cut.result.message.contains(QStringLiteral("before \u201c%1\u2026\u201d").arg(rest.left(40))),
                 qPrintable(cut.result.message));
        QCOMPARE(cut.lastStatus, cut.result.message);
        QCOMPARE(mock().inputEvents(), ClickEvents + expandStrokes({"sym:a", "sym:b"}));

        QVERIFY(mock().call(QStringLiteral("SetApproval"), {QStringLiteral("grant")}));
        const TRun again = deliver({QStringLiteral("x")});
        QVERIFY2(again.result.ok(), qPrintable(again.result.message));
        QCOMPARE(mock().sessionCalls().count(QStringLiteral("CreateSession")), 2);
        // The mock is still the same one, so its journal goes on. The first eight events belong to
        // the delivery that was cut.
        QCOMPARE(mock().inputEvents().mid(8), ClickEvents + expandStrokes({"sym:x"}));
    }

    void thePortalEndsMidway()
    {
        // Six events are the click's four and the press and release of a, so "bc" is what was
        // left. It is short enough to be quoted whole, without an ellipsis.
        QVERIFY(startPortal({{QStringLiteral("exit_after"), 6}}));
        const TRun cut = deliver({QStringLiteral("abc")});
        QCOMPARE(cut.result.outcome, DeliveryOutcome::BackendError);
        QVERIFY2(cut.result.message.startsWith(PortalTexts::portalGone()), qPrintable(cut.result.message));
        QVERIFY2(cut.result.message.contains(QStringLiteral("before \u201cbc\u201d")), qPrintable(cut.result.message));
        QCOMPARE(cut.lastStatus, cut.result.message);

        // The desktop starts its portal again: the next drop asks for a session.
        QVERIFY(startPortal());
        QVERIFY(deliver({QStringLiteral("d")}).result.ok());
        // This journal belongs to the new mock, which is why the events of the first delivery do
        // not appear in it.
        QCOMPARE(mock().inputEvents(), ClickEvents + expandStrokes({"sym:d"}));
    }

    void aSessionRevokedBetweenDropsIsAskedForAgain()
    {
        QVERIFY(startPortal());
        QVERIFY(deliver({QStringLiteral("a")}).result.ok());
        QVERIFY(mock().call(QStringLiteral("CloseSessions")));
        // The news of the closing arrives through this thread's event loop. Without the wait the
        // next drop could still take the session for a running one.
        QTRY_VERIFY(!session().isRunning());
        QVERIFY(deliver({QStringLiteral("b")}).result.ok());
        // Restored with the token of the first start: the user is not asked twice.
        QCOMPARE(mock().sessionCalls(), sessionStart({}) + QStringList{QStringLiteral("Start asks the user")}
                                          + sessionStart(QStringLiteral("restore-1"))
                                          + QStringList{QStringLiteral("Start restored")});
    }

    void thePortalGoesAwayAndComesBack()
    {
        QVERIFY(startPortal());
        QVERIFY(deliver({QStringLiteral("a")}).result.ok());

        mock().kill();
        // As after a closing by the desktop, the session has to learn of the loss first. Only then
        // does the drop below test asking anew instead of breaking off midway.
        QTRY_VERIFY(!session().isRunning());
        const TRun gone = deliver({QStringLiteral("b")});
        QCOMPARE(gone.result.outcome, DeliveryOutcome::BackendError);
        QVERIFY2(gone.result.message.startsWith(QStringLiteral("The desktop offers no remote input portal")),
                 qPrintable(gone.result.message));
        QCOMPARE(gone.lastStatus, gone.result.message);

        QVERIFY(startPortal());
        QVERIFY(deliver({QStringLiteral("c")}).result.ok());
        // The token from the first start is still passed, but the new mock was not told of it and
        // so asks the user. A token the portal no longer knows must not hinder the start.
        QCOMPARE(mock().sessionCalls(), sessionStart(QStringLiteral("restore-1")) + QStringList{"Start asks the user"});
        QCOMPARE(mock().inputEvents(), ClickEvents + expandStrokes({"sym:c"}));
    }

    void stoppingWhileTheDesktopAsksTypesNothing()
    {
        QVERIFY(startPortal({{QStringLiteral("approval"), QStringLiteral("wait")}}));
        const TRun run = deliver({QStringLiteral("a")}, Separator::tab(), [&](FillingJob &job) {
            const bool asked = QTest::qWaitFor([&] { return mock().sessionCalls().contains(QStringLiteral("Start asks the user")); });
            // Cancelled even if the question did not come, so that deliver() ends soon. The
            // failure is then reported through meanwhileCame.
            job.cancel();
            return asked;
        });
        QVERIFY2(run.meanwhileCame, "the desktop never asked the user");
        QCOMPARE(run.result.outcome, DeliveryOutcome::Cancelled);
        QCOMPARE(mock().inputEvents(), QStringList());
    }

    // texts are joined by the separator and strokes are what should follow the click. Tab, line
    // breaks and the Space separator go out as key codes, while a space inside a text goes out as
    // a keysym.
    void eachCharacterIsSentAsItsKeysym_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("separator");
        QTest::addColumn<QStringList>("strokes");
        const int tab = int(Separator::Kind::Tab);
        const int ret = int(Separator::Kind::Return);
        QTest::newRow("Tab inside a text and between texts")
            << QStringList{"a\tB", "c"} << tab << QStringList{"sym:a", "key:15", "sym:B", "key:15", "sym:c"};
        QTest::newRow("line breaks and Return between texts")
            << QStringList{"x\ny\r", "z"} << ret << QStringList{"sym:x", "key:28", "sym:y", "key:28", "key:28", "sym:z"};
        // Each kind of line break is one Enter.
        QTest::newRow("CR LF") << QStringList{"x\r\ny\r\n", "z"} << ret
                               << QStringList{"sym:x", "key:28", "sym:y", "key:28", "key:28", "sym:z"};
        QTest::newRow("lone CR") << QStringList{"x\ry"} << tab << QStringList{"sym:x", "key:28", "sym:y"};
        QTest::newRow("mixed") << QStringList{"a\r\nb\nc\rd"} << tab
                               << QStringList{"sym:a", "key:28", "sym:b", "key:28", "sym:c", "key:28", "sym:d"};
        // The first CR stands alone and the second forms a pair with the LF, so two Enters are
        // expected, not one or three.
        QTest::newRow("CR CR LF") << QStringList{"a\r\r\nb"} << tab
                                  << QStringList{"sym:a", "key:28", "key:28", "sym:b"};
        QTest::newRow("Space between texts")
            << QStringList{"a", "b"} << int(Separator::Kind::Space) << QStringList{"sym:a", "key:57", "sym:b"};
        QTest::newRow("no separator") << QStringList{"a", "b"} << int(Separator::Kind::None)
                                      << QStringList{"sym:a", "sym:b"};
        QTest::newRow("German, Danish, French")
            << QStringList{QStringLiteral("Spaß äöüß øØ àáâãäç")} << tab
            << QStringList{"sym:S",          "sym:p",          "sym:a",          "sym:ssharp",     "sym:space",
                           "sym:adiaeresis", "sym:odiaeresis", "sym:udiaeresis", "sym:ssharp",     "sym:space",
                           "sym:oslash",     "sym:Oslash",     "sym:space",      "sym:agrave",     "sym:aacute",
                           "sym:acircumflex", "sym:atilde",    "sym:adiaeresis", "sym:ccedilla"};
        QTest::newRow("Czech")
            << QStringList{QStringLiteral("Čecha Řeka")} << tab
            << QStringList{"sym:Ccaron", "sym:e", "sym:c", "sym:h", "sym:a", "sym:space", "sym:Rcaron", "sym:e", "sym:k", "sym:a"};
        QTest::newRow("Russian")
            << QStringList{QStringLiteral("Привет")} << tab
            << QStringList{"sym:Cyrillic_PE", "sym:Cyrillic_er", "sym:Cyrillic_i", "sym:Cyrillic_ve", "sym:Cyrillic_ie", "sym:Cyrillic_te"};
        QTest::newRow("Chinese") << QStringList{QStringLiteral("天地玄黄")} << tab
                                 << QStringList{"sym:U5929", "sym:U5730", "sym:U7384", "sym:U9EC4"};
        // The emoji takes two UTF-16 units but has to arrive as one keysym. Sending its halves
        // would give two strokes here.
        QTest::newRow("an emoji beyond the BMP, then a text after Tab")
            << QStringList{QStringLiteral("😀"), QStringLiteral("Привет")} << tab
            << QStringList{"sym:U1F600", "key:15", "sym:Cyrillic_PE", "sym:Cyrillic_er", "sym:Cyrillic_i",
                           "sym:Cyrillic_ve", "sym:Cyrillic_ie", "sym:Cyrillic_te"};
    }

    void eachCharacterIsSentAsItsKeysym()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, separator);
        QFETCH(QStringList, strokes);
        QVERIFY(startPortal());
        Separator sep;
        sep.kind = Separator::Kind(separator);
        const TRun run = deliver(texts, sep);
        QVERIFY2(run.result.ok(), qPrintable(run.result.message));
        QCOMPARE(mock().inputEvents(), ClickEvents + expandStrokes(strokes));
    }

    // Control characters and a lone surrogate cannot be shown, so the message puts U+FFFD between
    // the quotes and gives the real code after it. The noncharacter U+FDD0 is shown as itself.
    void charactersThatCannotBeTypedAreNamedBeforeTyping_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("named");
        const QString mark = QStringLiteral("\u201c\ufffd\u201d");
        // NUL is built from QChar(0) and joined on, since "\x00c" in one literal would be read as
        // a single escape, 0x0C. It comes second in the message although its code is lower: the
        // order is that of the texts.
        QTest::newRow("Escape and NUL, in order of appearance")
            << QStringList{QStringLiteral("ab\x1b"), QString(QChar(0)) + QStringLiteral("c")}
            << mark + QStringLiteral(" (U+001B), ") + mark + QStringLiteral(" (U+0000)");
        QTest::newRow("Backspace and Delete, each named once")
            << QStringList{QStringLiteral("a\x08\x7f\x08")} << mark + QStringLiteral(" (U+0008), ") + mark + QStringLiteral(" (U+007F)");
        QTest::newRow("a lone surrogate") << QStringList{QStringLiteral("ok") + QChar(0xD83D)}
                                          << mark + QStringLiteral(" (U+D83D)");
        QTest::newRow("a noncharacter in the second text")
            << QStringList{QStringLiteral("fine"), QStringLiteral("x\uFDD0")} << QStringLiteral("\u201c\uFDD0\u201d (U+FDD0)");
    }

    void charactersThatCannotBeTypedAreNamedBeforeTyping()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, named);
        QVERIFY(startPortal());
        const TRun run = deliver(texts);
        QCOMPARE(run.result.outcome, DeliveryOutcome::BackendError);
        QCOMPARE(run.result.message,
                 QStringLiteral("Nothing was typed: these characters cannot be typed on this desktop: %1.").arg(named));
        QCOMPARE(run.lastStatus, run.result.message);
        QCOMPARE(mock().inputEvents(), ClickEvents); // the field was clicked, not a key went
    }

    // switches lists the layout indexes asked for, in order. {0, 1} is a switch to the first
    // layout and back to the one in use, {0} a switch that failed and is not undone, and an empty
    // list means that the desktop's layout was left alone.
    void onlyTheFirstLayoutInUseTypes_data()
    {
        QTest::addColumn<QString>("layouts"); // empty: the keymap can't be read
        QTest::addColumn<int>("inUse");       // -1: the desktop does not say
        QTest::addColumn<bool>("switchWorks");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message"); // empty: all typed
        QTest::addColumn<QList<int>>("switches");
        const QString fix = QStringLiteral(", and no input method runs. Start IBus and drop again.");
        const QString cyrillic = QStringLiteral("\u201c\u041f\u201d (U+041F), \u201c\u0440\u201d (U+0440), "
                                                "\u201c\u0438\u201d (U+0438)");
        // The texts hold six different Cyrillic letters, as the one in the second text occurs in
        // the first. Three are named, which leaves "3 more".
        QTest::newRow("US: the Cyrillic letters, the first three named")
            << "us" << -1 << true << QStringList{QStringLiteral("Привет"), QStringLiteral("ok\tи")}
            << QStringLiteral("Nothing was typed: the keyboard layout has no key for %1 and 3 more").arg(cyrillic) + fix
            << QList<int>{};
        // The portal picks a key of the first layout, which the desktop reads with Russian: "ok" came as "щл".
        QTest::newRow("US and Russian, Russian in use: switched to US for the drop and back")
            << "us,ru" << 1 << true << QStringList{QStringLiteral("ok"), QStringLiteral("OK")} << QString()
            << QList<int>{0, 1};
        QTest::newRow("US and Russian, Russian in use, and the desktop does not switch")
            << "us,ru" << 1 << false << QStringList{QStringLiteral("ok")}
            << QStringLiteral("Nothing was typed: the desktop types from its first keyboard layout only and did not "
                              "switch to it, and no input method runs.")
            << QList<int>{0};
        // Keysyms of the second layout were dropped, whichever was in use.
        QTest::newRow("US and Russian, Russian in use: Cyrillic is still not typed")
            << "us,ru" << 1 << true << QStringList{QStringLiteral("Привет"), QStringLiteral("\u0451\u0436")}
            << QStringLiteral("Nothing was typed: the desktop's first keyboard layout, the one it types with, has no "
                              "key for %1 and 5 more").arg(cyrillic) + fix
            << QList<int>{};
        QTest::newRow("US and Russian, US in use: no switch")
            << "us,ru" << 0 << true << QStringList{QStringLiteral("ok")} << QString() << QList<int>{};
        QTest::newRow("US and Russian, and the desktop does not say which is in use")
            << "us,ru" << -1 << true << QStringList{QStringLiteral("ok")}
            << QStringLiteral("Nothing was typed: the desktop does not tell which of its keyboard layouts is in use, "
                              "and no input method runs.")
            << QList<int>{};
        QTest::newRow("German: the sharp s is there, the Chinese is not")
            << "de" << -1 << true << QStringList{QStringLiteral("Spaß"), QStringLiteral("天")}
            << QStringLiteral("Nothing was typed: the keyboard layout has no key for \u201c\u5929\u201d (U+5929)") + fix
            << QList<int>{};
        QTest::newRow("a keymap that can't be read: nothing typed blind")
            << "" << -1 << true << QStringList{QStringLiteral("ok")}
            << QStringLiteral("Nothing was typed: the desktop's keyboard layout could not be read, and no input method runs.")
            << QList<int>{};
        QTest::newRow("Tab and line breaks need no keymap")
            << "" << -1 << true << QStringList{QStringLiteral("\n"), QString()} << QString() << QList<int>{};
    }

    void onlyTheFirstLayoutInUseTypes()
    {
        QFETCH(QString, layouts);
        QFETCH(int, inUse);
        QFETCH(bool, switchWorks);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(QList<int>, switches);
        if (layouts.isEmpty()) {
            // Set while m_layouts is still nullopt, which gives the backend a keymap that cannot
            // be read.
            m_layoutsSet = true;
        } else {
            useLayouts(layouts);
            // A failed QVERIFY inside useLayouts() returns from that function only, so the test
            // has to stop here by itself.
            if (QTest::currentTestFailed())
                return;
        }
        if (inUse >= 0)
            m_inUse = inUse;
        m_selectWorks = switchWorks;

        QVERIFY(startPortal());
        const TRun run = deliver(texts);
        QCOMPARE(run.result.message, message);
        QCOMPARE(m_selected, switches);
        // An unreadable keymap is read again after one Shift, which gives a fresh
        // desktop session its keyboard.
        const QStringList shift = layouts.isEmpty() && !message.isEmpty() ? expandStrokes({"key:42"}) : QStringList();
        if (message.isEmpty())
            // Every letter and each Tab between the texts, pressed and released.
            QCOMPARE(mock().inputEvents().size(), ClickEvents.size() + 2 * (texts.join(QString()).size() + texts.size() - 1));
        else
            QCOMPARE(mock().inputEvents(), ClickEvents + shift);
    }

    // approvalMs is how long the mock's user takes to answer. What decides is that an answer took
    // time, not whether it came before the drop: the third row has a running session when it drops
    // and still must not type.
    void approvalThatTookThePointerAwayTypesNothing_data()
    {
        QTest::addColumn<int>("approvalMs");
        QTest::addColumn<bool>("askedAtDragStart");
        QTest::addColumn<bool>("typed");
        // The pointer and the focus went to the dialog, and the window dropped on may be gone.
        QTest::newRow("the user answered the dialog after the drop") << 1000 << false << false;
        QTest::newRow("asked at the drag's start, answered after the drop") << 1000 << true << false;
        // Some desktops hold the drop back until the dialog is answered.
        QTest::newRow("asked at the drag's start, answered before the drop") << 1000 << true << false;
        QTest::newRow("asked at the drag's start, granted before the drop") << 0 << true << true;
        QTest::newRow("granted at once, with no one asked") << 0 << false << true;
    }

    void approvalThatTookThePointerAwayTypesNothing()
    {
        QFETCH(int, approvalMs);
        QFETCH(bool, askedAtDragStart);
        QFETCH(bool, typed);
        QVERIFY(startPortal({{QStringLiteral("approval_ms"), approvalMs}}));
        if (askedAtDragStart)
            m_whileDragging = [&] {
                // The drop comes when the user has answered, or while the dialog is still up.
                if (approvalMs == 0 || QByteArray(QTest::currentDataTag()).contains("before the drop"))
                    return QTest::qWaitFor([&] { return session().isRunning(); }, 10000);
                return QTest::qWaitFor([&] { return mock().sessionCalls().contains(QStringLiteral("Start asks the user")); });
            };
        const TRun first = deliver({QStringLiteral("ok")});
        QVERIFY2(first.meanwhileCame, "the desktop's answer or its question did not come during the drag");
        // A late approval is reported as a request to drop again, and then not even the click may
        // be sent.
        QCOMPARE(first.result.message, typed ? QString() : PortalTexts::allowedDropAgain());
        QCOMPARE(first.lastStatus, first.result.message);
        QCOMPARE(mock().inputEvents(), typed ? ClickEvents + expandStrokes({"sym:o", "sym:k"}) : QStringList());
        // Allowed once: the next drop types at once.
        m_whileDragging = nullptr;
        QVERIFY(deliver({QStringLiteral("ok")}).result.ok());
        QCOMPARE(mock().sessionCalls(), sessionStart({}) + QStringList{QStringLiteral("Start asks the user")});
    }

    // One character without a key sends all the texts of a delivery through the input method, even
    // those the layout could type. keys lists what still goes out as key codes between the
    // commits.
    void whatTheLayoutLacksGoesThroughTheInputMethod_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Separator>("separator");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QStringList>("commits");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole texts committed, Tab between them a key")
            << QStringList{QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("plain ASCII")}
            << Separator::tab() << true
            << QStringList{QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("plain ASCII")}
            << QStringList{"key:15", "key:15"} << QString();
        // CR LF is one Enter here too, and the two control characters split the text into three
        // commits. There is just one text, so the Return separator plays no part.
        QTest::newRow("line breaks and Tab inside a text stay keys")
            << QStringList{QStringLiteral("Привет\r\n😀\tok")} << Separator::returnKey() << true
            << QStringList{QStringLiteral("Привет"), QStringLiteral("😀"), QStringLiteral("ok")}
            << QStringList{"key:28", "key:15"} << QString();
        // The separator has no key code of its own, so it becomes a commit between the two texts
        // and no key is pressed.
        QTest::newRow("a custom separator is committed too")
            << QStringList{QStringLiteral("ë"), QStringLiteral("ü")} << Separator::customChar(QStringLiteral("·"))
            << true << QStringList{QStringLiteral("ë"), QStringLiteral("·"), QStringLiteral("ü")} << QStringList()
            << QString();
        QTest::newRow("a desktop that mixes up Shift levels: ASCII is committed too")
            << QStringList{QStringLiteral("plain ASCII 39;Zq|X"), QStringLiteral("{Ok}")} << Separator::tab() << true
            << QStringList{QStringLiteral("plain ASCII 39;Zq|X"), QStringLiteral("{Ok}")} << QStringList{"key:15"}
            << QString();
        QTest::newRow("a field without input-method support: refused")
            << QStringList{QStringLiteral("ë")} << Separator::tab() << false << QStringList() << QStringList()
            << QStringLiteral("Nothing was typed: the keyboard layout has no key for \u201c\u00eb\u201d (U+00EB), "
                              "and the field does not take text from the input method.");
    }

    void whatTheLayoutLacksGoesThroughTheInputMethod()
    {
        QFETCH(QStringList, texts);
        QFETCH(Separator, separator);
        QFETCH(bool, focused);
        QFETCH(QStringList, commits);
        QFETCH(QStringList, keys);
        QFETCH(QString, message);
        useLayouts(QStringLiteral("us"));
        // Taken from the row's name, so the words "mixes up" in it have to stay.
        m_keysymsExact = !QByteArray(QTest::currentDataTag()).contains("mixes up");
        auto calls = std::make_shared<QStringList>();
        // Captured by value: the test and each input method made here share the one list.
        m_inputMethod = [calls, focused] { return std::make_unique<TRecordingInputMethod>(calls, focused); };

        QVERIFY(startPortal());
        const TRun run = deliver(texts, separator);
        QCOMPARE(run.result.message, message);
        // "begin" and "end" frame the commits even in the refused row. The backend has to leave
        // the input method again when the field does not take its text.
        QStringList expected{QStringLiteral("begin")};
        for (const QString &c : commits)
            expected << QStringLiteral("commit ") + c;
        expected << QStringLiteral("end");
        QCOMPARE(*calls, expected);
        // One Shift first: it gives the field the input method's focus.
        QCOMPARE(mock().inputEvents(), ClickEvents + expandStrokes(QStringList{"key:42"} + keys));
    }

    void noInputMethodWhereKeysymsMixUpShiftIsSaid()
    {
        // The layout has both letters of "Ok", so the refusal below comes from the inexact keysyms
        // alone and not from a missing key.
        useLayouts(QStringLiteral("us"));
        m_keysymsExact = false;
        QVERIFY(startPortal());
        const TRun run = deliver({QStringLiteral("Ok")});
        QCOMPARE(run.result.message,
                 QStringLiteral("Nothing was typed: this desktop's remote keyboard mixes up capitals and symbols, and no "
                                "input method runs. Start IBus and drop again."));
        QCOMPARE(mock().inputEvents(), ClickEvents);
        // Keys alone are exact there.
        QVERIFY(deliver({QStringLiteral("\t")}).result.ok());
    }

    void noInputMethodToJoinIsSaid()
    {
        useLayouts(QStringLiteral("us"));
        // Null for the calls, since only the message is checked, then a focused field and a
        // failing begin(). The reason it gives, "IBus refused", has to end up in the message.
        m_inputMethod = [] { return std::make_unique<TRecordingInputMethod>(nullptr, true, false); };
        QVERIFY(startPortal());
        const TRun run = deliver({QStringLiteral("Привет")});
        QCOMPARE(run.result.message,
                 QStringLiteral("Nothing was typed: the keyboard layout has no key for \u201c\u041f\u201d (U+041F), "
                                "\u201c\u0440\u201d (U+0440), \u201c\u0438\u201d (U+0438) and 3 more, and IBus refused."));
        // No Shift either: that key is meant to give the field the input method's focus, which is
        // pointless once joining has failed.
        QCOMPARE(mock().inputEvents(), ClickEvents);
    }

    void aLongListOfMissingCharactersIsCut()
    {
        useLayouts(QStringLiteral("us"));
        QVERIFY(startPortal());
        QString text;
        // Thirty different characters from U+4E00 on, which the US layout lacks. The first three,
        // up to U+4E02, are named and the other 27 counted, so U+4E03 must not appear.
        for (char16_t c = 0x4E00; c < 0x4E00 + 30; ++c)
            text += QChar(c);
        const QString message = deliver({text}).result.message;
        QVERIFY2(message.contains(QStringLiteral("(U+4E02) and 27 more,")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("U+4E03")), qPrintable(message));
        QCOMPARE(mock().inputEvents(), ClickEvents);
    }
};

// A main function without a GUI, but with the event loop that the queued signals and the bus
// answers need. The moc output is included after it because the class with Q_OBJECT is declared in
// a source file rather than a header.
QTEST_GUILESS_MAIN(TstPortalBackend)
#include "tst_portal_backend.moc"
