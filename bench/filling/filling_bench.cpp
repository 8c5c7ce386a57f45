// Typing speed and exactness into xterm, side by side with `xdotool type`, in a
// private X session. Run on demand:
//   filling_bench [runs]             the speed table: every method timed from the
//                                    moment it is asked to type to the first and the
//                                    last character the terminal read
//   filling_bench --gtk-settle [runs] how long GTK needs after a keymap change
//                                    before it takes Tab (zenity form)
//   filling_bench --form [runs]      drop to last key into a three-field zenity
//                                    form, ASCII against characters the layout lacks:
//                                    keys bound at the drop, and bound at the drag's
//                                    start 300 ms (a quick drag) and 600 ms before it
//   filling_bench --form --lead MS [runs]  only the rows bound MS ahead (-1: at the drop)
//   filling_bench --input-methods [runs]  what a delivery's input method look-up costs
//                                    when none runs: the first one, and each one after

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <tuple>

#include "bench_helpers.h"
#include "delivery.h"
#include "input_methods/input_method.h"
#include "x11/x11_backend.h"
#include "x_session.h"

namespace {

// Measures how fast and how exactly text reaches other programs in a private X session; main picks
// one of four tables from the flags. The speed table types into an xterm with the engine or
// xdotool and compares the bytes that came back. Two modes fill a zenity form and compare what it
// prints, and the last times input method look-ups. The engine is driven through runDelivery with
// a backend made for that delivery, or through a TFillingJob when keys are bound ahead. The tables
// share the stream out.
QTextStream out(stdout);

// The system's monotonic clock, which arrival_clock reads in the terminal too.
qint64 nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// xterm running arrival_clock, which notes when the first and the last expected
// byte reached the program in the terminal.
class TTimedTerminal {
public:
    TTimedTerminal(TXSession &session, qsizetype expectedBytes) : m_session(session)
    {
        static int serial = 0;
        const QString base = session.tempPath() + QStringLiteral("/timed-%1").arg(++serial);
        m_out = base + QStringLiteral(".out");
        const QString ready = base + QStringLiteral(".ready");
        const QString title = QStringLiteral("vellora-timed-%1").arg(serial);
        m_process = session.start(QStringLiteral("xterm"),
                                  {QStringLiteral("-u8"), QStringLiteral("-T"), title, QStringLiteral("-geometry"),
                                   QStringLiteral("80x24+40+40"), QStringLiteral("-e"), QStringLiteral(ARRIVAL_CLOCK), m_out,
                                   QString::number(expectedBytes), ready});
        m_rect = session.waitForWindow(title);
        const QDeadlineTimer deadline(15000);
        while (!QFileInfo::exists(ready) && !deadline.hasExpired())
            QThread::msleep(10);
        if (!QFileInfo::exists(ready))
            m_rect = {};
    }
    ~TTimedTerminal() { m_session.stop(m_process); }

