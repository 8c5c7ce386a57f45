// Deliveries into a GTK form that types through an input method: the engine is
// switched to plain keyboard input for the delivery and back after it.

#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "input_methods/input_method.h"
#include "input_method_daemons.h"
#include "keymap_journal.h"
#include "signal_wait.h"
#include "x11_test_case.h"

namespace {

const QString kTitle = QStringLiteral("vellora-im-form");

// One text for each of the form's three fields. zenity gives the fields back joined with "|", so
// the tests compare with the same join.
QStringList asciiTexts()
{
    return {QStringLiteral("Ada Lovelace"), QStringLiteral("Analytical Engines Ltd"), QStringLiteral("ada@example.org")};
}

// ë, the Chinese characters, the Cyrillic and the emoji are not on the us layout the tests set, so
// plain key presses of that layout cannot produce them.
QStringList unicodeTexts()
{
    return {QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("Привет 😀")};
}

// Types as before this switching existed: past whatever the input method does.
class TUnswitchedBackend : public X11Backend {
public:
    using X11Backend::X11Backend;
    // Without a switch object the delivery has nothing to turn the engine off with, which gives
    // ibusFillsForm() its counter-check.
    InputMethodSwitch *inputMethods() override { return nullptr; }
};

} // namespace

// Each test brings up an input method daemon in the X session, chooses a composing engine,
// delivers into a zenity form or an xterm, and then checks three things: what arrived, which
// engine is active afterwards, and that the journal is gone. The IBus daemon is shared between
// tests through ibus(); the tests that need another framework stop it first, and the next call of
// ibus() starts a new one.
class TstInputMethods : public TX11TestCase {
    Q_OBJECT

private slots:
    void ibusFillsForm_data();
    void ibusFillsForm();
    void ibusThroughFillingJob();
    void fcitxSwitchedForDeliveryAndBack();
    void ibusEngineBackAfterCrash();
    void refusingInputMethod_data();
    void refusingInputMethod();

private:
    TIBusDaemon &ibus();
    // Fills a fresh form and returns what zenity read from it.
    // focused runs once the form has the focus, typing as the first item is typed.
    QString fill(const QStringList &texts, bool switching, DeliveryResult *result = nullptr,
                 QStringList *status = nullptr, const std::function<void()> &focused = {},
                 const std::function<void()> &typing = {});

    // At most one of the two runs at a time: the fcitx5 test stops IBus before it starts its own
    // daemon and stops that at its end, and the refusing test stops both.
    std::unique_ptr<TIBusDaemon> m_ibus;
    std::unique_ptr<TFcitxDaemon> m_fcitx;
};

// Starts the daemon at first use, and again after a test has reset it. A failed start is not
// reported here, so callers check isRunning() first.
TIBusDaemon &TstInputMethods::ibus()
{
    if (!m_ibus)
        m_ibus = std::make_unique<TIBusDaemon>(*m_session);
    return *m_ibus;
}

// Drops the texts on the form's first entry, clicks OK with a second delivery and returns the
// fields as zenity printed them. A failure on the way comes back as a sentence in place of the
// fields, so a comparison with the expected text shows the reason.
QString TstInputMethods::fill(const QStringList &texts, bool switching, DeliveryResult *result, QStringList *status,
                              const std::function<void()> &focused, const std::function<void()> &typing)
{
    TZenityForm form(*m_session, kTitle, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    if (!form.isReady())
        return QStringLiteral("zenity did not show its form");
    X11Backend::Options options;
    options.display = m_session->display();
    // Both backends get the same options, so the switch is the one difference between the two
    // kinds of run. The derived pointer converts to the base type.
    std::unique_ptr<X11Backend> backend =
        switching ? std::make_unique<X11Backend>(options) : std::make_unique<TUnswitchedBackend>(options);
    DeliveryRequest request;
    request.texts = texts;
    request.separator = Separator::tab();
    request.dropPoint = form.firstEntry();
    // A delivery without texts is just the click. It gives the form the focus before focused()
    // runs, which an input method chosen per window needs; the real delivery then clicks the same
    // entry again.
    if (focused) {
        DeliveryRequest click;
        click.dropPoint = form.firstEntry();
        if (!runDelivery(*backend, click, {}).ok())
            return QStringLiteral("the form was not clicked");
        focused();
    }
    // Several status texts may start with "Sending"; the callback must run for the first one only,
    // or it would add its observations more than once.
    bool typingSeen = false;
    const DeliveryResult filled = runDelivery(*backend, request, [&](const QString &s) {
        if (status)
            *status << s;
        if (typing && !typingSeen && s.startsWith(QLatin1String("Sending"))) {
            typingSeen = true;
            typing();
        }
    });
    if (result)
        *result = filled;
    backend.reset();
    // Whatever an engine still holds in its preedit stays out of the fields.
    if (!deliver(form.okButton(), {}, Separator::tab(), {}).ok())
        return QStringLiteral("OK was not clicked");
    return form.result();
}

void TstInputMethods::ibusFillsForm_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("texts");
    // Two engines with two sets of texts make four rows, named like "libpinyin: ASCII".
    for (const QString &engine : {QStringLiteral("libpinyin"), QStringLiteral("anthy")}) {
        QTest::newRow(qPrintable(engine + QStringLiteral(": ASCII"))) << engine << asciiTexts();
        QTest::newRow(qPrintable(engine + QStringLiteral(": unicode"))) << engine << unicodeTexts();
    }
}

