// Typing speed and exactness under a headless sway, side by side with wtype,
// both typing the same texts into the same program: a text field of this
// benchmark's own, a native Wayland window. Each run is timed from the start of
// the typing to the moment the whole text has arrived. Run on demand:
//   wayland_bench [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <thread>

#include "bench_helpers.h"
#include "delivery.h"
#include "wayland/wayland_backend.h"
#include "wayland_session.h"

namespace {

// Times how long a text takes to show up complete in a field of this same process, typed by the
// engine or, where installed, by wtype. main() brings up sway and points the process at it before
// Qt's GUI starts, then TBench places and focuses the field once and runs each text with each
// method. The sender works in a thread or process of its own, because the GUI thread has to keep
// handling events for the characters to arrive. A run that is not exact gives speed 0, which
// main() uses to leave it out of the medians.
QTextStream out(stdout);

// Distinct CJK characters: more than one keymap of the engine holds.
QString distinctCjk(int count)
{
    QString s;
    // Steps of 7 keep the characters distinct; for 600 the last is 0x4E00 + 599 * 7 = 0x5E61,
    // still a CJK ideograph that fits one QChar.
    for (int i = 0; i < count; ++i)
        s += QChar(0x4E00 + i * 7);
    return s;
}

struct TRow {
    QString method;
    QString text;
    int runs = 0;
    int exact = 0;
    // One entry per run, 0 for a run that was not exact.
    std::vector<double> cps;
};

// Holds the one field that both methods type into. It contains a widget, so it can be made only
// after the QApplication, and open() has to succeed before runOnce() is called. The session and
// the hand are kept by reference and have to outlive it.
class TBench {
public:
    TBench(TWaylandSession &session, TWaylandHand &hand) : m_session(session), m_hand(hand) {}

    // Shows the field, moves its window to a known place and clicks into it, so that pointer and
    // focus are there for the runs that follow.
    bool open()
    {
        m_field.resize(900, 600);
        m_field.show();
        if (!QTest::qWaitForWindowExposed(&m_field))
            return false;
        // Selects the window by process id, so that the move applies to this benchmark's window
        // only.
        const QString me = QStringLiteral("[pid=%1] ").arg(QCoreApplication::applicationPid());
        if (m_session.waitForWindow(QCoreApplication::applicationPid()).isNull()
            || !m_session.command(me + QStringLiteral("move position 100 100")))
            return false;
        // Asks again until sway reports the new position, since the click below relies on it: at
        // (100, 100) a field of 900x600 covers the point (400, 350).
        const bool placed = QTest::qWaitFor([&] {
            return m_session.waitForWindow(QCoreApplication::applicationPid(), 500).topLeft() == QPoint(100, 100);
        }, 10000);
        // The engine clicks where the pointer is; wtype types into the focused window.
        m_hand.click({400, 350});
        return placed;
    }

    // Characters per second until the whole text arrived; exact when it arrived as it is.
    double runOnce(const QString &method, const QString &text, bool &exact)
    {
        m_field.clear();
        // Lets the events of emptying the field run before the clock starts.
        QTest::qWait(50);
        QElapsedTimer timer;
        std::atomic_bool sent{false};
        std::thread sender;
        QProcess wtype;
        // Started before either sender is set up, so making the engine's backend and launching the
        // wtype process both count.
        timer.start();
        if (method == QLatin1String("engine")) {
            sender = std::thread([&] {
                WaylandBackend::Options options;
                options.display = m_session.socket();
                WaylandBackend backend(options);
                DeliveryRequest request;
                request.texts = {text};
                runDelivery(backend, request, {});
                sent = true;
            });
        } else {
            // Points wtype at the session's compositor; the "--" keeps a text that begins with a
            // dash from being read as an option.
            wtype.setProcessEnvironment(m_session.environment());
            wtype.start(QStringLiteral("wtype"), {QStringLiteral("--"), text});
        }
        const auto arrived = [&] { return m_field.toPlainText() == text; };
        // A wtype that could not be started is also NotRunning, so such a run is given up after
        // the 2 s and not after the full 180.
        const auto ended = [&] { return method == QLatin1String("engine") ? sent.load() : wtype.state() == QProcess::NotRunning; };
        // A text that is not whole 2 s after the sender ended is taken as it is.
        qint64 endedAt = -1;
        // Runs the event loop while it waits. It returns true for a complete text and also when
        // the 2 s are over, which is why arrived() is asked again below.
        const bool whole = QTest::qWaitFor([&] {
            if (arrived())
                return true;
            if (endedAt < 0 && ended())
                endedAt = timer.elapsed();
            return endedAt >= 0 && timer.elapsed() - endedAt > 2000;
        }, 180000);
        // Taken before the join, so that the sender's winding down is not counted.
        const double seconds = timer.nsecsElapsed() / 1e9;
        exact = whole && arrived();
        // A thread still joinable when it is destroyed would end the program, and this one uses
        // local variables of this function by reference.
        if (sender.joinable())
            sender.join();
        wtype.waitForFinished(60000);
        // Counts UTF-16 units, an emoji as two: 400 units in 0.5 s give 800.
        return exact ? text.size() / seconds : 0;
    }

private:
    TWaylandSession &m_session;
    TWaylandHand &m_hand;
    QPlainTextEdit m_field;
};

} // namespace

