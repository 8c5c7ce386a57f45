// Order of clicks, status texts, texts and separators of a delivery, seen
// through the recording backend.

#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>

#include <atomic>
#include <QThread>
#include <QTimer>

#include "signal_wait.h"
#include "delivery.h"
#include "settle.h"
#include "recording_backend.h"

// Runs deliveries against backends that write every click, text and key into one string list, then
// compares that list with a complete expected sequence. Status texts go into the same list through
// the callback where their order against the keystrokes matters. The first tests call runDelivery
// directly on the test thread, so the log can be read as soon as it returns. The last ones go
// through FillingJob, which types on a worker thread; they wait for its signals or its end before
// they judge the result. The metatype declarations let separators and outcomes travel as columns
// of the data tables.
Q_DECLARE_METATYPE(Separator)
Q_DECLARE_METATYPE(DeliveryOutcome)

namespace {

// The expected logs spell this point out by hand as "click 412,305", so the two have to change
// together.
const QPoint kDrop(412, 305);

// The prefix keeps an empty status visible in the log: the one that clears the status text at the
// end of a delivery is recorded as "status:" and not as an empty entry.
QString status(const QString &text)
{
    return QStringLiteral("status:") + text;
}

// What is left of a delivery once its backend is gone: run() destroys the backend when it returns,
// so anything a test wants to look at has to be copied here first.
struct TRun {
    QStringList log;
    DeliveryResult result;
    QString prepared;
};

// Types the texts with a fresh backend and without a stop flag. setUp changes how the backend
// answers before the delivery begins, for example to let it find no window or to fail at a given
// text.
TRun run(const QStringList &texts, const Separator &separator,
         const std::function<void(TRecordingBackend &)> &setUp = {})
{
    TRun r;
    // The backend writes through this pointer while the status callback appends to the same list,
    // which is what gives the two kinds of entries a common order.
    TRecordingBackend backend(&r.log);
    if (setUp)
        setUp(backend);
    DeliveryRequest request;
    request.texts = texts;
    request.separator = separator;
    request.dropPoint = kDrop;
    r.result = runDelivery(backend, request, [&](const QString &s) { r.log << status(s); });
    r.prepared = backend.prepared;
    return r;
}

// Expected log of a successful delivery: click, "Initializing...", then per item its
// status and text and the separator entries given for it, finish, "".
QStringList expected(const QStringList &texts, const QStringList &separatorEntries)
{
    // The click comes before the first status: a target has to be found and clicked before the
    // delivery announces itself.
    QStringList out{QStringLiteral("click 412,305"), status(FillingTexts::initializing())};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The wording is written out here and not taken from FillingTexts, so the tests built on
        // this list also notice a changed status text.
        out << status(QStringLiteral("Sending \"%1\" to window.").arg(texts.at(i)));
        out << QStringLiteral("text ") + texts.at(i);
        // Separators stand between items, with none after the last. Three items get two, one item
        // gets none, and for an empty list the loop is skipped, which leaves click,
        // "Initializing...", finish and the empty status.
        if (i + 1 < texts.size())
            out << separatorEntries;
    }
    out << QStringLiteral("finish") << status(QString());
    return out;
}

// Writes down what a delivery asks of the input methods, in the same log as the backend.
class TRecordingInputMethods : public InputMethodSwitch {
public:
    explicit TRecordingInputMethods(QStringList *log) : m_log(log) {}
    // When set, the switch to direct input is turned down, as by an input method that keeps
    // composing.
    bool refuses = false;
    Result switchToDirect(const KeyboardLayout &layout) override
    {
        *m_log << QStringLiteral("input method direct ") + layout.layout;
        // The request is in the log before it is answered, so a refused switch still shows up
        // there and can be told apart from one that was not asked for.
        return refuses ? Result::Refused : Result::Direct;
    }
    void switchBack() override { *m_log << QStringLiteral("input method back"); }

private:
    // Not owned. It is the list the backend writes to as well, so the switch can be placed between
    // the backend's steps.
    QStringList *m_log;
};

// Reports a German layout. The "de" turns up in the log as "input method direct de", which shows
// that the layout handed to the input methods is the one the backend reports.
class TLayoutBackend : public TRecordingBackend {
public:
    using TRecordingBackend::TRecordingBackend;
    KeyboardLayout keyboardLayout() override { return {QStringLiteral("de"), {}}; }
};

// Sleeps in every text, to stand for a slow target.
class TSlowBackend : public TRecordingBackend {
public:
    // typingThread outlives the backend, which the job deletes when it is done.
    TSlowBackend(QStringList *log, std::atomic<QThread *> *typingThread = nullptr)
        : TRecordingBackend(log), m_typingThread(typingThread)
    {
    }
    // Notes the calling thread first and then sleeps, so the thread is known from the start of the
    // first text and not just after it.
    bool typeText(const QString &text) override
    {
        if (m_typingThread)
            *m_typingThread = QThread::currentThread();
        // Three texts take at least 180 ms, long enough for a timer on the GUI thread to tick and
        // for a cancel to arrive between two items.
        QThread::msleep(60);
        return TRecordingBackend::typeText(text);
    }

private:
    // Atomic because the typing thread writes it and the test reads it from its own thread. May be
    // null when a test does not care about the thread.
    std::atomic<QThread *> *m_typingThread;
};

} // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once per row. Logs, flags
// and backends are locals of the slots, so no row sees what an earlier one left behind. A name in
// QFETCH must match its addColumn, type included.
class TstDelivery : public QObject {
    Q_OBJECT

private slots:
    void orderAndSeparators_data();
    void orderAndSeparators();
    void eachLineBreakIsOneBreak_data();
    void eachLineBreakIsOneBreak();
    void plannedTextHoldsEverythingTyped_data();
    void plannedTextHoldsEverythingTyped();
    void noWindowFailsBeforeAnything();
    void nativeWaylandSaysSo();
    void heldKeysTypeNothing();
    void noFocusTypesNothing();
    void backendFailureStopsAndCleansUp();
    void inputMethodSwitchedAroundTyping_data();
    void inputMethodSwitchedAroundTyping();
    void cancelDuringEachStep_data();
    void cancelDuringEachStep();
    void previousWindow_data();
    void previousWindow();
    void pauseAfterEachSeparator_data();
    void pauseAfterEachSeparator();
    void cancelEndsThePause();
    void jobRunsOffTheGuiThread();
    void jobCancelStopsBeforeNextItem();
    void preparedDragEnds_data();
    void preparedDragEnds();
    void oneDeliveryAtATime();
    void jobWithoutBackendSaysSo();
};

