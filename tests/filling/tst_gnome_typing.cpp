// Typing through the desktop portal into a real headless GNOME: the program's
// portal backend, in this process, against gnome-shell, its portal and its own
// ibus-daemon, into a GTK form. What arrived is read back from the form.

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "delivery.h"
#include "gnome_desktop.h"
#include "input_methods/ibus_switch.h"
#include "input_methods/input_method.h"
#include "portal/portal_backend.h"
#include "portal/portal_session.h"
#include "temp_home.h"

namespace {

const QStringList Labels{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"),
                         QStringLiteral("Fourth")};

struct TOutcome {
    DeliveryResult result;
    QString lastStatus;
};

} // namespace

class TstGnomeTyping : public QObject {
    Q_OBJECT

private:
    std::optional<TTempHome> m_home;
    std::unique_ptr<TGnomeDesktop> m_desktop;
    std::unique_ptr<PortalSession> m_session;
    QString m_userEngine; // IBus's global engine before any delivery

    // One drop at the pointer; the desktop's dialog is answered when it comes.
    TOutcome drop(const QStringList &texts, const Separator &separator = Separator::tab(),
                  const std::function<void()> &whileAsking = {})
    {
        TOutcome out;
        FillingJob job(portalBackendFactory(*m_session, PortalBackend::Options{}));
        QSignalSpy finished(&job, &FillingJob::finished);
        connect(&job, &FillingJob::statusChanged, this, [&](const QString &text) { out.lastStatus = text; });
        DeliveryRequest request;
        request.texts = texts;
        request.separator = separator;
        if (!job.start(request))
            qFatal("the delivery did not start");
        if (!m_session->isRunning() && m_desktop->waitForApprovalDialog(5000)) {
            if (whileAsking)
                whileAsking();
            if (!m_desktop->approve())
                qWarning("the approval dialog was not answered");
        }
        if (finished.isEmpty() && !finished.wait(60000))
            out.result = {DeliveryOutcome::BackendError, QStringLiteral("<the delivery never finished>")};
        else
            out.result = finished.at(0).at(0).value<DeliveryResult>();
        job.join();
        return out;
    }

    // The form's fields after a drop on its first field.
    QString fillForm(const QStringList &texts, TOutcome *outcome = nullptr)
    {
        TGnomeForm form(*m_desktop, Labels);
        if (!form.isReady())
            return QStringLiteral("<no form: %1>").arg(form.error());
        // Another window holds the focus, as the program's own does at a drop:
        // the click has to move it.
        TGnomeForm source(*m_desktop, {QStringLiteral("Source")}, {700, 450});
        if (!source.isReady())
            return QStringLiteral("<no second form: %1>").arg(source.error());
        if (!m_desktop->movePointerTo(form.entry(0)))
            return QStringLiteral("<the pointer did not move>");
        const TOutcome run = drop(texts);
        if (outcome)
            *outcome = run;
        if (!run.result.ok())
            qWarning("%s", qPrintable(run.result.message));
        return form.result();
    }

    static QString filled(const QStringList &texts)
    {
        QStringList fields = texts;
        while (fields.size() < Labels.size())
            fields << QString();
        return fields.join(QLatin1Char('|'));
    }

private slots:
    void initTestCase()
    {
        if (!TGnomeDesktop::installed())
            QSKIP("gnome-shell, its portal or python3-dbusmock is not installed");
        m_home.emplace();
        m_desktop = std::make_unique<TGnomeDesktop>(QStringList{QStringLiteral("us"), QStringLiteral("ru")});
        QVERIFY2(m_desktop->isRunning(), qPrintable(m_desktop->error()));
        m_desktop->hostThisProcess();
        m_session = std::make_unique<PortalSession>(
            QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
            RestoreTokenStore{[] { return QString(); }, [](const QString &) {}}, PortalSession::Options{});
        const std::optional<QString> engine = IBusSwitch().currentEngine();
        QVERIFY2(engine, "gnome-shell's ibus-daemon did not answer");
        m_userEngine = *engine;
    }

