// One delivery fills a GTK form (zenity --forms, three entries) with Tab
// between the items; zenity prints what its fields hold.

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <optional>

#include "signal_wait.h"
#include "x11_test_case.h"

namespace {
// Each test opens a zenity form, delivers three texts into it, clicks OK and compares what zenity
// prints with the texts joined by a bar. The deliveries differ in how they find the form: by a
// drop point, by a drop point after the job was prepared ahead, or by a window to bring back.
// Around each delivery the tests compare the X server's core keymap, because characters missing
// from the layout are typed by rebinding keys and the old bindings must return. The forms share
// this title, by which the session finds the window.
const QString kTitle = QStringLiteral("vellora-form");
} // namespace

class TstX11Forms : public TX11TestCase {
    Q_OBJECT

private slots:
    void fillForm_data();
    void fillForm();
    void fillFormBoundWhileDragging_data();
    void fillFormBoundWhileDragging();
    void bringBackAndType_data();
    void bringBackAndType();
};

void TstX11Forms::fillForm_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("pauseMs");
    // The form keeps its focus in the next field through a pause after Tab.
    QTest::newRow("us: 0.3 s between fields")
        << QStringLiteral("us") << QStringList{QStringLiteral("Jane"), QStringLiteral("Doe"), QStringLiteral("Zoë")} << 300;
    for (const QString &layout : {QStringLiteral("us"), QStringLiteral("de")}) {
        QTest::newRow(qPrintable(layout + QStringLiteral(": ASCII")))
            << layout << QStringList{QStringLiteral("Jane"), QStringLiteral("Doe"), QStringLiteral("jane@example.org")} << 0;
        // The Tab right after a rebound character must still move to the next field.
        QTest::newRow(qPrintable(layout + QStringLiteral(": non-ASCII first")))
            << layout << QStringList{QStringLiteral("Zoë"), QStringLiteral("Miller"), QStringLiteral("zoe@example.org")} << 0;
        QTest::newRow(qPrintable(layout + QStringLiteral(": non-ASCII everywhere")))
            << layout << QStringList{QStringLiteral("Čecha"), QStringLiteral("Привет"), QStringLiteral("東京 😀")} << 0;
    }
}

void TstX11Forms::fillForm()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, texts);
    QFETCH(int, pauseMs);
    QVERIFY(m_session->setLayout(layout));
    const std::vector<quint32> keymapBefore = m_session->coreKeymap();

    TZenityForm form(*m_session, kTitle, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    QVERIFY2(form.isReady(), "zenity did not show its form");

    const DeliveryResult filled = deliver(form.firstEntry(), texts, Separator::tab(), {}, pauseMs);
    QVERIFY2(filled.ok(), qPrintable(filled.message));
    QVERIFY(m_session->coreKeymap() == keymapBefore);

    // An empty delivery is just the click.
    QVERIFY(deliver(form.okButton(), {}, Separator::tab()).ok());

    QCOMPARE(form.result(), texts.join(QLatin1Char('|')));
}

void TstX11Forms::fillFormBoundWhileDragging_data()
{
    QTest::addColumn<int>("leadMs"); // from the drag's start to the drop
    // A drop right after the start still waits out what GTK needs before Tab.
    QTest::newRow("drag too short to settle") << 0;
    QTest::newRow("drag long enough") << 500;
}