    bool isReady() const { return !m_rect.isNull(); }
    QPoint center() const { return m_rect.center(); }
    // What came, and when its first and last byte did; false when nothing came.
    bool read(int timeoutMs, QByteArray &bytes, qint64 &firstNs, qint64 &lastNs)
    {
        // Closed early, the terminal has arrival_clock write what came so far.
        if (!m_process->waitForFinished(timeoutMs)) {
            m_process->terminate();
            m_process->waitForFinished(5000);
        }
        QFile times(m_out + QStringLiteral(".times"));
        QFile got(m_out);
        const QDeadlineTimer written(5000);
        while (!got.exists() && !written.hasExpired())
            QThread::msleep(10);
        if (!times.open(QIODevice::ReadOnly) || !got.open(QIODevice::ReadOnly))
            return false;
        const QList<QByteArray> fields = times.readAll().simplified().split(' ');
        if (fields.size() != 2)
            return false;
        firstNs = fields.at(0).toLongLong();
        lastNs = fields.at(1).toLongLong();
        bytes = got.readAll();
        return firstNs > 0;
    }

private:
    TXSession &m_session;
    QProcess *m_process = nullptr;
    QString m_out;
    QRect m_rect;
};

// One run of a method, from the moment it was asked to type.
struct TTiming {
    bool timed = false; // every byte came
    bool exact = false;
    qsizetype bytes = 0;
    double firstKeyMs = 0;
    double steadyCps = 0; // characters per second from the first to the last
    double wholeMs = 0;
};

struct TRow {
    QString method;
    QString text;
    int runs = 0;
    int exact = 0;
    std::vector<double> firstKeyMs, steadyCps, wholeMs;
};

void focusByClick(TXSession &session, QPoint p)
{
    X11Backend::Options options;
    options.display = session.display();
    X11Backend clicker(options);
    DeliveryRequest request;
    request.dropPoint = p;
    runDelivery(clicker, request, {});
}

// The engine as a drop runs it: the job's worker makes its backend, clicks the
// terminal, waits for the focus and types. xdotool types into the window that has
// the focus, so the terminal is clicked for it before its clock starts.
TTiming runOnce(TXSession &session, const QString &method, const QString &text)
{
    TTiming run;
    const QByteArray expected = text.toUtf8();
    TTimedTerminal terminal(session, expected.size());
    if (!terminal.isReady())
        return run;
    qint64 askedNs = 0;
    if (method.startsWith(QLatin1String("engine"))) {
        X11Backend::Options options;
        options.display = session.display();
        options.speed = method.endsWith(QLatin1String("Slow")) ? TypingSpeed::Slow : TypingSpeed::Fastest;
        DeliveryRequest request;
        request.texts = {text};
        request.dropPoint = terminal.center();
        request.speed = options.speed;
        FillingJob job([options](const DeliveryRequest &) { return std::make_unique<X11Backend>(options); });
        askedNs = nowNs();
        job.start(request);
        while (job.isRunning())
            QThread::msleep(1);
        job.join();
    } else {
        focusByClick(session, terminal.center());
        QStringList args{QStringLiteral("type")};
        if (method.contains(QLatin1String("--delay 0")))
            args << QStringLiteral("--delay") << QStringLiteral("0");
        args << text;
        QProcess xdotool;
        xdotool.setProcessEnvironment(session.environment());
        askedNs = nowNs();
        xdotool.start(QStringLiteral("xdotool"), args);
        xdotool.waitForFinished(120000);
    }
    QByteArray got;
    qint64 firstNs = 0;
    qint64 lastNs = 0;
    if (!terminal.read(10000, got, firstNs, lastNs))
        return run;
    run.bytes = got.size();
    run.timed = got.size() == expected.size();
    run.exact = got == expected;
    if (!run.timed)
        return run;
    const qsizetype characters = text.toUcs4().size();
    run.firstKeyMs = (firstNs - askedNs) / 1e6;
    run.wholeMs = (lastNs - askedNs) / 1e6;
    run.steadyCps = lastNs > firstNs ? (characters - 1) / ((lastNs - firstNs) / 1e9) : 0;
    return run;
}

int speedTable(TXSession &session, int runs)
{
    const QString ascii = repeatTo(QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ,.;:!?-+=()[]{}<>@#$%&*/ "), 400);
    const QString mixed = repeatTo(QStringLiteral("Grüße aus Köln, Zoë Müller, Čecha Řeka, Привет, 東京 😀, naïve café. "), 400);
    QStringList methods{QStringLiteral("engine Fastest"), QStringLiteral("engine Slow")};
    const bool haveXdotool = !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    if (haveXdotool)
        methods << QStringLiteral("xdotool type (default delay)") << QStringLiteral("xdotool type --delay 0");
    else
        out << "xdotool not installed: its rows are left out\n";

    std::vector<TRow> rows;
    for (const auto &[name, text] : {std::pair{QStringLiteral("ASCII"), ascii}, std::pair{QStringLiteral("mixed"), mixed}}) {
        for (const QString &method : methods) {
            TRow row;
            row.method = method;
            row.text = QStringLiteral("%1, %2").arg(name).arg(text.toUcs4().size());
            for (int i = 0; i < runs; ++i) {
                const TTiming run = runOnce(session, method, text);
                ++row.runs;
                row.exact += run.exact;
                if (!run.timed) {
                    out << "\n  " << method << ", " << name << ": " << run.bytes << " of " << text.toUtf8().size()
                        << " bytes came; not timed\n" << Qt::flush;
                    continue;
                }
                row.firstKeyMs.push_back(run.firstKeyMs);
                row.steadyCps.push_back(run.steadyCps);
                row.wholeMs.push_back(run.wholeMs);
            }
            rows.push_back(row);
            out << "." << Qt::flush;
        }
    }
    // Medians of the runs in which every byte came; the clock starts when the method is asked to type.
    const QString format = QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6\n");
    out << "\n\n"
        << format.arg(QStringLiteral("method"), -30).arg(QStringLiteral("chars"), -10).arg(QStringLiteral("exact"), -5)
               .arg(QStringLiteral("first key, ms"), 13).arg(QStringLiteral("steady, chars/s"), 15)
               .arg(QStringLiteral("last key, ms"), 12);
    out << QString(100, QLatin1Char('-')) << "\n";
    const auto cell = [](const std::vector<double> &runs, int width, int decimals) {
        return runs.empty() ? QStringLiteral("-").rightJustified(width) : QStringLiteral("%1").arg(median(runs), width, 'f', decimals);
    };
    for (const TRow &r : rows)
        out << format.arg(r.method, -30).arg(r.text, -10).arg(QStringLiteral("%1/%2").arg(r.exact).arg(r.runs), -5)
                   .arg(cell(r.firstKeyMs, 13, 1), cell(r.steadyCps, 15, 0), cell(r.wholeMs, 12, 0));
    out.flush();
    return 0;
}

// Fills a zenity form with a non-ASCII first item and Tab; counts how often the
// Tab moved on, for several waits between the keymap change and the Tab.
int gtkSettle(TXSession &session, int runs)
{
    const QString title = QStringLiteral("vellora-settle");
    // The Tab follows the rebound character at once; the first key waits only bindSettleMs.
    const QStringList texts{QStringLiteral("ë"), QStringLiteral("b"), QStringLiteral("c")};
    out << "round trip per key | wait before first key (ms) | wait before Tab (ms) | Tab worked\n";
    for (const auto &[perKey, bindSettle, settle] : std::vector<std::tuple<bool, int, int>>{
             {true, 0, 0}, {true, 120, 0}, {true, 120, 1000}, {false, 0, 0}, {false, 120, 0}, {false, 120, 1000}}) {
        int good = 0;
        for (int i = 0; i < runs; ++i) {
            QProcess *zenity = session.start(QStringLiteral("zenity"),
                                             {QStringLiteral("--forms"), QStringLiteral("--title"), title,
                                              QStringLiteral("--add-entry=A"), QStringLiteral("--add-entry=B"),
                                              QStringLiteral("--add-entry=C"), QStringLiteral("--separator=|")});
            const QRect dialog = session.waitForWindow(title, 30000);
            X11Backend::Options options;
            options.display = session.display();
            options.settle.controlMs = settle;
            options.settle.bindMs = bindSettle;
            options.roundTripPerKey = perKey;
            DeliveryRequest request;
            request.texts = texts;
            request.dropPoint = {dialog.right() - 100, dialog.top() + 54};
            {
                X11Backend backend(options);
                runDelivery(backend, request, {});
            }
            request.texts.clear();
            request.dropPoint = {dialog.right() - 49, dialog.bottom() - 25};
            {
                X11Backend backend(options);
                runDelivery(backend, request, {});
            }
            zenity->waitForFinished(10000);
            good += QString::fromUtf8(zenity->readAllStandardOutput()).trimmed() == texts.join(QLatin1Char('|'));
            session.stop(zenity);
        }
        out << QStringLiteral("%1 | %2 | %3 | %4/%5\n").arg(perKey ? QStringLiteral("yes") : QStringLiteral("no"), 18).arg(bindSettle, 26).arg(settle, 20).arg(good).arg(runs) << Qt::flush;
    }
    return 0;
}

// Passes everything on and notes when the last key went out.
class TTimedBackend : public InputBackend {
public:
    TTimedBackend(std::unique_ptr<InputBackend> inner, QElapsedTimer &clock, qint64 &lastKeyNs)
        : m_inner(std::move(inner)), m_clock(clock), m_lastKeyNs(lastKeyNs)
    {
    }
    Target findTarget(QPoint p) override { return m_inner->findTarget(p); }
    bool waitUntilInputIdle() override { return m_inner->waitUntilInputIdle(); }
    void click(QPoint p) override { m_inner->click(p); }
    bool waitForFocus(const Target &t) override { return m_inner->waitForFocus(t); }
    bool bindAhead(const QString &allText) override { return m_inner->bindAhead(allText); }
    void setStopFlag(const std::atomic_bool *flag) override { m_inner->setStopFlag(flag); }
    bool prepare(const QString &allText) override { return m_inner->prepare(allText); }
    bool typeText(const QString &text) override { return noted(m_inner->typeText(text)); }
    bool pressKey(Key key) override { return noted(m_inner->pressKey(key)); }
    void finish() override { m_inner->finish(); }
    QString errorString() const override { return m_inner->errorString(); }

private:
    bool noted(bool ok)
    {
        m_lastKeyNs = m_clock.nsecsElapsed();
        return ok;
    }
    std::unique_ptr<InputBackend> m_inner;
    QElapsedTimer &m_clock;
    qint64 &m_lastKeyNs;
};

struct TFormRun {
    double ms = 0;
    bool exact = false;
};

// leadMs < 0: keys bound at the drop (a delivery on its own); else bound when the
// drag starts, leadMs before the drop.
TFormRun fillFormOnce(TXSession &session, const QStringList &texts, int leadMs)
{
    TFormRun run;
    TZenityForm form(session, QStringLiteral("vellora-bench-form"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    if (!form.isReady())
        return run;
    X11Backend::Options options;
    options.display = session.display();
    DeliveryRequest request;
    request.texts = texts;
    request.separator = Separator::tab();
    request.dropPoint = form.firstEntry();
    QElapsedTimer clock;
    qint64 lastKey = 0;
    if (leadMs < 0) {
        clock.start();
        TTimedBackend backend(std::make_unique<X11Backend>(options), clock, lastKey);
        runDelivery(backend, request, {});
    } else {
        FillingJob job([&](const DeliveryRequest &) {
            return std::make_unique<TTimedBackend>(std::make_unique<X11Backend>(options), clock, lastKey);
        });
        job.prepare(texts, request.separator, request.speed);
        QThread::msleep(leadMs);
        clock.start();
        job.start(request);
        while (job.isRunning())
            QThread::msleep(1);
        job.join();
    }
    run.ms = lastKey / 1e6;
    focusByClick(session, form.okButton());
    const QString got = form.result();
    run.exact = got == texts.join(QLatin1Char('|'));
    if (!run.exact)
        out << "\n  not exact: \"" << got << "\"\n" << Qt::flush;
    return run;
}

// Needs at least one run, which main ensures: with no results lo and hi would point at the end of
// the vector and could not be read.
void formRow(TXSession &session, const QString &name, const QStringList &texts, int leadMs, int runs)
{
    std::vector<double> ms;
    int exact = 0;
    QStringList all;
    for (int i = 0; i < runs; ++i) {
        const TFormRun r = fillFormOnce(session, texts, leadMs);
        ms.push_back(r.ms);
        exact += r.exact;
        all << QString::number(r.ms, 'f', 0);
    }
    const auto [lo, hi] = std::minmax_element(ms.begin(), ms.end());
    const QString bound = leadMs < 0 ? QStringLiteral("at the drop") : QStringLiteral("%1 ms before it").arg(leadMs);
    out << QStringLiteral("%1 | %2 | %3/%4 | %5 (%6-%7) | %8\n").arg(name, -7).arg(bound, -19).arg(exact).arg(runs)
               .arg(median(ms), 0, 'f', 0).arg(*lo, 0, 'f', 0).arg(*hi, 0, 'f', 0).arg(all.join(QLatin1Char(' ')))
        << Qt::flush;
}

// An onlyLead of -2 shows every row, another value just the rows with that lead. With 300 the loop
// prints two, ASCII and Unicode; a value outside the list leaves the heading alone.
int formTable(TXSession &session, int runs, int onlyLead)
{
    const QList<std::pair<QString, QStringList>> forms{
        {QStringLiteral("ASCII"), {QStringLiteral("Jane Doe"), QStringLiteral("Acme Ltd"), QStringLiteral("jane@example.org")}},
        {QStringLiteral("Unicode"), {QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("Привет 😀")}},
    };
    out << "form    | keys bound          | exact | drop to last key, ms: median (min-max) | all runs\n";
    for (const int lead : {-1, 300, 600})
        for (const auto &[name, texts] : forms)
            if (onlyLead == -2 || onlyLead == lead)
                formRow(session, name, texts, lead, runs);
    return 0;
}

// With no IBus and no fcitx5 in the session: the first look-up asks, the others
// remember.
int inputMethodCost(TXSession &session, int runs)
{
    session.useSessionBus();
    out << "input method look-up, none running | first, ms | each after, us: median (min-max) of " << runs * 1000
        << "\n";
    for (int run = 0; run < runs; ++run) {
        SessionInputMethods methods(session.display());
        QElapsedTimer timer;
        timer.start();
        const bool direct = methods.switchToDirect({}) == InputMethodSwitch::Result::Direct;
        const double firstMs = timer.nsecsElapsed() / 1e6;
        std::vector<double> after;
        for (int i = 0; i < 1000; ++i) {
            timer.restart();
            methods.switchToDirect({});
            methods.switchBack();
            after.push_back(timer.nsecsElapsed() / 1e3);
        }
        out << QStringLiteral("run %1%2 | %3 | %4 (%5-%6)\n")
                   .arg(run + 1)
                   .arg(direct ? QString() : QStringLiteral(" (refused!)"))
                   .arg(firstMs, 0, 'f', 2)
                   .arg(median(after), 0, 'f', 1)
                   .arg(*std::min_element(after.begin(), after.end()), 0, 'f', 1)
                   .arg(*std::max_element(after.begin(), after.end()), 0, 'f', 1);
        out.flush();
    }
    return 0;
}

} // namespace

// Removes the flags it knows from args, so that what is left at the front is the number of runs.
// If several modes are given, --form wins over --input-methods, and that over --gtk-settle.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool settle = args.removeAll(QStringLiteral("--gtk-settle")) > 0;
    const bool form = args.removeAll(QStringLiteral("--form")) > 0;
    const bool inputMethods = args.removeAll(QStringLiteral("--input-methods")) > 0;
    // Only the rows with keys bound this many ms ahead.
    const int leadAt = args.indexOf(QStringLiteral("--lead"));
    // The value is taken out before the option so that leadAt stays valid. From "--lead 300 5" it
    // takes 300, then the option goes and 5 remains as runs. Without a value the result is -2, all
    // rows.
    const int onlyLead = leadAt >= 0 && leadAt + 1 < args.size() ? args.takeAt(leadAt + 1).toInt() : -2;
    if (leadAt >= 0)
        args.removeAt(leadAt);
    // No argument means 3 runs. Text that is no number converts to 0 and is raised to 1, so a
    // table has at least one result to take a median of.
    const int runs = args.isEmpty() ? 3 : std::max(1, args.first().toInt());
    TXSession session;
    if (!session.isRunning()) {
        fprintf(stderr, "no X session: %s\n", qPrintable(session.error()));
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", session.tempPath().toLocal8Bit());
    if (form)
        return formTable(session, runs, onlyLead);
    if (inputMethods)
        return inputMethodCost(session, runs);
    return settle ? gtkSettle(session, runs) : speedTable(session, runs);
}