// Each row gives the texts in the order they are to be typed and the entries one separator should
// leave in the log; expected() puts the complete log together from them.
void TstDelivery::orderAndSeparators_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Separator>("separator");
    QTest::addColumn<QStringList>("log");

    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const QStringList tab{QStringLiteral("key Tab")};
    // Worked through: click, initializing, status and text of A, Tab, status and text of B, Tab,
    // status and text of C, finish, empty status.
    QTest::newRow("three items, Tab") << abc << Separator::tab() << expected(abc, tab);
    // The caller passes list order; selecting C before A must not change it.
    const QStringList ac{QStringLiteral("A"), QStringLiteral("C")};
    QTest::newRow("list order, not selection order") << ac << Separator::tab() << expected(ac, tab);
    // The Tab handed to expected() is not used here, since there is no second item for it to stand
    // before.
    QTest::newRow("one item, no separator") << QStringList{QStringLiteral("only")} << Separator::tab()
                                            << expected({QStringLiteral("only")}, tab);
    const QStringList group{QStringLiteral("Jane"), QStringLiteral("Doe"), QStringLiteral("jane@example.org"),
                            QStringLiteral("Main Street 1")};
    QTest::newRow("whole group") << group << Separator::tab() << expected(group, tab);
    // Nothing to type is still a successful delivery: the click goes through and the closing steps
    // run.
    QTest::newRow("empty group") << QStringList{} << Separator::tab() << expected({}, tab);
    const QStringList withEmpty{QStringLiteral("A"), QString(), QStringLiteral("C")};
    // Leaving out the empty middle item would move C one field forward in a form. So B's place
    // keeps its Tab on both sides, and the text is logged as "text " with nothing behind it.
    QTest::newRow("empty text keeps status and separator") << withEmpty << Separator::tab() << expected(withEmpty, tab);
    // The Return before an empty last item is sent too: "text A", "key Return", "text ".
    QTest::newRow("empty last text") << QStringList{QStringLiteral("A"), QString()} << Separator::returnKey()
                                     << expected({QStringLiteral("A"), QString()}, {QStringLiteral("key Return")});
    QTest::newRow("Return") << abc << Separator::returnKey() << expected(abc, {QStringLiteral("key Return")});
    QTest::newRow("Space") << abc << Separator::space() << expected(abc, {QStringLiteral("key Space")});
    QTest::newRow("custom") << abc << Separator::customChar(QStringLiteral(";")) << expected(abc, {QStringLiteral("text ;")});
    // From "é|" the é is typed and the bar is dropped.
    QTest::newRow("custom uses first character only") << abc << Separator::customChar(QStringLiteral("é|"))
                                                      << expected(abc, {QStringLiteral("text é")});
    // The emoji takes two UTF-16 code units. Cutting after the first QChar would leave half a
    // surrogate pair, so "first character" has to mean a whole code point.
    QTest::newRow("custom outside the BMP") << abc << Separator::customChar(QStringLiteral("😀x"))
                                            << expected(abc, {QStringLiteral("text 😀")});
    // With no character to type, the backend is not called at all between items; an empty "text "
    // entry would fail this row.
    QTest::newRow("empty custom types nothing") << abc << Separator::customChar(QString()) << expected(abc, {});
    QTest::newRow("no separator") << abc << Separator::none() << expected(abc, {});
    const QStringList controls{QStringLiteral("a\tb"), QStringLiteral("line1\nline2\n")};
    // A tab inside an item must not turn into the Tab key entry that a separator makes. Each item
    // reaches the backend in a single call, its final line break included.
    QTest::newRow("tab and breaks inside a text are text") << controls << Separator::space()
                                                           << expected(controls, {QStringLiteral("key Space")});
}

void TstDelivery::orderAndSeparators()
{
    QFETCH(QStringList, texts);
    QFETCH(Separator, separator);
    QFETCH(QStringList, log);
    const TRun r = run(texts, separator);
    QVERIFY(r.result.ok());
    // The message carries the reason for a failure, so success leaves it empty.
    QCOMPARE(r.result.message, QString());
    QCOMPARE(r.log, log);
}

