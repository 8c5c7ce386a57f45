// Which backend a delivery gets, against real compositors: weston offers none
// of the virtual input protocols, sway offers both.

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "backend_choice.h"
#include "main_window.h"
#include "recording_backend.h"
#include "status_bar.h"
#include "wayland/wayland_backend.h"
#include "wayland_session.h"
#include "window_fixture.h"
#include "x11/x11_backend.h"

namespace {

using TCompositor = TWaylandSession::TCompositor;

DeliveryRequest request(const QStringList &texts)
{
    DeliveryRequest r;
    r.texts = texts;
    r.separator = Separator::tab();
    return r;
}

} // namespace

class TstBackendChoice : public QObject {
    Q_OBJECT

private slots:
    void chosenBackend_data();
    void chosenBackend();
    void westonWindowSaysWhatIsMissing();
};

void TstBackendChoice::chosenBackend_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("compositor"); // -1: none started
    QTest::addColumn<int>("portalOffered"); // -1: no portal candidate, 0 not offered, 1 offered
    QTest::addColumn<QString>("chosen");
    QTest::newRow("X11 program") << "xcb" << -1 << 1 << "x11";
    // Under XWayland the program is an X11 one and keeps XTest.
    QTest::newRow("X11 program in a Wayland session") << "xcb" << int(TCompositor::Sway) << 1 << "x11";
    QTest::newRow("sway") << "wayland" << int(TCompositor::Sway) << 1 << "wlroots";
    QTest::newRow("weston, portal offered") << "wayland" << int(TCompositor::Weston) << 1 << "portal";
    QTest::newRow("weston, portal not offered") << "wayland" << int(TCompositor::Weston) << 0 << "none";
    QTest::newRow("weston, no portal") << "wayland" << int(TCompositor::Weston) << -1 << "none";
}

void TstBackendChoice::chosenBackend()
{
    QFETCH(QString, platform);
    QFETCH(int, compositor);
    QFETCH(int, portalOffered);
    QFETCH(QString, chosen);
    std::optional<TWaylandSession> session;
    if (compositor >= 0) {
        if (!TWaylandSession::installed(TCompositor(compositor)))
            QSKIP("the compositor is not installed");
        session.emplace(TCompositor(compositor));
        QVERIFY2(session->isRunning(), qPrintable(session->error()));
        qputenv("WAYLAND_DISPLAY", session->socket());
    }
    QStringList log;
    int portalAsked = 0;
    std::vector<BackendCandidate> candidates;
    if (portalOffered >= 0)
        candidates.push_back({[&] { ++portalAsked; return portalOffered == 1; },
                              [&](const DeliveryRequest &) { return std::make_unique<TRecordingBackend>(&log); }});
    const FillingJob::BackendFactory factory = platformBackendFactory(platform, candidates);
    // Nothing is probed until a delivery asks.
    QCOMPARE(portalAsked, 0);
    const std::unique_ptr<InputBackend> backend = factory(request({"a"}));
    QVERIFY(backend);
    const QString got = dynamic_cast<X11Backend *>(backend.get())       ? "x11"
                        : dynamic_cast<WaylandBackend *>(backend.get())  ? "wlroots"
                        : dynamic_cast<TRecordingBackend *>(backend.get()) ? "portal"
                                                                           : "none";
    QCOMPARE(got, chosen);
    if (chosen == QLatin1String("none")) {
        // Types nothing and says what the desktop lacks.
        QStringList said;
        const DeliveryResult result = runDelivery(*backend, request({"a", "b"}), [&](const QString &t) { said << t; });
        QCOMPARE(int(result.outcome), int(DeliveryOutcome::NativeWayland));
        QCOMPARE(said, QStringList{FillingTexts::noWaylandTyping()});
    }
    qunsetenv("WAYLAND_DISPLAY");
}

void TstBackendChoice::westonWindowSaysWhatIsMissing()
{
    if (!TWaylandSession::installed(TCompositor::Weston))
        QSKIP("weston is not installed");
    TWaylandSession weston(TCompositor::Weston);
    QVERIFY2(weston.isRunning(), qPrintable(weston.error()));
    qputenv("WAYLAND_DISPLAY", weston.socket());
    TWindowFixture fixture;
    TfrmMain &window = fixture.window(platformBackendFactory(QStringLiteral("wayland")), TWindowFixture::TShown::No);
    auto *job = window.findChild<FillingJob *>();
    QSignalSpy typing(job, &FillingJob::statusChanged);
    QSignalSpy finished(job, &FillingJob::finished);
    // weston gives the headless seat no pointer to drag with: the drop as the
    // drag's end hands it over.
    QVERIFY(job->prepare({"Alpha", "Zoë"}, Separator::tab(), TypingSpeed::Fastest));
    QVERIFY(job->start(request({"Alpha", "Zoë"})));
    QTRY_COMPARE(finished.count(), 1);
    QTRY_VERIFY(!job->isRunning());
    QCOMPARE(int(finished.first().first().value<DeliveryResult>().outcome), int(DeliveryOutcome::NativeWayland));
    // The spies count on the typing thread; the window hears of it through its queue.
    QTRY_COMPARE(window.ui().stbManager->panelText(0), FillingTexts::noWaylandTyping());
    // Nothing but the message: no "Sending" of any item.
    for (const QList<QVariant> &status : typing)
        QCOMPARE(status.first().toString(), FillingTexts::noWaylandTyping());
    QVERIFY(fixture.dialogs.messages.isEmpty());
    qunsetenv("WAYLAND_DISPLAY");
}

QTEST_MAIN(TstBackendChoice)
#include "tst_backend_choice.moc"
