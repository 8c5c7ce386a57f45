/*
 * Ends drags by calling TypingDrag::end with a chosen point, widget and flags, then checks both
 * sides of the result. The recording host keeps what the drag told the window, and the backend
 * made by the factory lambda writes its steps to the test's log. Typing runs on a worker, so a
 * test whose drop types waits for the finished signal, and joins the job before it reads the log.
 */
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <atomic>

#include "recording_backend.h"
#include "signal_wait.h"
#include "typing_drag.h"

namespace {

// Writes down what the drag asked of the window, in order.
class TRecordingHost : public TypingDrag::Host {
public:
    QStringList said;
    QStringList texts{QStringLiteral("alpha"), QStringLiteral("beta")};
    DeliveryRequest dragRequest(const QWidget *) const override
    {
        // A request for the two texts, which endOfDrag later looks for in the log as "text alpha"
        // and "text beta".
        return {texts, Separator::tab(), {}, TypingSpeed::Fastest};
    }
    void showStatus(const QString &text) override { said << QStringLiteral("status ") + text; }
    void showReason(const QString &text) override { said << QStringLiteral("reason ") + text; }
    void showPointer(const QString &at) override { said << QStringLiteral("pointer ") + at; }
    void showMessage(const QString &text) override { said << QStringLiteral("message ") + text; }

    // Picks the lines of one kind and cuts the kind and its space off: "reason Dropped" asked for
    // "reason" gives "Dropped". A call with an empty text still yields an entry, an empty string,
    // so a test can tell it from no call at all.
    QStringList only(const QString &kind) const
    {
        QStringList found;
        for (const QString &line : said)
            if (line.startsWith(kind + QLatin1Char(' ')))
                found << line.mid(kind.size() + 1);
        return found;
    }
};

} // namespace

