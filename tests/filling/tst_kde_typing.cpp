// Typing through the desktop portal into a real headless KDE Plasma (KWin and
// its portal): the program's portal backend, in this process, into a GTK form
// whose fields are read back. KDE grants the portal without a dialog.

#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "delivery.h"
#include "kde_desktop.h"
#include "portal/portal_backend.h"
#include "portal/portal_session.h"
#include "temp_home.h"

namespace {

// The number of labels is also the number of fields in an expected result, since filled() pads up
// to it.
const QStringList Labels{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"),
                         QStringLiteral("Fourth")};

// Builds what TKdeForm::result() gives once the texts sit in the fields from the first on: {"a",
// "b"} becomes "a|b||", and an empty list becomes "|||".
QString filled(const QStringList &texts)
{
    QStringList fields = texts;
    // Only pads: a list longer than Labels is joined whole, not cut.
    while (fields.size() < Labels.size())
        fields << QString();
    return fields.join(QLatin1Char('|'));
}

} // namespace

// One desktop and one portal session serve the whole run, while each data row gets new forms and a
// new FillingJob from dropOnForm(). A row selects the layout in use, drops its texts, then checks
// three things: the delivery's own outcome, the text that really reached the fields, and that the
// selected layout is in use again. The functions without an input method have to run before the
// one that starts IBus.
class TstKdeTyping : public QObject {
    Q_OBJECT

private:
    // Declared in the order they are set up, so destruction in reverse ends the session first,
    // then the desktop, then the home, just as cleanupTestCase() does.
    std::optional<TTempHome> m_home;
    std::unique_ptr<TKdeDesktop> m_desktop;
    std::unique_ptr<PortalSession> m_session;