// The backend gets line feeds alone. A carriage return directly followed by a line feed counts as
// one break, and either of them standing by itself counts as one too.
void TstDelivery::eachLineBreakIsOneBreak_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::newRow("CR LF") << QStringLiteral("Dear Sir,\r\nthank you.\r\n") << QStringLiteral("Dear Sir,\nthank you.\n");
    QTest::newRow("LF") << QStringLiteral("Dear Sir,\nthank you.") << QStringLiteral("Dear Sir,\nthank you.");
    QTest::newRow("lone CR") << QStringLiteral("a\rb\r") << QStringLiteral("a\nb\n");
    // One break of each kind goes in, and three line feeds come out.
    QTest::newRow("mixed") << QStringLiteral("a\r\nb\nc\rd") << QStringLiteral("a\nb\nc\nd");
    QTest::newRow("CR CR LF: a lone CR, then CR LF") << QStringLiteral("a\r\r\nb") << QStringLiteral("a\n\nb");
    // The pair is recognised in the order CR, LF alone. Read the other way round, the two
    // characters are separate breaks, which leaves an empty line between a and b.
    QTest::newRow("LF CR: two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("a\n\nb");
    QTest::newRow("empty lines kept") << QStringLiteral("\r\n\r\na") << QStringLiteral("\n\na");
}

// Types the same text twice, so that the conversion is checked for an item before a separator and
// for one after it.
void TstDelivery::eachLineBreakIsOneBreak()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    // The custom separator shows that texts around it are planned as typed.
    const TRun r = run({text, text}, Separator::customChar(QStringLiteral(";")));
    QVERIFY(r.result.ok());
    // The anchor matches at the start of a log entry and not after line breaks within it, so this
    // picks the typed texts and the custom separator and leaves the status entries out.
    QCOMPARE(r.log.filter(QRegularExpression(QStringLiteral("^text "))),
             (QStringList{QStringLiteral("text ") + typed, QStringLiteral("text ;"), QStringLiteral("text ") + typed}));
    // The plan must hold the converted text as well. If it kept a carriage return, the backend
    // would be preparing for a character that is not going to be typed.
    QCOMPARE(r.prepared, typed + QStringLiteral(";") + typed);
    // The status names the item as the user keeps it.
    QVERIFY(r.log.contains(status(FillingTexts::sending(text))));
}

// The backend is given all characters of a delivery at once before the first is typed, items and
// separators joined in typing order.
void TstDelivery::plannedTextHoldsEverythingTyped_data()
{
    QTest::addColumn<Separator>("separator");
    QTest::addColumn<QString>("prepared");
    // Keys (Tab, Return, Space) need no binding; a custom character may.
    QTest::newRow("Tab") << Separator::tab() << QStringLiteral("äbc");
    // Three items have two gaps, so the euro sign appears twice and does not follow the c.
    QTest::newRow("custom") << Separator::customChar(QStringLiteral("€")) << QStringLiteral("ä€b€c");
    QTest::newRow("empty custom") << Separator::customChar(QString()) << QStringLiteral("äbc");
    QTest::newRow("none") << Separator::none() << QStringLiteral("äbc");
}

void TstDelivery::plannedTextHoldsEverythingTyped()
{
    QFETCH(Separator, separator);
    QFETCH(QString, prepared);
    const TRun r = run({QStringLiteral("ä"), QStringLiteral("b"), QStringLiteral("c")}, separator);
    QVERIFY(r.result.ok());
    QCOMPARE(r.prepared, prepared);
}

// The one failure here that sends no status: the reason is found in the result alone, and the
// caller has to show it. There is no finish either, because nothing was bound before the target
// was looked for; compare the "no window" row of preparedDragEnds, where keys were bound ahead.
void TstDelivery::noWindowFailsBeforeAnything()
{
    const TRun r = run({QStringLiteral("A")}, Separator::tab(),
                       [](TRecordingBackend &b) { b.targetKind = TargetKind::None; });
    QCOMPARE(r.result.outcome, DeliveryOutcome::NoWindow);
    QCOMPARE(r.result.message, QStringLiteral("Failed to get handle of window."));
    QCOMPARE(r.log, QStringList()); // no click, no status text
}

// Unlike a missing window, this target is reported through the status callback. It is turned down
// before the click, so there is nothing to finish.
void TstDelivery::nativeWaylandSaysSo()
{
    const TRun r = run({QStringLiteral("A")}, Separator::tab(),
                       [](TRecordingBackend &b) { b.targetKind = TargetKind::NativeWayland; });
    QCOMPARE(r.result.outcome, DeliveryOutcome::NativeWayland);
    QCOMPARE(r.log, QStringList{status(QStringLiteral(
                        "Typing into native Wayland windows is not supported yet; nothing was typed."))});
}

// The wait for released keys comes before the click. A delivery that gives up there has not
// touched the target, and the status is its single log entry.
void TstDelivery::heldKeysTypeNothing()
{
    const TRun r = run({QStringLiteral("A")}, Separator::tab(), [](TRecordingBackend &b) { b.inputIdle = false; });
    QCOMPARE(r.result.outcome, DeliveryOutcome::InputBusy);
    QCOMPARE(r.log, QStringList{status(FillingTexts::inputBusy())});
}

// Whether the focus arrived is known after the click, so the click and the first status are
// already in the log. No "Sending" may follow, and finish runs before the reason is reported.
void TstDelivery::noFocusTypesNothing()
{
    const TRun r = run({QStringLiteral("A"), QStringLiteral("B")}, Separator::tab(),
                       [](TRecordingBackend &b) { b.takesFocus = false; });
    QCOMPARE(r.result.outcome, DeliveryOutcome::NoFocus);
    const QStringList log{QStringLiteral("click 412,305"), status(FillingTexts::initializing()),
                          QStringLiteral("finish"),
                          status(QStringLiteral("Nothing was typed: the window under the pointer did not take the keyboard focus."))};
    QCOMPARE(r.log, log);
}