int main(int argc, char *argv[])
{
    TWaylandSession session(TWaylandSession::TCompositor::Sway);
    if (!session.isRunning()) {
        std::fprintf(stderr, "wayland_bench: %s\n", qPrintable(session.error()));
        return 1;
    }
    // Has to come before the QApplication, which chooses its platform and display from the
    // environment when it is made.
    session.hostThisProcess();
    TWaylandHand hand(session.socket());
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    TBench bench(session, hand);
    // The hand is checked first, because open() clicks with it.
    if (!hand.isReady() || !bench.open()) {
        std::fprintf(stderr, "wayland_bench: the text field did not come up under sway\n");
        return 1;
    }
    QStringList methods{QStringLiteral("engine")};
    if (!QStandardPaths::findExecutable(QStringLiteral("wtype")).isEmpty())
        methods << QStringLiteral("wtype");
    else
        out << "wtype not installed: its rows are left out\n";

    // Lengths are in UTF-16 units, so another length for the mixed text could cut an emoji's
    // surrogate pair in half.
    const std::vector<std::pair<QString, QString>> texts{
        {QStringLiteral("ASCII, 400"), repeatTo(QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ,.;:!?-+=()[]{}<>@#$%&*/ "), 400)},
        {QStringLiteral("mixed, 400"), repeatTo(QStringLiteral("Spaß äöüß øØ àáâãäç, Čecha Řeka, Привет, 天地玄黄 😀, naïve café. "), 400)},
        {QStringLiteral("600 distinct CJK"), distinctCjk(600)},
    };
    std::vector<TRow> rows;
    for (const auto &[name, text] : texts)
        for (const QString &method : methods) {
            TRow row;
            row.method = method;
            row.text = name;
            for (int i = 0; i < runs; ++i) {
                bool exact = false;
                row.cps.push_back(bench.runOnce(method, text, exact));
                row.exact += exact;
                ++row.runs;
            }
            rows.push_back(row);
            out << "." << Qt::flush;
        }
    out << "\n\n" << QStringLiteral("%1 | %2 | %3 | %4\n").arg(QStringLiteral("method"), -8).arg(QStringLiteral("text"), -18)
                             .arg(QStringLiteral("exact runs"), -10).arg(QStringLiteral("chars/s (median of exact runs)"));
    out << QString(78, QLatin1Char('-')) << "\n";
    for (TRow &r : rows) {
        // With the zeros gone, an even number of speeds gives the upper of the middle two: 90,
        // 100, 110 and 120 give 110. When no run was exact, the cell shows "-".
        std::vector<double> exactOnly;
        std::copy_if(r.cps.begin(), r.cps.end(), std::back_inserter(exactOnly), [](double v) { return v > 0; });
        out << QStringLiteral("%1 | %2 | %3 | %4\n").arg(r.method, -8).arg(r.text, -18)
                   .arg(QStringLiteral("%1/%2").arg(r.exact).arg(r.runs), -10)
                   .arg(exactOnly.empty() ? QStringLiteral("-") : QString::number(median(exactOnly), 'f', 0));
    }
    out.flush();
    return 0;
}