    // Runs one whole delivery and reports it twice: the return value is what the job says, and
    // arrived is what the form holds. If no delivery took place or finished, arrived gets a text
    // in angle brackets and the result is a default one, so a comparison with the expected fields
    // shows the cause.
    DeliveryResult dropOnForm(const QStringList &texts, QString *arrived)
    {
        TKdeForm form(*m_desktop, Labels);
        // Another window holds the focus, as the program's own does at a drop:
        // the click has to move it.
        TKdeForm source(*m_desktop, {QStringLiteral("Source")}, {700, 450});
        // The pointer is only placed on the first field here; no button is pressed, as the click
        // belongs to the delivery.
        if (!form.isReady() || !source.isReady() || !m_desktop->movePointerTo(form.entry(0))) {
            *arrived = QStringLiteral("<no form: %1>").arg(form.error());
            return {};
        }
        FillingJob job(portalBackendFactory(*m_session, PortalBackend::Options{}));
        QSignalSpy finished(&job, &FillingJob::finished);
        DeliveryRequest request;
        request.texts = texts;
        // The tab between texts moves the focus on, which is how one click on the first field
        // serves all four.
        request.separator = Separator::tab();
        // If start() refuses, the wait is not entered. Otherwise wait() runs the event loop, for
        // up to a minute, until the job reports.
        if (!job.start(request) || !finished.wait(60000)) {
            *arrived = QStringLiteral("<the delivery never finished>");
            return {};
        }
        job.join();
        *arrived = form.result();
        // The first argument of the first finished signal.
        return finished.at(0).at(0).value<DeliveryResult>();
    }

private slots:
    void initTestCase()
    {
        if (!TKdeDesktop::installed())
            QSKIP("kwin_wayland, its portal or python3-pyatspi is not installed");
        // The home is set up before the desktop starts and removed after it has gone, so it is
        // there for the desktop's whole life.
        m_home.emplace();
        m_desktop = std::make_unique<TKdeDesktop>(QStringList{QStringLiteral("us"), QStringLiteral("ru")});
        QVERIFY2(m_desktop->isRunning(), qPrintable(m_desktop->error()));
        // Comes before the session is made, because the bus address is read from this process's
        // environment just below.
        m_desktop->hostThisProcess();
        // The token store loads an empty string and drops what it is asked to save, so no grant is
        // carried over from another run.
        m_session = std::make_unique<PortalSession>(
            QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
            RestoreTokenStore{[] { return QString(); }, [](const QString &) {}}, PortalSession::Options{});
        // Granted without a dialog: the first drop types at once.
        QString error;
        QVERIFY2(m_session->acquire(nullptr, &error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        // The session talks over the desktop's bus, so it is closed while that bus still runs.
        m_session.reset();
        m_desktop.reset();
        m_home.reset();
    }

    void whatTheFirstLayoutHasArrivesExactly_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("texts");
        // Four texts for four fields, so filled() adds nothing and a missing or extra tab shows
        // up.
        const QStringList ascii{QStringLiteral("plain ASCII 39;Zq|X"), QStringLiteral("Hello World 2024: A+B=C?"),
                                QStringLiteral("{Ok} \"Yes\" <No> ~ok"), QStringLiteral("MiXeD cAsE @#$%^&*()_+")};
        QTest::newRow("ASCII with capitals, digits and shifted symbols, us in use") << 0 << ascii;
        // Typed as keys of us and read with ru, these came as "Йгшсл ИКЩЦТ..." before the switch.
        QTest::newRow("the same with ru in use") << 1 << ascii;
    }

    // With ru in use the texts still have to arrive as written, so the delivery must type with
    // layout 0 and then return to layout 1, which the last check confirms.
    void whatTheFirstLayoutHasArrivesExactly()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, texts);
        QVERIFY2(m_desktop->selectLayout(layout), qPrintable(m_desktop->layoutError()));
        QString arrived;
        const DeliveryResult result = dropOnForm(texts, &arrived);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(arrived, filled(texts));
        // The user's layout is back.
        QCOMPARE(m_desktop->layout(), layout);
    }

    // The expected message names the first three characters without a key and counts the rest. In
    // "Zoë Müller" and "東京 😀" these are ë, ü and 東, leaving 京 and 😀 as "2 more"; in "Привет" they
    // are П, р and и, leaving three.
    void whatNoKeyCanTypeIsRefusedBeforeTheFirstKey_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("named");
        QTest::newRow("accented Latin, CJK and an emoji with us in use")
            << 0 << QStringList{QStringLiteral("Zoë Müller"), QStringLiteral("東京 😀")}
            << QStringLiteral("\u201c\u00eb\u201d (U+00EB), \u201c\u00fc\u201d (U+00FC), \u201c\u6771\u201d (U+6771) and 2 more");
        // KWin dropped every Cyrillic keysym, with either layout in use.
        QTest::newRow("Cyrillic with ru in use")
            << 1 << QStringList{QStringLiteral("Привет"), QStringLiteral("ok")}
            << QStringLiteral("\u201c\u041f\u201d (U+041F), \u201c\u0440\u201d (U+0440), \u201c\u0438\u201d (U+0438) and 3 more");
    }

    void whatNoKeyCanTypeIsRefusedBeforeTheFirstKey()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, texts);
        QFETCH(QString, named);
        QVERIFY2(m_desktop->selectLayout(layout), qPrintable(m_desktop->layoutError()));
        QString arrived;
        const DeliveryResult result = dropOnForm(texts, &arrived);
        QCOMPARE(result.message,
                 QStringLiteral("Nothing was typed: the desktop's first keyboard layout, the one it types with, has no key "
                                "for %1, and no input method runs. Start IBus and drop again.").arg(named));
        // Four empty fields, although some of the characters do have keys, such as the whole of
        // "ok": one character that cannot be typed refuses the entire drop.
        QCOMPARE(arrived, filled({}));
        QCOMPARE(m_desktop->layout(), layout);
    }

    // Last: the desktop keeps its IBus from here on.
    void whereTheUserRunsIBusEveryCharacterArrives_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("accented Latin, CJK, Cyrillic and an emoji with us in use")
            << 0 << QStringList{QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("Привет 😀"),
                                QStringLiteral("plain ASCII")};
        // Three texts for four fields, so the expected result ends in an empty one: "Привет|Ёлка,
        // ещё|ok Ok|".
        QTest::newRow("Cyrillic and Latin with ru in use")
            << 1 << QStringList{QStringLiteral("Привет"), QStringLiteral("Ёлка, ещё"), QStringLiteral("ok Ok")};
    }

    void whereTheUserRunsIBusEveryCharacterArrives()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, texts);
        // A static local is set once, so IBus is started for the first row only, and a failed
        // start fails the second row as well without another try.
        static const bool started = m_desktop->startIBus();
        QVERIFY2(started, "ibus-daemon did not start");
        QVERIFY2(m_desktop->selectLayout(layout), qPrintable(m_desktop->layoutError()));
        QString arrived;
        const DeliveryResult result = dropOnForm(texts, &arrived);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(arrived, filled(texts));
        QCOMPARE(m_desktop->layout(), layout);
    }
};

// Makes a QCoreApplication: the signals and waits get their event loop, and this process needs no
// display of its own.
QTEST_GUILESS_MAIN(TstKdeTyping)
#include "tst_kde_typing.moc"
