// Typing through the desktop portal into a real headless GNOME: characters per
// second of exact typing and the time to the first key (from the drop to the
// first text going out), into a GTK form whose fields are read back. wtype needs
// a compositor's virtual keyboard, which GNOME does not offer. Run on demand:
//   portal_bench [runs]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "delivery.h"
#include "gnome_desktop.h"
#include "portal_backend.h"
#include "portal_session.h"

namespace {

QTextStream out(stdout);

QString repeatTo(const QString &chunk, int length)
{
    QString s;
    while (s.size() < length)
        s += chunk;
    s.truncate(length);
    return s;
}

struct TCase {
    QString name;
    QStringList texts;
};

struct TRun {
    bool exact = false;
    qint64 firstKeyMs = 0;
    double charsPerSecond = 0;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

TRun runOnce(TGnomeDesktop &desktop, TPortalSession &session, const TCase &c)
{
    TRun run;
    TGnomeForm form(desktop, QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    if (!form.isReady() || !desktop.movePointerTo(form.entry(0)))
        return run;
    TFillingJob job(portalBackendFactory(session, TPortalBackend::TOptions{}));
    QElapsedTimer clock;
    qint64 firstSending = -1;
    QObject::connect(&job, &TFillingJob::statusChanged, [&](const QString &text) {
        if (firstSending < 0 && text.startsWith(QLatin1String("Sending")))
            firstSending = clock.elapsed();
    });
    QSignalSpy finished(&job, &TFillingJob::finished);
    TDeliveryRequest request;
    request.texts = c.texts;
    request.separator = TSeparator::tab();
    clock.start();
    job.start(request);
    if (!finished.wait(120000))
        return run;
    const qint64 total = clock.elapsed();
    job.join();
    QStringList fields = c.texts;
    while (fields.size() < 4)
        fields << QString();
    run.exact = finished.at(0).at(0).value<TDeliveryResult>().ok() && form.result() == fields.join(QLatin1Char('|'));
    run.firstKeyMs = firstSending;
    const qsizetype chars = c.texts.join(QString()).size();
    run.charsPerSecond = total > firstSending ? chars * 1000.0 / double(total - firstSending) : 0;
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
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
    TPortalSession session(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                           TRestoreTokenStore{[] { return QString(); }, [](const QString &) {}}, {});
    // The approval, once, outside the timings.
    {
        TFillingJob job(portalBackendFactory(session, TPortalBackend::TOptions{}));
        QSignalSpy finished(&job, &TFillingJob::finished);
        job.start(TDeliveryRequest{{QStringLiteral("x")}, TSeparator::tab(), {}, TTypingSpeed::Fastest});
        if (!desktop.approve() || !finished.wait(30000) || !session.isRunning()) {
            out << "the portal's approval failed\n";
            return 1;
        }
        job.join();
    }
    const std::vector<TCase> cases{
        {QStringLiteral("ASCII, 1 x 400"), {repeatTo(QStringLiteral("Plain ASCII 39;Zq|X {Ok} \"Yes\" <No> ~ok "), 400)}},
        {QStringLiteral("mixed, 1 x 400"), {repeatTo(QStringLiteral("Zoë Müller 東京 天地玄黄 Привет 😀 "), 400)}},
        {QStringLiteral("4 fields + Tabs"),
         {QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("Привет 😀"), QStringLiteral("plain ASCII")}},
    };
    out << "GNOME " << runs << " runs each (median); the desktop started in " << desktop.startMs() << " ms\n";
    out << QStringLiteral("%1 | %2 | %3 | %4\n").arg(QStringLiteral("text"), -18).arg(QStringLiteral("exact"), -7)
               .arg(QStringLiteral("first key ms"), -12).arg(QStringLiteral("chars/s"));
    for (const TCase &c : cases) {
        int exact = 0;
        std::vector<double> firstKey, speed;
        for (int i = 0; i < runs; ++i) {
            const TRun r = runOnce(desktop, session, c);
            exact += r.exact;
            firstKey.push_back(double(r.firstKeyMs));
            speed.push_back(r.charsPerSecond);
        }
        out << QStringLiteral("%1 | %2 | %3 | %4\n").arg(c.name, -18).arg(QStringLiteral("%1/%2").arg(exact).arg(runs), -7)
                   .arg(median(firstKey), -12, 'f', 0).arg(median(speed), 0, 'f', 0);
    }
    return 0;
}