void TstInputMethods::ibusFillsForm()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, texts);
    QVERIFY2(ibus().isRunning(), qPrintable(ibus().error()));
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
    QVERIFY(ibus().setEngine(engine));
    const QString journal = inputMethodJournalPath(m_session->display());

    // The engine really composes here: typed past it, the form gets something else.
    QVERIFY(ibus().setEngine(engine));
    // The counter-check: if the texts arrived unharmed without switching, the comparison below
    // would prove nothing about the switch.
    QVERIFY(fill(texts, false) != texts.join(QLatin1Char('|')));

    // Chosen anew, so that the second form starts from the same composing engine as the first.
    QVERIFY(ibus().setEngine(engine));
    DeliveryResult result;
    QCOMPARE(fill(texts, true, &result), texts.join(QLatin1Char('|')));
    QVERIFY2(result.ok(), qPrintable(result.message));
    // The engine has to be the user's again as soon as the delivery returns, and with nothing left
    // to put back the journal must be gone.
    QCOMPARE(ibus().engine(), engine);
    QVERIFY(!QFileInfo::exists(journal));
}

// The program's path: a worker thread of its own talks to IBus.
void TstInputMethods::ibusThroughFillingJob()
{
    QVERIFY2(ibus().isRunning(), qPrintable(ibus().error()));
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
    QVERIFY(ibus().setEngine(QStringLiteral("libpinyin")));
    TZenityForm form(*m_session, kTitle, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    QVERIFY2(form.isReady(), "zenity did not show its form");

    FillingJob job(x11BackendFactory());
    QSignalSpy finished(&job, &FillingJob::finished);
    // Prepared with the same texts and separator as the request that follows.
    QVERIFY(job.prepare(unicodeTexts(), Separator::tab(), TypingSpeed::Fastest));
    DeliveryRequest request;
    request.texts = unicodeTexts();
    request.separator = Separator::tab();
    request.dropPoint = form.firstEntry();
    QVERIFY(job.start(request));
    QVERIFY(waitForSignals(finished, 1, 20000));
    QVERIFY(finished.first().first().value<DeliveryResult>().ok());
    // The finished signal can arrive while the worker is still winding up; the engine is looked at
    // only once the job has stopped.
    QTRY_VERIFY(!job.isRunning());
    QCOMPARE(ibus().engine(), QStringLiteral("libpinyin"));
    QVERIFY(deliver(form.okButton(), {}, Separator::tab()).ok());
    QCOMPARE(form.result(), unicodeTexts().join(QLatin1Char('|')));
}

// Here pinyin commits what it is typed as it is ("ni " stays "ni "), so the form
// cannot show the fault; what is checked is the switch, seen from fcitx5 itself.
void TstInputMethods::fcitxSwitchedForDeliveryAndBack()
{
    // IBus goes first, so that fcitx5 is the only one of the two daemons in the session.
    m_ibus.reset();
    m_fcitx = std::make_unique<TFcitxDaemon>(*m_session);
    QVERIFY2(m_fcitx->isRunning(), qPrintable(m_fcitx->error()));
    // Must come after fcitx5 is up: the tests before this one ran with IBus, and a lookup made
    // then does not fit any more.
    sessionInputMethods().lookUpAgain();
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
    const QString journal = inputMethodJournalPath(m_session->display());

    QStringList whileTyping;
    bool pinyinChosen = false;
    const QString got = fill(unicodeTexts(), true, nullptr, nullptr, [&] {
        // fcitx5 switches the window that has the focus: pinyin is chosen once the form has it.
        pinyinChosen = m_fcitx->setInputMethod(QStringLiteral("pinyin"));
    }, [&] {
        // Two entries, taken in the middle of the delivery: the active input method, then the
        // journal's content. An unreadable journal adds an empty string, so the list keeps its
        // length and the comparison shows which half is wrong.
        whileTyping << m_fcitx->inputMethod();
        QFile file(journal);
        whileTyping << (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString());
    });
    QVERIFY2(pinyinChosen, "fcitx5 did not take pinyin for the form");
    // While keys are sent the plain keyboard is active, and the journal already names the
    // framework and the method to go back to.
    QCOMPARE(whileTyping, (QStringList{QStringLiteral("keyboard-us"), QStringLiteral("fcitx5 pinyin")}));
    QCOMPARE(got, unicodeTexts().join(QLatin1Char('|')));
    QCOMPARE(m_fcitx->inputMethod(), QStringLiteral("pinyin"));
    QVERIFY(!QFileInfo::exists(journal));
    m_fcitx.reset();
}

// Kills a delivering helper process midway and plays the next start in this process. The order
// matters: wait until the journal exists, the engine is switched and characters arrive, then kill,
// then restore.
void TstInputMethods::ibusEngineBackAfterCrash()
{
    const QString helper = QStringLiteral(FILLING_CRASH_HELPER);
    QVERIFY2(QFileInfo(helper).isExecutable(), qPrintable(helper + QStringLiteral(" is missing")));
    QVERIFY2(ibus().isRunning(), qPrintable(ibus().error()));
    QVERIFY(ibus().setEngine(QStringLiteral("libpinyin")));
    const QString journal = inputMethodJournalPath(m_session->display());

    TXtermCapture xterm(*m_session, 100000);
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    QProcess child;
    child.setProcessEnvironment(m_session->environment());
    child.start(helper, {QString::number(xterm.center().x()), QString::number(xterm.center().y()),
                         QStringLiteral("Ada Lovelace")});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(journal), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(ibus().engine(), QStringLiteral("xkb:us::eng"), 5000);
    // Mid-way through typing: the first characters have arrived, far from all.
    QTRY_VERIFY_WITH_TIMEOUT(xterm.received() > 0, 10000);
    // kill() gives the helper no chance to clean up, so the engine and the journal stay as they
    // were at that moment.
    child.kill();
    QVERIFY(child.waitForFinished(5000));
    // A helper that had finished by itself would have put the engine back, and the checks below
    // would then mean nothing.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(ibus().engine(), QStringLiteral("xkb:us::eng")); // left switched by the dead process
    QVERIFY(restoreLeftoverInputMethod(m_session->display()));
    QCOMPARE(ibus().engine(), QStringLiteral("libpinyin"));
    QVERIFY(!QFileInfo::exists(journal));
    // The first restore used up the journal, so a second start finds nothing to do.
    QVERIFY(!restoreLeftoverInputMethod(m_session->display()));
    // The keys the helper had rebound go back as well.
    restoreLeftoverKeymap(m_session->display());
    // The helper may have died between a key's press and its release. The X server keeps such a
    // key down, and it would disturb the tests that follow.
    for (quint8 kc : m_session->keysDown())
        m_session->releaseKeycode(kc);
}

void TstInputMethods::refusingInputMethod_data()
{
    QTest::addColumn<bool>("engineReadable");
    QTest::newRow("engine cannot be switched") << true;
    QTest::newRow("engine cannot be read") << false;
}

// When the input method can't be switched off, the delivery must type nothing at all rather than
// feed a composing engine, and must tell the user what to do.
void TstInputMethods::refusingInputMethod()
{
    QFETCH(bool, engineReadable);
    m_ibus.reset();
    m_fcitx.reset();
    TRefusingIBus refusing(*m_session, engineReadable);
    QVERIFY2(refusing.isRunning(), qPrintable(refusing.error()));
    // The variable wins over the daemon's address file, so the delivery talks to the refusing
    // service.
    qputenv("IBUS_ADDRESS", refusing.address().toLocal8Bit());
    DeliveryResult result;
    QStringList status;
    const QString got = fill(asciiTexts(), true, &result, &status);
    // Taken back before the first check: a failing QCOMPARE leaves the function at once and would
    // leave the variable to later tests.
    qunsetenv("IBUS_ADDRESS");

    // Three empty fields joined by two separators.
    QCOMPARE(got, QStringLiteral("||")); // nothing typed
    QCOMPARE(result.outcome, DeliveryOutcome::InputMethodComposing);
    QCOMPARE(result.message,
             QStringLiteral("An input method is composing in the target; switch it to direct input and drop again."));
    QCOMPARE(status.constLast(), result.message);
    QVERIFY(!QFileInfo::exists(inputMethodJournalPath(m_session->display())));
}

QTEST_GUILESS_MAIN(TstInputMethods)
#include "tst_input_methods.moc"
