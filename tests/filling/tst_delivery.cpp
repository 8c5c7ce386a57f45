// Order of clicks, status texts, texts and separators of a delivery, seen
// through the recording backend.

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <QThread>
#include <QTimer>

#include "delivery.h"
#include "recording_backend.h"

Q_DECLARE_METATYPE(TSeparator)

namespace {

const QPoint kDrop(412, 305);

QString status(const QString &text)
{
    return QStringLiteral("status:") + text;
}

struct TRun {
    QStringList log;
    TDeliveryResult result;
    QString prepared;
};

TRun run(const QStringList &texts, const TSeparator &separator,
         const std::function<void(TRecordingBackend &)> &setUp = {})
{
    TRun r;
    TRecordingBackend backend(&r.log);
    if (setUp)
        setUp(backend);
    TDeliveryRequest request;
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
    QStringList out{QStringLiteral("click 412,305"), status(FillingTexts::initializing())};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        out << status(QStringLiteral("Sending \"%1\" to window.").arg(texts.at(i)));
        out << QStringLiteral("text ") + texts.at(i);
        if (i + 1 < texts.size())
            out << separatorEntries;
    }
    out << QStringLiteral("finish") << status(QString());
    return out;
}

// Sleeps in every text, to stand for a slow target.
class TSlowBackend : public TRecordingBackend {
public:
    // typingThread outlives the backend, which the job deletes when it is done.
    TSlowBackend(QStringList *log, std::atomic<QThread *> *typingThread = nullptr)
        : TRecordingBackend(log), m_typingThread(typingThread)
    {
    }
    bool typeText(const QString &text) override
    {
        if (m_typingThread)
            *m_typingThread = QThread::currentThread();
        QThread::msleep(60);
        return TRecordingBackend::typeText(text);
    }

private:
    std::atomic<QThread *> *m_typingThread;
};

} // namespace

class TstDelivery : public QObject {
    Q_OBJECT

private slots:
    void orderAndSeparators_data();
    void orderAndSeparators();
    void plannedTextHoldsEverythingTyped_data();
    void plannedTextHoldsEverythingTyped();
    void noWindowFailsBeforeAnything();
    void nativeWaylandSaysSo();
    void heldKeysTypeNothing();
    void noFocusTypesNothing();
    void backendFailureStopsAndCleansUp();
    void jobRunsOffTheGuiThread();
    void jobCancelStopsBeforeNextItem();
};

void TstDelivery::orderAndSeparators_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<TSeparator>("separator");
    QTest::addColumn<QStringList>("log");

    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const QStringList tab{QStringLiteral("key Tab")};
    QTest::newRow("three items, Tab") << abc << TSeparator::tab() << expected(abc, tab);
    // The caller passes list order; selecting C before A must not change it.
    const QStringList ac{QStringLiteral("A"), QStringLiteral("C")};
    QTest::newRow("list order, not selection order") << ac << TSeparator::tab() << expected(ac, tab);
    QTest::newRow("one item, no separator") << QStringList{QStringLiteral("only")} << TSeparator::tab()
                                            << expected({QStringLiteral("only")}, tab);
    const QStringList group{QStringLiteral("Jane"), QStringLiteral("Doe"), QStringLiteral("jane@example.org"),
                            QStringLiteral("Main Street 1")};
    QTest::newRow("whole group") << group << TSeparator::tab() << expected(group, tab);
    QTest::newRow("empty group") << QStringList{} << TSeparator::tab() << expected({}, tab);
    const QStringList withEmpty{QStringLiteral("A"), QString(), QStringLiteral("C")};
    QTest::newRow("empty text keeps status and separator") << withEmpty << TSeparator::tab() << expected(withEmpty, tab);
    QTest::newRow("empty last text") << QStringList{QStringLiteral("A"), QString()} << TSeparator::returnKey()
                                     << expected({QStringLiteral("A"), QString()}, {QStringLiteral("key Return")});
    QTest::newRow("Return") << abc << TSeparator::returnKey() << expected(abc, {QStringLiteral("key Return")});
    QTest::newRow("Space") << abc << TSeparator::space() << expected(abc, {QStringLiteral("key Space")});
    QTest::newRow("custom") << abc << TSeparator::customChar(QStringLiteral(";")) << expected(abc, {QStringLiteral("text ;")});
    QTest::newRow("custom uses first character only") << abc << TSeparator::customChar(QStringLiteral("é|"))
                                                      << expected(abc, {QStringLiteral("text é")});
    QTest::newRow("custom outside the BMP") << abc << TSeparator::customChar(QStringLiteral("😀x"))
                                            << expected(abc, {QStringLiteral("text 😀")});
    QTest::newRow("empty custom types nothing") << abc << TSeparator::customChar(QString()) << expected(abc, {});
    QTest::newRow("no separator") << abc << TSeparator::none() << expected(abc, {});
    const QStringList controls{QStringLiteral("a\tb"), QStringLiteral("line1\nline2\r")};
    QTest::newRow("tab and breaks inside a text are text") << controls << TSeparator::space()
                                                           << expected(controls, {QStringLiteral("key Space")});
}

void TstDelivery::orderAndSeparators()
{
    QFETCH(QStringList, texts);
    QFETCH(TSeparator, separator);
    QFETCH(QStringList, log);
    const TRun r = run(texts, separator);
    QVERIFY(r.result.ok());
    QCOMPARE(r.result.message, QString());
    QCOMPARE(r.log, log);
}