class TstTypingDrag : public QObject {
    Q_OBJECT

private slots:
    // Where a drag ends decides whether it types and what the status bar says.
    void endOfDrag_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("under"); // "", "view", "child of view", "other"
        QTest::addColumn<bool>("onOwnWindow");
        QTest::addColumn<bool>("types");
        QTest::addColumn<QString>("reason");
        const QString own = QStringLiteral("Dropped on the program's own window; nothing was typed.");
        QTest::newRow("another program's window") << false << "" << false << true << "";
        QTest::newRow("cancelled over another program") << true << "" << false << false << FillingTexts::dragCancelled();
        QTest::newRow("cancelled over a view") << true << "view" << true << false << FillingTexts::dragCancelled();
        QTest::newRow("a data view") << false << "view" << true << false << "";
        QTest::newRow("inside a data view") << false << "child of view" << true << false << "";
        QTest::newRow("elsewhere in the program") << false << "other" << true << false << own;
        // Wayland: the drop reached a window of the program whose widget is not known.
        QTest::newRow("own window, no widget") << false << "" << true << false << own;
    }
    void endOfDrag()
    {
        QFETCH(bool, cancelled);
        QFETCH(QString, under);
        QFETCH(bool, onOwnWindow);
        QFETCH(bool, types);
        QFETCH(QString, reason);

        QWidget view, other;
        auto *child = new QWidget(&view);
        // The test data names widgets by text because these exist only while the test runs.
        const QHash<QString, const QWidget *> widgets{
            {"", nullptr}, {"view", &view}, {"child of view", child}, {"other", &other}};
        // The log and the host are declared before the drag, so they are destroyed after it; the
        // backend and the drag keep using them until then.
        QStringList log;
        TRecordingHost host;
        TypingDrag drag([&](const DeliveryRequest &) { return std::make_unique<TRecordingBackend>(&log); }, host,
                        {&view});
        QSignalSpy finished(drag.fillingJob(), &FillingJob::finished);

        drag.end(&view, QPoint(12, 34), cancelled, widgets.value(under), onOwnWindow);
        QVERIFY(!drag.dragging());
        // Expects a list of one empty string, not an empty list: the pointer text is cleared
        // exactly once, whether the drag typed, was cancelled or was turned down.
        QCOMPARE(host.only(QStringLiteral("pointer")), QStringList{QString()});
        if (types) {
            QVERIFY(waitForSignals(finished, 1, 5000));
            // The worker's backend fills the log, so it is read only once the job has been joined.
            drag.fillingJob()->join();
            QVERIFY2(log.contains(QStringLiteral("click 12,34")), qPrintable(log.join(QLatin1Char('|'))));
            QVERIFY(log.contains(QStringLiteral("text alpha")));
            QVERIFY(log.contains(QStringLiteral("text beta")));
        } else {
            QVERIFY(!drag.fillingJob()->isRunning());
            QVERIFY(log.isEmpty());
        }
        // An empty reason in the data means that showReason is not called at all, not that it is
        // called with an empty text.
        QCOMPARE(host.only(QStringLiteral("reason")), reason.isEmpty() ? QStringList() : QStringList{reason});
    }

    // The delivery's outcome reaches the window: a failure to find a window in a
    // box, any other failure as a reason, success only as its status texts.
    void outcomeIsTold_data()
    {
        QTest::addColumn<int>("target");
        // The value -1 stands in the rows where no text is to fail.
        QTest::addColumn<int>("failTextAt");
        QTest::addColumn<QString>("kind");
        QTest::newRow("typed") << int(TargetKind::Window) << -1 << "";
        QTest::newRow("no window there") << int(TargetKind::None) << -1 << "message";
        QTest::newRow("backend failed") << int(TargetKind::Window) << 1 << "reason";
    }
    void outcomeIsTold()
    {
        QFETCH(int, target);
        QFETCH(int, failTextAt);
        QFETCH(QString, kind);
        QStringList log;
        TRecordingHost host;
        TypingDrag drag(
            [&](const DeliveryRequest &) {
                auto backend = std::make_unique<TRecordingBackend>(&log);
                backend->targetKind = TargetKind(target);
                backend->failTextAt = failTextAt;
                return backend;
            },
            host, {});
        QSignalSpy finished(drag.fillingJob(), &FillingJob::finished);
        // No widget and not the program's own window, as for a drop on another program, so the
        // delivery starts and its outcome depends on the backend alone.
        drag.end(nullptr, QPoint(1, 1), false, nullptr, false);
        QVERIFY(waitForSignals(finished, 1, 5000));
        const DeliveryResult result = finished.first().first().value<DeliveryResult>();
        if (kind.isEmpty())
            QVERIFY(!host.only(QStringLiteral("status")).isEmpty());
        // Checks both kinds in every row, so a failure told in the wrong place is caught too. For
        // "message", the message list must hold the result's text once and the reason list must be
        // empty; for a success both must be empty.
        for (const QString &other : {QStringLiteral("message"), QStringLiteral("reason")})
            QCOMPARE(host.only(other), other == kind ? QStringList{result.message} : QStringList());
        QCOMPARE(result.ok(), kind.isEmpty());
    }

    // A drop while the last one still types types nothing more, and says so.
    void dropWhileTyping()
    {
        QStringList log;
        // Starts with nothing to acquire, so the worker stops at its click step until the test
        // releases it.
        QSemaphore go;
        // Atomic because the worker sets it while the test's thread polls it.
        std::atomic_bool held{false};
        TRecordingHost host;
        TypingDrag drag(
            [&](const DeliveryRequest &) {
                auto backend = std::make_unique<TRecordingBackend>(&log);
                backend->onStep = [&](const QString &step) {
                    if (step == QLatin1String("click")) {
                        held = true;
                        go.acquire();
                    }
                };
                return backend;
            },
            host, {});
        // A failing check must not leave the worker waiting while the drag goes.
        const std::unique_ptr<QSemaphore, void (*)(QSemaphore *)> letGo(&go, [](QSemaphore *s) { s->release(); });
        QSignalSpy finished(drag.fillingJob(), &FillingJob::finished);
        drag.end(nullptr, QPoint(1, 1), false, nullptr, false);
        // Waits until the worker is stopped inside the first drop. Without this the second drop
        // could come before the first had reached its click, and the test would depend on timing.
        QTRY_VERIFY(held.load());
        drag.end(nullptr, QPoint(2, 2), false, nullptr, false);
        QCOMPARE(host.only(QStringLiteral("reason")),
                 QStringList{QStringLiteral("Still typing the last drop; nothing more was typed.")});
        // When the checks pass, letGo releases once more at the end of the test; the spare count
        // does no harm, as nothing waits for it by then.
        go.release();
        QVERIFY(waitForSignals(finished, 1, 5000));
        drag.fillingJob()->join();
        // The refused drop emits no finished signal of its own, and its different point, 2,2,
        // would show in the log if it had clicked.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!log.contains(QStringLiteral("click 2,2")));
    }
};

QTEST_MAIN(TstTypingDrag)
#include "tst_typing_drag.moc"