void TstX11Forms::fillFormBoundWhileDragging()
{
    QFETCH(int, leadMs);
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
    const std::vector<quint32> keymapBefore = m_session->coreKeymap();
    const QStringList texts{QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("Привет 😀")};
    TZenityForm form(*m_session, kTitle, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    QVERIFY2(form.isReady(), "zenity did not show its form");

    FillingJob job(x11BackendFactory());
    QSignalSpy finished(&job, &FillingJob::finished);
    QVERIFY(job.prepare(texts, Separator::tab(), TypingSpeed::Fastest));
    QThread::msleep(leadMs);
    DeliveryRequest request;
    request.texts = texts;
    request.separator = Separator::tab();
    request.dropPoint = form.firstEntry();
    QVERIFY(job.start(request));
    QVERIFY(waitForSignals(finished, 1, 20000));
    QVERIFY(finished.first().first().value<DeliveryResult>().ok());
    QTRY_VERIFY(!job.isRunning());
    QVERIFY(m_session->coreKeymap() == keymapBefore);

    QVERIFY(deliver(form.okButton(), {}, Separator::tab()).ok());
    QCOMPARE(form.result(), texts.join(QLatin1Char('|')));
}


void TstX11Forms::bringBackAndType_data()
{
    QTest::addColumn<QString>("window"); // which window is brought back
    QTest::addColumn<int>("outcome");
    QTest::newRow("the form, focus elsewhere") << "form" << int(DeliveryOutcome::Done);
    QTest::newRow("a window that has gone") << "gone" << int(DeliveryOutcome::WindowGone);
    // The window manager does not manage it, so it never gets the focus.
    QTest::newRow("a window that takes no focus") << "unmanaged" << int(DeliveryOutcome::NoFocus);
    // X windows there are only some of the desktop's: the backend can't tell.
    QTest::newRow("in a Wayland session") << "wayland" << int(DeliveryOutcome::Unsupported);
}

void TstX11Forms::bringBackAndType()
{
    QFETCH(QString, window);
    QFETCH(int, outcome);
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
    const QStringList texts{QStringLiteral("Zoë"), QStringLiteral("Miller"), QStringLiteral("zoe@example.org")};
    TZenityForm form(*m_session, kTitle, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    QVERIFY2(form.isReady(), "zenity did not show its form");
    // Another window, clear of the form's OK button, holds the focus when the form is brought back.
    std::optional<TXtermCapture> other;
    other.emplace(*m_session, 1, QStringLiteral("vellora-other"), QPoint(10, 10));
    QVERIFY2(other->isReady(), qPrintable(other->error()));
    QVERIFY(m_session->focusWindow(QStringLiteral("vellora-other")));
    const quint32 focusBefore = m_session->focusedTopLevel();

    DeliveryRequest request;
    request.texts = texts;
    request.separator = Separator::tab();
    request.windowTitle = kTitle;
    request.window = m_session->clientWindow(kTitle);
    if (window == QLatin1String("gone")) {
        request.window = m_session->clientWindow(QStringLiteral("vellora-other"));
        other.reset();
        QVERIFY(QTest::qWaitFor([this] { return !m_session->isClient(QStringLiteral("vellora-other")); }));
    } else if (window == QLatin1String("unmanaged")) {
        request.window = m_session->createUnmanagedWindow(QRect(1180, 960, 80, 40));
    }
    QVERIFY(request.window);
    const std::vector<quint32> keymapBefore = m_session->coreKeymap();
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (window == QLatin1String("wayland"))
        qputenv("WAYLAND_DISPLAY", "wayland-vellora-test");
    X11Backend::Options options;
    options.display = m_session->display();
    X11Backend backend(options);
    const DeliveryResult result = runDelivery(backend, request, {});
    if (wayland.isEmpty())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", wayland);

    QCOMPARE(int(result.outcome), outcome);
    QVERIFY(m_session->coreKeymap() == keymapBefore);
    QVERIFY(m_session->keysDown().empty());
    if (result.ok()) {
        TXPointer(m_session->display()).click(form.okButton());
        QCOMPARE(form.result(), texts.join(QLatin1Char('|')));
        return;
    }
    // Nothing moved the focus, and nothing reached the form.
    if (window != QLatin1String("gone"))
        QCOMPARE(m_session->focusedTopLevel(), focusBefore);
    TXPointer(m_session->display()).click(form.okButton());
    QCOMPARE(form.result(), QStringLiteral("||"));
}

QTEST_GUILESS_MAIN(TstX11Forms)
#include "tst_x11_forms.moc"
