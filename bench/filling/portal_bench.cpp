// Typing through the desktop portal into a real headless GNOME and KDE Plasma: characters per
// second of exact typing (from the first text going out to the last key or
// commit, the user's input method being put back after that) and the time to
// the first key (from the drop to the first text going out), into a GTK form
// whose fields are read back. wtype needs
// a compositor's virtual keyboard, which GNOME does not offer. Run on demand:
//   portal_bench [runs [gnome|kde]]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

#include "bench_helpers.h"
#include "delivery.h"
#include "gnome_desktop.h"
#include "kde_desktop.h"
#include "portal/portal_backend.h"
#include "portal/portal_session.h"

namespace {

// Without a desktop name, starts itself again once for each desktop; each child brings up its
// desktop, makes one PortalSession on that desktop's bus and hands it to measure(), which prints a
// row of medians per case. A single run is a new form and a new FillingJob on the shared session,
// and the form's answer is compared with the texts sent. The timings come from the job's status
// texts, not from the form, so rewording the "Sending" status would break them. hostThisProcess()
// has to come before the session is made, because the bus address is then read from the
// environment.
QTextStream out(stdout);

struct TCase {
    QString name;
    // One text per form field, four at most, because the form has four entries.
    QStringList texts;
};

struct TRun {
    bool exact = false;
    // From the job's start to its first "Sending" status; -1 when the job finished without one.
    qint64 firstKeyMs = 0;
    double charsPerSecond = 0;
};

// Fills a new form with one case and reads it back. When the form is not ready, the pointer cannot
// be moved or the job does not finish within 120 s, the result keeps its initial values: not
// exact, both numbers 0. TForm appears in no parameter, so callers have to name it.
template <class TDesktop, class TForm>
TRun runOnce(TDesktop &desktop, PortalSession &session, const TCase &c)
{
    TRun run;
    TForm form(desktop, QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    if (!form.isReady() || !desktop.movePointerTo(form.entry(0)))
        return run;
    FillingJob job(portalBackendFactory(session, PortalBackend::Options{}));
    QElapsedTimer clock;
    qint64 firstSending = -1;
    qint64 typed = -1; // the status is emptied once the last key and commit went out
    // Only the first "Sending" is noted, so the later ones of a form with several fields change
    // nothing. An empty status counts only after that, and a later empty one replaces the time of
    // an earlier one.
    QObject::connect(&job, &FillingJob::statusChanged, [&](const QString &text) {
        if (firstSending < 0 && text.startsWith(QLatin1String("Sending")))
            firstSending = clock.elapsed();
        else if (firstSending >= 0 && text.isEmpty())
            typed = clock.elapsed();
    });
    // Made before the start, so that a job that ends quickly is not missed.
    QSignalSpy finished(&job, &FillingJob::finished);
    // Carries no drop point: the pointer was put on the first entry above.
    DeliveryRequest request;
    request.texts = c.texts;
    request.separator = Separator::tab();
    clock.start();
    job.start(request);
    if (!finished.wait(120000))
        return run;
    job.join();
    // The form gives back all four entries joined by "|", so a case with one text is compared as
    // that text followed by "|||". A "|" inside a text, as in Ascii, does no harm, since the whole
    // strings are compared and not split.
    QStringList fields = c.texts;
    while (fields.size() < 4)
        fields << QString();
    run.exact = finished.at(0).at(0).value<DeliveryResult>().ok() && form.result() == fields.join(QLatin1Char('|'));
    run.firstKeyMs = firstSending;
    // Counts UTF-16 units: an emoji outside the basic plane counts as two. The Tabs between the
    // fields are not counted.
    const qsizetype chars = c.texts.join(QString()).size();
    // For 400 units with the first text at 150 ms and the empty status at 950 ms this gives 400 *
    // 1000 / 800 = 500. Without an empty status typed stays -1 and the speed is 0.
    run.charsPerSecond = typed > firstSending ? chars * 1000.0 / double(typed - firstSending) : 0;
    return run;
}

// Prints one row per case. The hook runs once before a case's runs, outside the timings, and may
// be left empty.
template <class TDesktop, class TForm>
void measure(TDesktop &desktop, PortalSession &session, const std::vector<TCase> &cases, int runs,
             const std::function<void(const TCase &)> &before = {})
{
    out << QStringLiteral("%1 | %2 | %3 | %4\n").arg(QStringLiteral("text"), -22).arg(QStringLiteral("exact"), -7)
               .arg(QStringLiteral("first key ms"), -12).arg(QStringLiteral("chars/s"));
    for (const TCase &c : cases) {
        if (before)
            before(c);
        int exact = 0;
        std::vector<double> firstKey, speed;
        for (int i = 0; i < runs; ++i) {
            const TRun r = runOnce<TDesktop, TForm>(desktop, session, c);
            exact += r.exact;
            // Inexact runs enter both medians too; only the exact column tells them apart.
            firstKey.push_back(double(r.firstKeyMs));
            speed.push_back(r.charsPerSecond);
        }
        out << QStringLiteral("%1 | %2 | %3 | %4\n").arg(c.name, -22).arg(QStringLiteral("%1/%2").arg(exact).arg(runs), -7)
                   .arg(median(firstKey), -12, 'f', 0).arg(median(speed), 0, 'f', 0) << Qt::flush;
    }
}

// Hands out an empty string and drops what it is given, so no token is kept from one benchmark
// process to the next.
RestoreTokenStore noTokens()
{
    return {[] { return QString(); }, [](const QString &) {}};
}

const QString Ascii = QStringLiteral("Plain ASCII 39;Zq|X {Ok} \"Yes\" <No> ~ok ");
// Used as four fields, and joined with spaces as the chunk of the mixed text. The joined chunk is
// 40 UTF-16 units long, so 400 holds ten whole ones; another length could cut the emoji's
// surrogate pair in half.
const QStringList Fields{QStringLiteral("Zo\u00eb M\u00fcller"), QStringLiteral("\u6771\u4eac \u5929\u5730\u7384\u9ec4"),
                         QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \U0001F600"), QStringLiteral("plain ASCII")};

// A desktop that is not installed returns 0, so that main() does not count it as failed; one that
// does not start or approve returns 1.
int gnome(int runs)
{
    if (!TGnomeDesktop::installed()) {
        out << "GNOME is not installed\n";
        return 0;
    }
    TGnomeDesktop desktop;
    if (!desktop.isRunning()) {
        out << "GNOME did not start: " << desktop.error() << "\n";
        return 1;
    }
    desktop.hostThisProcess();
    PortalSession session(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), noTokens(), {});
    // The approval, once, outside the timings.
    {
        // A job that types a single x brings up the portal's question, which approve() answers
        // while the job is under way. The session has to be running still after that, because the
        // timed jobs reuse it.
        FillingJob job(portalBackendFactory(session, PortalBackend::Options{}));
        QSignalSpy finished(&job, &FillingJob::finished);
        job.start(DeliveryRequest{{QStringLiteral("x")}, Separator::tab(), {}, TypingSpeed::Fastest});
        if (!desktop.approve() || !finished.wait(30000) || !session.isRunning()) {
            out << "the portal's approval failed\n";
            return 1;
        }
        job.join();
    }
    out << "GNOME, through IBus: " << runs << " runs each (median); the desktop started in " << desktop.startMs()
        << " ms\n";
    measure<TGnomeDesktop, TGnomeForm>(desktop, session,
                                       {{QStringLiteral("ASCII, 1 x 400"), {repeatTo(Ascii, 400)}},
                                        {QStringLiteral("mixed, 1 x 400"), {repeatTo(Fields.join(QLatin1Char(' ')), 400)}},
                                        {QStringLiteral("4 fields + Tabs"), Fields}},
                                       runs);
    return 0;
}

int kde(int runs)
{
    if (!TKdeDesktop::installed()) {
        out << "KDE Plasma is not installed\n";
        return 0;
    }
    // The order matters: selectLayout() below picks 0 for us and 1 for ru.
    TKdeDesktop desktop({QStringLiteral("us"), QStringLiteral("ru")});
    if (!desktop.isRunning()) {
        out << "KDE Plasma did not start: " << desktop.error() << "\n";
        return 1;
    }
    desktop.hostThisProcess();
    PortalSession session(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), noTokens(), {});
    out << "\nKDE Plasma, keysyms: " << runs << " runs each (median)\n";
    const QStringList asciiFields{QStringLiteral("Plain ASCII 39;Zq|X"), QStringLiteral("{Ok} \"Yes\" <No> ~ok"),
                                  QStringLiteral("MiXeD 2024: A+B=C?"), QStringLiteral("plain")};
    // The hook chooses the layout by the end of the case's name: "ru" selects layout 1, other
    // names layout 0. Renaming a case can therefore change what it measures.
    measure<TKdeDesktop, TKdeForm>(desktop, session,
                                   {{QStringLiteral("ASCII, 1 x 400, us"), {repeatTo(Ascii, 400)}},
                                    {QStringLiteral("4 fields + Tabs, us"), asciiFields},
                                    {QStringLiteral("ASCII, 1 x 400, ru"), {repeatTo(Ascii, 400)}}},
                                   runs, [&](const TCase &c) { desktop.selectLayout(c.name.endsWith(QLatin1String("ru")) ? 1 : 0); });
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to one run.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    // Each desktop in a process of its own: each points the process's buses at itself.
    if (argc > 2 && QByteArray(argv[2]) == "kde")
        return kde(runs);
    if (argc > 2 && QByteArray(argv[2]) == "gnome")
        return gnome(runs);
    const QString self = QCoreApplication::applicationFilePath();
    int failed = 0;
    for (const char *desktop : {"gnome", "kde"}) {
        QProcess child;
        // Lets the child's table appear directly in this program's output.
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(self, {QString::number(runs), QString::fromLatin1(desktop)});
        // Waits without a time limit, so the desktops run one after the other and do not disturb
        // each other's timings.
        child.waitForFinished(-1);
        failed += child.exitCode() != 0;
    }
    return failed ? 1 : 0;
}