    void cleanupTestCase()
    {
        m_session.reset();
        m_desktop.reset();
        m_home.reset();
    }

    // First of all: the program's first drop on a fresh desktop needs the user's approval.
    void aDropThatWaitedForApprovalTypesNothing_data()
    {
        QTest::addColumn<bool>("formClosedMeanwhile");
        QTest::newRow("the form closed while the dialog was up") << true;
    }

    void aDropThatWaitedForApprovalTypesNothing()
    {
        QFETCH(bool, formClosedMeanwhile);
        // The form behind takes the focus when the one dropped on goes.
        TGnomeForm behind(*m_desktop, Labels, {400, 200});
        QVERIFY2(behind.isReady(), qPrintable(behind.error()));
        TGnomeForm form(*m_desktop, Labels);
        QVERIFY2(form.isReady(), qPrintable(form.error()));
        QVERIFY(m_desktop->movePointerTo(form.entry(0)));
        bool closed = true;
        const TOutcome run = drop({QStringLiteral("Never typed"), QStringLiteral("Nor this")}, Separator::tab(), [&] {
            if (formClosedMeanwhile)
                closed = form.close();
        });
        QVERIFY2(closed, "the form did not close while the dialog was up");
        QCOMPARE(run.result.message, PortalTexts::allowedDropAgain());
        QCOMPARE(run.lastStatus, run.result.message);
        QVERIFY(m_session->isRunning());
        QCOMPARE(behind.result(), filled({}));
    }

    void textsArriveExactly_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("ASCII with capitals, digits and shifted symbols")
            << 0
            << QStringList{QStringLiteral("plain ASCII 39;Zq|X"), QStringLiteral("Hello World 2024: A+B=C?"),
                           QStringLiteral("{Ok} \"Yes\" <No> ~ok"), QStringLiteral("MiXeD cAsE @#$%^&*()_+")};
        QTest::newRow("accented Latin, CJK, Cyrillic and an emoji with us in use")
            << 0
            << QStringList{QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("Привет 😀"),
                           QStringLiteral("plain ASCII")};
        QTest::newRow("Cyrillic and Latin with ru in use")
            << 1 << QStringList{QStringLiteral("Привет"), QStringLiteral("Ёлка, ещё"), QStringLiteral("ok Ok"), QString()};
    }

    void textsArriveExactly()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, texts);
        QVERIFY(m_desktop->selectLayout(layout));
        TOutcome run;
        QCOMPARE(fillForm(texts, &run), filled(texts));
        QVERIFY2(run.result.ok(), qPrintable(run.result.message));
        QCOMPARE(run.lastStatus, QString());
        // The user's input method is back, also once the engine's connection is gone.
        QCOMPARE(IBusSwitch().currentEngine(), std::optional<QString>(m_userEngine));
    }

    // The daemon drops the global engine once the engine's owner is gone: the
    // journal lets the program's next start put the user's back.
    void aDeliveryKilledMidwayLeavesTheUsersEngineToTheNextStart()
    {
        QVERIFY(m_desktop->selectLayout(0));
        TGnomeForm form(*m_desktop, Labels);
        QVERIFY2(form.isReady(), qPrintable(form.error()));
        QVERIFY(m_desktop->movePointerTo(form.entry(0)));
        const QString journal = inputMethodJournalPath();
        QVERIFY(!QFile::exists(journal));
        QProcess *helper = m_desktop->start(QStringLiteral(PORTAL_CRASH_HELPER), {});
        QVERIFY(m_desktop->waitForApprovalDialog(15000));
        QVERIFY(m_desktop->approve());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(journal) || helper->state() == QProcess::NotRunning, 15000);
        QVERIFY2(QFile::exists(journal), "the delivery ended before it could be killed");
        helper->kill();
        QVERIFY(helper->waitForFinished(5000));
        QVERIFY(restoreLeftoverInputMethod());
        QCOMPARE(IBusSwitch().currentEngine(), std::optional<QString>(m_userEngine));
        QVERIFY(!QFile::exists(journal));
    }
};

QTEST_GUILESS_MAIN(TstGnomeTyping)
#include "tst_gnome_typing.moc"