// failTextAt counts from 0, so A goes through and B fails. B's status is out by then but its text
// is not logged, C is not tried, and the backend's own message is the last status, after finish.
void TstDelivery::backendFailureStopsAndCleansUp()
{
    const TRun r = run({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, Separator::tab(),
                       [](TRecordingBackend &b) { b.failTextAt = 1; });
    QCOMPARE(r.result.outcome, DeliveryOutcome::BackendError);
    const QStringList log{QStringLiteral("click 412,305"), status(FillingTexts::initializing()),
                          status(FillingTexts::sending(QStringLiteral("A"))), QStringLiteral("text A"),
                          QStringLiteral("key Tab"), status(FillingTexts::sending(QStringLiteral("B"))),
                          QStringLiteral("finish"), status(QStringLiteral("recording backend failed"))};
    QCOMPARE(r.log, log);
}

void TstDelivery::inputMethodSwitchedAroundTyping_data()
{
    // In these rows -1 for failTextAt means that no text fails, and an empty stopAt means that no
    // stop is asked for.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("failTextAt");
    QTest::addColumn<QString>("stopAt");
    QTest::addColumn<bool>("refuses");
    QTest::addColumn<bool>("takesFocus");
    QTest::addColumn<DeliveryOutcome>("outcome");
    QTest::addColumn<QStringList>("log");

    const QString click = QStringLiteral("click 412,305");
    const QString init = status(FillingTexts::initializing());
    const QString direct = QStringLiteral("input method direct de");
    const QString back = QStringLiteral("input method back");
    const QString sendingA = status(FillingTexts::sending(QStringLiteral("A")));
    const QString sendingB = status(FillingTexts::sending(QStringLiteral("B")));
    const QString finish = QStringLiteral("finish");
    const QString prepare = QStringLiteral("prepare");
    const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
    // Switched after the focus is in the target and before anything is bound;
    // back after the keymap, whichever way the delivery ends.
    QTest::newRow("done") << ab << -1 << QString() << false << true << DeliveryOutcome::Done
                          << QStringList{click, init, direct, prepare, sendingA, QStringLiteral("text A"), QStringLiteral("key Tab"),
                                         sendingB, QStringLiteral("text B"), finish, status({}), back};
    // The very first text fails, so there is no "text A". The order at the end is what counts:
    // finish gives up the keys, the reason is reported, and then the input method goes back.
    QTest::newRow("backend fails") << ab << 0 << QString() << false << true << DeliveryOutcome::BackendError
                                   << QStringList{click, init, direct, prepare, sendingA, finish,
                                                  status(QStringLiteral("recording backend failed")), back};
    // The stop is raised during the first text, which is still completed and logged; the Tab after
    // it is not sent.
    QTest::newRow("cancelled while typing") << ab << -1 << QStringLiteral("text A") << false << true
                                            << DeliveryOutcome::Cancelled
                                            << QStringList{click, init, direct, prepare, sendingA, QStringLiteral("text A"), finish,
                                                           status(FillingTexts::cancelled()), back};
    // Nothing is bound either for a delivery the input method would garble.
    QTest::newRow("refused: nothing typed, nothing to put back")
        << ab << -1 << QString() << true << true << DeliveryOutcome::InputMethodComposing
        << QStringList{click, init, direct, finish, status(FillingTexts::inputMethodComposing())};
    // Without the focus nothing will be typed, so the input method is left alone and there is
    // nothing to switch back.
    QTest::newRow("no focus: not asked") << ab << -1 << QString() << false << false << DeliveryOutcome::NoFocus
                                         << QStringList{click, init, finish, status(FillingTexts::noFocus())};
    // The input method would refuse here, yet the outcome is Done: with no character to compose it
    // is not asked. Preparing, the status and the empty text still take place.
    QTest::newRow("empty items: only the click")
        << QStringList{QString()} << -1 << QString() << true << true << DeliveryOutcome::Done
        << QStringList{click, init, prepare, status(FillingTexts::sending({})), QStringLiteral("text "), finish, status({})};
}

void TstDelivery::inputMethodSwitchedAroundTyping()
{
    QFETCH(QStringList, texts);
    QFETCH(int, failTextAt);
    QFETCH(QString, stopAt);
    QFETCH(bool, refuses);
    QFETCH(bool, takesFocus);
    QFETCH(DeliveryOutcome, outcome);
    QFETCH(QStringList, log);
    QStringList got;
    // Declared before the backend that points to it, so it is destroyed after the backend.
    TRecordingInputMethods methods(&got);
    methods.refuses = refuses;
    TLayoutBackend backend(&got);
    backend.inputMethodSwitch = &methods;
    backend.failTextAt = failTextAt;
    backend.takesFocus = takesFocus;
    std::atomic_bool stop{false};
    // The recording backend has no log entry of its own for preparing. Adding one here shows that
    // the input method is switched before any key is bound.
    backend.onStep = [&](const QString &name) {
        if (name == QLatin1String("prepare"))
            got << name;
        if (name == stopAt)
            stop = true;
    };
    DeliveryRequest request;
    request.texts = texts;
    request.separator = Separator::tab();
    request.dropPoint = kDrop;
    const DeliveryResult result = runDelivery(backend, request, [&](const QString &s) { got << status(s); }, &stop);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(got, log);
}

// A stop is noticed after the step it falls into, whichever that is. The expected lists end with
// finish; the test itself adds the closing "cancelled" status.
void TstDelivery::cancelDuringEachStep_data()
{
    QTest::addColumn<Separator>("separator");
    QTest::addColumn<QString>("step");    // the step during which the stop comes
    QTest::addColumn<QStringList>("log"); // everything done, up to and with finish

    const QString click = QStringLiteral("click 412,305");
    const QString init = status(FillingTexts::initializing());
    const QString sendingA = status(FillingTexts::sending(QStringLiteral("A")));
    const QString sendingB = status(FillingTexts::sending(QStringLiteral("B")));
    const QString finish = QStringLiteral("finish");
    const QString textA = QStringLiteral("text A");
    const QString textB = QStringLiteral("text B");
    // Finish runs even though nothing was clicked, which differs from the deliveries that end
    // early for lack of a target.
    QTest::newRow("find target: no click") << Separator::tab() << "findTarget" << QStringList{finish};
    QTest::newRow("input-idle wait: no click") << Separator::tab() << "waitUntilInputIdle" << QStringList{finish};
    // The click cannot be taken back and stays in the log, but "Initializing..." is no longer
    // announced.
    QTest::newRow("click: no status, no text") << Separator::tab() << "click" << QStringList{click, finish};
    QTest::newRow("focus wait: nothing prepared") << Separator::tab() << "waitForFocus" << QStringList{click, init, finish};
    QTest::newRow("prepare: no text") << Separator::tab() << "prepare" << QStringList{click, init, finish};
    QTest::newRow("first text: no separator")
        << Separator::tab() << "text A" << QStringList{click, init, sendingA, textA, finish};
    QTest::newRow("separator key: no next text")
        << Separator::tab() << "key Tab" << QStringList{click, init, sendingA, textA, QStringLiteral("key Tab"), finish};
    QTest::newRow("custom separator: no next text")
        << Separator::customChar(QStringLiteral(";")) << "text ;"
        << QStringList{click, init, sendingA, textA, QStringLiteral("text ;"), finish};
    // C is still to come, so a Return would normally follow B. The stop is looked at before the
    // separator is sent, not just before the next item.
    QTest::newRow("second text: no key after it")
        << Separator::returnKey() << "text B"
        << QStringList{click, init, sendingA, textA, QStringLiteral("key Return"), sendingB, textB, finish};
}

void TstDelivery::cancelDuringEachStep()
{
    QFETCH(Separator, separator);
    QFETCH(QString, step);
    QFETCH(QStringList, log);
    QStringList got;
    std::atomic_bool stop{false};
    QStringList stepsAfterStop;
    TRecordingBackend backend(&got);
    // The flag is tested before it is set, so the step in which the stop arrives does not count as
    // one that came after it.
    backend.onStep = [&](const QString &name) {
        if (stop)
            stepsAfterStop << name;
        if (name == step)
            stop = true;
    };
    DeliveryRequest request;
    request.texts = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    request.separator = separator;
    request.dropPoint = kDrop;
    const DeliveryResult result = runDelivery(backend, request, [&](const QString &s) { got << status(s); }, &stop);
    QCOMPARE(result.outcome, DeliveryOutcome::Cancelled);
    QCOMPARE(result.message, FillingTexts::cancelled());
    // Cancelling is reported after finish, when the backend has already cleaned up.
    QCOMPARE(got, log << status(FillingTexts::cancelled()));
    QCOMPARE(stepsAfterStop, QStringList{QStringLiteral("finish")}); // no wait, no binding either
}

// Here the delivery goes to a window given by its id, which is brought to the front instead of
// being clicked.
void TstDelivery::previousWindow_data()
{
    QTest::addColumn<int>("activation"); // a Activation, or -1 for the interface's own answer
    QTest::addColumn<bool>("inputIdle");
    QTest::addColumn<QString>("stopAt"); // the step during which the stop comes, or none
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("log");

    // The quotes and the "%1" are there on purpose. A title put into a status text by chained
    // arg() calls could have its own %1 replaced by the next argument; the log must show the title
    // unchanged.
    const QString title = QStringLiteral("Zoë's \"form\" %1");
    const QString init = status(FillingTexts::initializing());
    const QString activate = QStringLiteral("activate 77");
    const QString finish = QStringLiteral("finish");
    const auto row = [](const char *name, int activation, bool idle, const QString &stopAt, DeliveryOutcome outcome,
                        const QStringList &log) {
        QTest::newRow(name) << activation << idle << stopAt << int(outcome) << log;
    };
    // No click anywhere: the window is typed into where its own focus is, and named.
    row("activated", int(Activation::Activated), true, {}, DeliveryOutcome::Done,
        {init, activate, status(FillingTexts::typingInto(title)), status(FillingTexts::sendingTo("A", title)),
         QStringLiteral("text A"), QStringLiteral("key Tab"), status(FillingTexts::sendingTo("B", title)),
         QStringLiteral("text B"), finish, status(QString())});
    // The announcement precedes the attempt to activate, so it stays in the log when the window
    // turns out to be gone. Finish still runs.
    row("gone", int(Activation::Gone), true, {}, DeliveryOutcome::WindowGone,
        {init, activate, finish, status(FillingTexts::windowGone())});
    // The message names the window, since the user did not point at it and may not know which one
    // was meant.
    row("refuses the focus", int(Activation::NoFocus), true, {}, DeliveryOutcome::NoFocus,
        {init, activate, finish, status(FillingTexts::windowRefusedFocus(title))});
    row("backend can't", int(Activation::Unsupported), true, {}, DeliveryOutcome::Unsupported,
        {init, activate, finish, status(FillingTexts::cannotActivate())});
    // What a backend without its own activation (a Wayland one) answers.
    row("interface default", -1, true, {}, DeliveryOutcome::Unsupported,
        {init, activate, finish, status(FillingTexts::cannotActivate())});
    // The keys of the command's shortcut that never come up: nothing is brought back.
    row("held keys", int(Activation::Activated), false, {}, DeliveryOutcome::InputBusy,
        {status(FillingTexts::inputBusy())});
    // Activation itself succeeds in this row; the stop takes precedence over its answer, and the
    // title is not announced.
    row("stopped while bringing back", int(Activation::Activated), true, QStringLiteral("activate"),
        DeliveryOutcome::Cancelled, {init, activate, finish, status(FillingTexts::cancelled())});
    // The wait comes before "Initializing...", so finish and the cancelled status are all that is
    // logged.
    row("stopped while waiting for the keys", int(Activation::Activated), true, QStringLiteral("waitUntilInputIdle"),
        DeliveryOutcome::Cancelled, {finish, status(FillingTexts::cancelled())});
}

void TstDelivery::previousWindow()
{
    QFETCH(int, activation);
    QFETCH(bool, inputIdle);
    QFETCH(QString, stopAt);
    QFETCH(int, outcome);
    QFETCH(QStringList, log);
    QStringList got;
    std::atomic_bool stop{false};
    TRecordingBackend backend(&got);
    backend.inputIdle = inputIdle;
    // An empty optional makes the backend fall back on the answer of the interface it derives
    // from.
    backend.activation = activation < 0 ? std::nullopt : std::optional(Activation(activation));
    backend.onStep = [&](const QString &name) {
        if (name == stopAt)
            stop = true;
    };
    DeliveryRequest request;
    request.texts = {QStringLiteral("A"), QStringLiteral("B")};
    request.separator = Separator::tab();
    // Setting a window id is what selects activation over a click; no drop point is given. The
    // number comes back in the log as "activate 77".
    request.window = 77;
    request.windowTitle = QStringLiteral("Zoë's \"form\" %1");
    const DeliveryResult result = runDelivery(backend, request, [&](const QString &s) { got << status(s); }, &stop);
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(got, log);
}

// The timeline of a delivery: after each separator, and only there, the next text
// waits at least the pause; the texts of one item are not held up.
void TstDelivery::pauseAfterEachSeparator_data()
{
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<Separator>("separator");
    QTest::newRow("none") << 0 << Separator::tab();
    QTest::newRow("0.1 s after Tab") << 100 << Separator::tab();
    QTest::newRow("0.3 s after Return") << 300 << Separator::returnKey();
    QTest::newRow("1 s after a custom character") << 1000 << Separator::customChar(QStringLiteral(";"));
    // A pause belongs to a separator. Without one there is no place for it, and the test expects
    // to find no separated text.
    QTest::newRow("0.1 s, no separator") << 100 << Separator::none();
}

void TstDelivery::pauseAfterEachSeparator()
{
    QFETCH(int, pauseMs);
    QFETCH(Separator, separator);
    QStringList log;
    QList<std::pair<QString, Clock::time_point>> timeline;
    TRecordingBackend backend(&log);
    // Each step is stamped as the backend reports it, so the distance between two neighbours in
    // the timeline includes any waiting the delivery does between them.
    backend.onStep = [&](const QString &name) { timeline.append({name, Clock::now()}); };
    DeliveryRequest request;
    request.texts = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    request.separator = separator;
    request.dropPoint = kDrop;
    request.pauseAfterSeparatorMs = pauseMs;
    QCOMPARE(runDelivery(backend, request, {}).outcome, DeliveryOutcome::Done);
    const bool separated = separator.kind != Separator::Kind::None;
    int pauses = 0;
    for (qsizetype i = 1; i < timeline.size(); ++i) {
        // Looks at the texts of items alone. The custom separator is logged as a text too and has
        // to be left out by its value.
        if (!timeline.at(i).first.startsWith(QLatin1String("text ")) || timeline.at(i).first == QLatin1String("text ;"))
            continue;
        const QString before = timeline.at(i - 1).first;
        const bool afterSeparator = before.startsWith(QLatin1String("key ")) || before == QLatin1String("text ;");
        // The first item has no separator before it, so no waiting is asked of it.
        if (!afterSeparator)
            continue;
        ++pauses;
        // The cast drops fractions: 99.9 ms count as 99 and would fail a pause of 100. The
        // delivery has to wait the full time, while a longer wait on a busy machine is accepted.
        const auto waited = std::chrono::duration_cast<Milliseconds>(timeline.at(i).second - timeline.at(i - 1).second);
        QVERIFY2(waited.count() >= pauseMs, qPrintable(QStringLiteral("%1 ms before %2").arg(waited.count()).arg(timeline.at(i).first)));
    }
    // Three items have two gaps. Without this count the test would pass even if the loop had found
    // nothing to measure.
    QCOMPARE(pauses, separated ? 2 : 0);
    // With ";" there are three items and two separators logged as texts, five in all; Tab and
    // Return are logged as keys. No status can match the filter, since the delivery was given no
    // callback.
    QCOMPARE(log.filter(QStringLiteral("text ")).size(), separator.kind == Separator::Kind::Custom ? 5 : 3);
}

// A cancel in the middle of a long pause ends it: the next text is never typed.
void TstDelivery::cancelEndsThePause()
{
    // Declared before the job, as the backend made by the job writes into it from the typing
    // thread.
    QStringList log;
    FillingJob job([&](const DeliveryRequest &) { return std::make_unique<TRecordingBackend>(&log); });
    QSignalSpy finished(&job, &FillingJob::finished);
    connect(&job, &FillingJob::statusChanged, this, [&](const QString &s) {
        // The recording backend takes no time to type, so 50 ms after this status A and the Tab
        // are done and the job is in its pause.
        if (s == FillingTexts::sending(QStringLiteral("A")))
            QTimer::singleShot(50, &job, [&] { job.cancel(); });
    });
    DeliveryRequest request;
    request.texts = {QStringLiteral("A"), QStringLiteral("B")};
    request.separator = Separator::tab();
    // Ten minutes against a wait of five seconds below: the test can pass in time just because the
    // cancel wakes the pause.
    request.pauseAfterSeparatorMs = 600000;
    QVERIFY(job.start(request));
    QVERIFY(waitForSignals(finished, 1, 5000));
    QCOMPARE(finished.first().first().value<DeliveryResult>().outcome, DeliveryOutcome::Cancelled);
    // Shows that the stop came after the separator, that is, within the pause and not before it.
    QVERIFY(log.contains(QStringLiteral("key Tab")));
    QVERIFY(!log.contains(QStringLiteral("text B")));
}

void TstDelivery::jobRunsOffTheGuiThread()
{
    QStringList log;
    std::atomic<QThread *> typingThread{nullptr};
    FillingJob job([&](const DeliveryRequest &) { return std::make_unique<TSlowBackend>(&log, &typingThread); });
    QStringList statuses;
    std::atomic_bool offTheGuiThread{false};
    connect(&job, &FillingJob::statusChanged, this, [&](const QString &s) {
        // Delivered queued to the GUI thread.
        if (QThread::currentThread() != thread()) {
            // On the wrong thread the list of statuses is left alone, since the test thread may be
            // using it; the flag is reported at the end.
            offTheGuiThread = true;
            return;
        }
        statuses << s;
    });
    QSignalSpy finished(&job, &FillingJob::finished);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    // A tick every 10 ms against at least 180 ms of typing allows about 18. The check below asks
    // for five, which leaves room for a loaded machine but not for a blocked event loop.
    timer.start(10);

    DeliveryRequest request;
    request.texts = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    request.dropPoint = kDrop;
    QVERIFY(job.start(request));
    // A second start is turned down at once; it is neither queued nor does it replace the delivery
    // that is running.
    QVERIFY(!job.start(request)); // one at a time
    QVERIFY(waitForSignals(finished, 1, 5000));
    QVERIFY(finished.first().first().value<DeliveryResult>().ok());
    // A null pointer would also differ from the GUI thread, so the next check means something only
    // if a text was really typed.
    QVERIFY(typingThread.load());
    QVERIFY(typingThread.load() != thread());
    // Three texts of 60 ms each: the event loop kept running meanwhile.
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    QVERIFY2(!offTheGuiThread, "a status text reached its receiver on the worker thread");
    QCOMPARE(statuses, (QStringList{FillingTexts::initializing(), FillingTexts::sending(QStringLiteral("A")),
                                    FillingTexts::sending(QStringLiteral("B")), FillingTexts::sending(QStringLiteral("C")),
                                    QString()}));
}

void TstDelivery::jobCancelStopsBeforeNextItem()
{
    QStringList log;
    FillingJob job([&](const DeliveryRequest &) { return std::make_unique<TSlowBackend>(&log); });
    QSignalSpy finished(&job, &FillingJob::finished);
    connect(&job, &FillingJob::statusChanged, this, [&](const QString &s) {
        // The status is handled on the GUI thread while the worker goes on typing B. Depending on
        // timing C may still get through, which is why the test rules out D and says nothing about
        // C.
        if (s == FillingTexts::sending(QStringLiteral("B")))
            job.cancel();
    });
    DeliveryRequest request;
    request.texts = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    QVERIFY(job.start(request));
    QVERIFY(waitForSignals(finished, 1, 5000));
    QCOMPARE(finished.first().first().value<DeliveryResult>().outcome, DeliveryOutcome::Cancelled);
    QVERIFY(!log.contains(QStringLiteral("text D")));
    // The backend is cleaned up after a cancel as well, and nothing is typed once that is done.
    QCOMPARE(log.last(), QStringLiteral("finish"));
}

// Covers a job that binds its keys when a drag starts and learns later whether there will be a
// delivery at all.
void TstDelivery::preparedDragEnds_data()
{
    QTest::addColumn<QString>("end");     // how the drag ends: "drop", "no window", "abandon", "cancel"
    QTest::addColumn<QStringList>("log"); // all the backend did after binding ahead
    QTest::addColumn<int>("outcome");     // of the finished signal; -1: none comes
    QTest::addColumn<QStringList>("statuses");
    // The separator is Tab although the keys were bound ahead for a euro sign: the choice made at
    // the drop wins. Status texts are collected in a list of their own here.
    const QStringList typed{QStringLiteral("click 412,305"), QStringLiteral("text Zoë"), QStringLiteral("key Tab"),
                            QStringLiteral("text 東京"), QStringLiteral("finish")};
    QTest::newRow("dropped on a window") << "drop" << typed << int(DeliveryOutcome::Done)
                                         << QStringList{FillingTexts::initializing(), FillingTexts::sending(QStringLiteral("Zoë")),
                                                        FillingTexts::sending(QStringLiteral("東京")), QString()};
    // The keys bound ahead go back also when the delivery ends before its first step.
    QTest::newRow("dropped on no window") << "no window" << QStringList{QStringLiteral("finish")}
                                          << int(DeliveryOutcome::NoWindow) << QStringList{};
    // A drag that is given up is not a delivery. The keys go back through finish, but neither a
    // finished signal nor a status tells of it.
    QTest::newRow("dropped on the program's own views") << "abandon" << QStringList{QStringLiteral("finish")} << -1
                                                        << QStringList{};
    QTest::newRow("window closed while dragging") << "cancel" << QStringList{QStringLiteral("finish")} << -1
                                                  << QStringList{};
}

void TstDelivery::preparedDragEnds()
{
    QFETCH(QString, end);
    QFETCH(QStringList, log);
    QFETCH(int, outcome);
    QFETCH(QStringList, statuses);
    QStringList got;
    std::atomic<int> made{0};
    // Written on the typing thread and read by the test after join(), so they need no lock.
    QString boundAhead, prepared;
    std::atomic_bool bound{false};
    FillingJob job([&](const DeliveryRequest &) {
        ++made;
        auto backend = std::make_unique<TRecordingBackend>(&got);
        backend->targetKind = end == QLatin1String("no window") ? TargetKind::None : TargetKind::Window;
        // The unique_ptr is moved out when the factory returns, so the callback keeps the plain
        // pointer. That is valid for as long as the backend that owns the callback.
        backend->onStep = [&, b = backend.get()](const QString &step) {
            // Copied at the last step, because the job deletes the backend before the test gets to
            // compare.
            if (step == QLatin1String("finish")) {
                boundAhead = b->boundAhead;
                prepared = b->prepared;
            }
            if (step == QLatin1String("bindAhead"))
                bound = true;
        };
        return backend;
    });
    QStringList seen;
    connect(&job, &FillingJob::statusChanged, this, [&](const QString &s) { seen << s; });
    QSignalSpy finished(&job, &FillingJob::finished);

    const QStringList texts{QStringLiteral("Zoë"), QStringLiteral("東京")};
    QVERIFY(job.prepare(texts, Separator::customChar(QStringLiteral("€")), TypingSpeed::Fastest));
    QVERIFY(job.isRunning());
    // Ending the drag earlier could overtake the binding, and then there would be nothing bound
    // ahead to put back.
    QTRY_VERIFY(bound.load());
    QVERIFY(got.isEmpty()); // nothing clicked or typed while the pointer moves
    if (end == QLatin1String("abandon")) {
        job.abandon();
    } else if (end == QLatin1String("cancel")) {
        job.cancel();
    } else {
        DeliveryRequest request;
        request.texts = texts;
        request.separator = Separator::tab(); // as chosen at the drop
        request.dropPoint = kDrop;
        QVERIFY(job.start(request));
    }
    QTRY_VERIFY(!job.isRunning());
    job.join();
    // Status texts are queued to this thread. The job may have ended with some of them still
    // waiting, so they are delivered before they are compared.
    QCoreApplication::processEvents();
    QCOMPARE(made.load(), 1); // one backend from drag start to the end
    QCOMPARE(got, log);
    // Binding ahead takes in the separator as it was set at the start of the drag.
    QCOMPARE(boundAhead, QStringLiteral("Zoë€東京"));
    // At the drop the plan is made anew from the request. Tab is a key and adds no character, so
    // the euro sign is gone; in the other endings no second preparation takes place.
    QCOMPARE(prepared, end == QLatin1String("drop") ? QStringLiteral("Zoë東京") : QString());
    QCOMPARE(finished.count(), outcome < 0 ? 0 : 1);
    if (outcome >= 0)
        QCOMPARE(int(finished.first().first().value<DeliveryResult>().outcome), outcome);
    QCOMPARE(seen, statuses);
}

void TstDelivery::oneDeliveryAtATime()
{
    QStringList log;
    FillingJob job([&](const DeliveryRequest &) { return std::make_unique<TSlowBackend>(&log); });
    QSignalSpy finished(&job, &FillingJob::finished);
    DeliveryRequest request;
    request.texts = {QStringLiteral("A"), QStringLiteral("B")};
    request.dropPoint = kDrop;
    QVERIFY(job.start(request));
    // A second drag while the first is typed binds nothing and is not typed.
    QVERIFY(!job.prepare({QStringLiteral("X")}, Separator::tab(), TypingSpeed::Fastest));
    // The refused drag is given up in the ordinary way. That must not end the delivery that is
    // running, whose finished signal is still awaited below.
    job.abandon();
    request.texts = {QStringLiteral("X")};
    QVERIFY(!job.start(request));
    QVERIFY(waitForSignals(finished, 1, 5000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!log.contains(QStringLiteral("text X")));
    // Once it is done, the next drag goes ahead.
    QTRY_VERIFY(!job.isRunning());
    // After a delivery the same job can be prepared and started again.
    QVERIFY(job.prepare({QStringLiteral("X")}, Separator::tab(), TypingSpeed::Fastest));
    QVERIFY(job.start(request));
    // The spy keeps counting across both deliveries, so the second one is the signal number two.
    QVERIFY(waitForSignals(finished, 2, 5000));
    QVERIFY(log.contains(QStringLiteral("text X")));
}

// The job has an empty factory. Starting it still succeeds, and the failure arrives through the
// finished signal like that of any other delivery, so a caller needs no separate path for it.
void TstDelivery::jobWithoutBackendSaysSo()
{
    FillingJob job({});
    QSignalSpy finished(&job, &FillingJob::finished);
    DeliveryRequest request;
    request.texts = {QStringLiteral("A")};
    QVERIFY(job.start(request));
    QVERIFY(waitForSignals(finished, 1, 5000));
    QCOMPARE(finished.first().first().value<DeliveryResult>().outcome, DeliveryOutcome::BackendError);
}

// Gives the tests a QCoreApplication, enough for timers and queued signals. The backends here open
// no window, so the program runs without a display.
QTEST_GUILESS_MAIN(TstDelivery)
#include "tst_delivery.moc"