void TstDelivery::plannedTextHoldsEverythingTyped_data()
{
    QTest::addColumn<TSeparator>("separator");
    QTest::addColumn<QString>("prepared");
    // Keys (Tab, Return, Space) need no binding; a custom character may.
    QTest::newRow("Tab") << TSeparator::tab() << QStringLiteral("äbc");
    QTest::newRow("custom") << TSeparator::customChar(QStringLiteral("€")) << QStringLiteral("ä€b€c");
    QTest::newRow("empty custom") << TSeparator::customChar(QString()) << QStringLiteral("äbc");
    QTest::newRow("none") << TSeparator::none() << QStringLiteral("äbc");
}

void TstDelivery::plannedTextHoldsEverythingTyped()
{
    QFETCH(TSeparator, separator);
    QFETCH(QString, prepared);
    const TRun r = run({QStringLiteral("ä"), QStringLiteral("b"), QStringLiteral("c")}, separator);
    QVERIFY(r.result.ok());
    QCOMPARE(r.prepared, prepared);
}

void TstDelivery::noWindowFailsBeforeAnything()
{
    const TRun r = run({QStringLiteral("A")}, TSeparator::tab(),
                       [](TRecordingBackend &b) { b.targetKind = TTargetKind::None; });
    QCOMPARE(r.result.outcome, TDeliveryOutcome::NoWindow);
    QCOMPARE(r.result.message, QStringLiteral("Failed to get handle of window."));
    QCOMPARE(r.log, QStringList()); // no click, no status text
}

void TstDelivery::nativeWaylandSaysSo()
{
    const TRun r = run({QStringLiteral("A")}, TSeparator::tab(),
                       [](TRecordingBackend &b) { b.targetKind = TTargetKind::NativeWayland; });
    QCOMPARE(r.result.outcome, TDeliveryOutcome::NativeWayland);
    QCOMPARE(r.log, QStringList{status(QStringLiteral(
                        "Typing into native Wayland windows is not supported yet; nothing was typed."))});
}

void TstDelivery::heldKeysTypeNothing()
{
    const TRun r = run({QStringLiteral("A")}, TSeparator::tab(), [](TRecordingBackend &b) { b.inputIdle = false; });
    QCOMPARE(r.result.outcome, TDeliveryOutcome::InputBusy);
    QCOMPARE(r.log, QStringList{status(FillingTexts::inputBusy())});
}

void TstDelivery::noFocusTypesNothing()
{
    const TRun r = run({QStringLiteral("A"), QStringLiteral("B")}, TSeparator::tab(),
                       [](TRecordingBackend &b) { b.takesFocus = false; });
    QCOMPARE(r.result.outcome, TDeliveryOutcome::NoFocus);
    const QStringList log{QStringLiteral("click 412,305"), status(FillingTexts::initializing()),
                          QStringLiteral("finish"),
                          status(QStringLiteral("Nothing was typed: the window under the pointer did not take the keyboard focus."))};
    QCOMPARE(r.log, log);
}

void TstDelivery::backendFailureStopsAndCleansUp()
{
    const TRun r = run({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, TSeparator::tab(),
                       [](TRecordingBackend &b) { b.failTextAt = 1; });
    QCOMPARE(r.result.outcome, TDeliveryOutcome::BackendError);
    const QStringList log{QStringLiteral("click 412,305"), status(FillingTexts::initializing()),
                          status(FillingTexts::sending(QStringLiteral("A"))), QStringLiteral("text A"),
                          QStringLiteral("key Tab"), status(FillingTexts::sending(QStringLiteral("B"))),
                          QStringLiteral("finish"), status(QStringLiteral("recording backend failed"))};
    QCOMPARE(r.log, log);
}

void TstDelivery::jobRunsOffTheGuiThread()
{
    QStringList log;
    std::atomic<QThread *> typingThread{nullptr};
    TFillingJob job([&](const TDeliveryRequest &) { return std::make_unique<TSlowBackend>(&log, &typingThread); });
    QStringList statuses;
    connect(&job, &TFillingJob::statusChanged, this, [&](const QString &s) {
        QCOMPARE(QThread::currentThread(), thread()); // delivered queued to the GUI thread
        statuses << s;
    });
    QSignalSpy finished(&job, &TFillingJob::finished);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
    timer.start(10);

    TDeliveryRequest request;
    request.texts = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    request.dropPoint = kDrop;
    QVERIFY(job.start(request));
    QVERIFY(!job.start(request)); // one at a time
    QVERIFY(finished.wait(5000));
    QVERIFY(finished.first().first().value<TDeliveryResult>().ok());
    QVERIFY(typingThread.load());
    QVERIFY(typingThread.load() != thread());
    // Three texts of 60 ms each: the event loop kept running meanwhile.
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    QCOMPARE(statuses, (QStringList{FillingTexts::initializing(), FillingTexts::sending(QStringLiteral("A")),
                                    FillingTexts::sending(QStringLiteral("B")), FillingTexts::sending(QStringLiteral("C")),
                                    QString()}));
}

void TstDelivery::jobCancelStopsBeforeNextItem()
{
    QStringList log;
    TFillingJob job([&](const TDeliveryRequest &) { return std::make_unique<TSlowBackend>(&log); });
    QSignalSpy finished(&job, &TFillingJob::finished);
    connect(&job, &TFillingJob::statusChanged, this, [&](const QString &s) {
        if (s == FillingTexts::sending(QStringLiteral("B")))
            job.cancel();
    });
    TDeliveryRequest request;
    request.texts = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    QVERIFY(job.start(request));
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().value<TDeliveryResult>().outcome, TDeliveryOutcome::Cancelled);
    QVERIFY(!log.contains(QStringLiteral("text D")));
    QCOMPARE(log.last(), QStringLiteral("finish"));
}

QTEST_GUILESS_MAIN(TstDelivery)
#include "tst_delivery.moc"
