// Deliveries into a GTK form that types through an input method: the engine is
// switched to plain keyboard input for the delivery and back after it.

#include <QDBusConnection>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

#include "input_method.h"
#include "input_method_daemons.h"
#include "keymap_journal.h"
#include "x11_test_case.h"

namespace {

const QString kTitle = QStringLiteral("vellora-im-form");

QStringList asciiTexts()
{
    return {QStringLiteral("Ada Lovelace"), QStringLiteral("Analytical Engines Ltd"), QStringLiteral("ada@example.org")};
}

QStringList unicodeTexts()
{
    return {QStringLiteral("Zoë Müller"), QStringLiteral("東京 天地玄黄"), QStringLiteral("Привет 😀")};
}

// Types as before this switching existed: past whatever the input method does.
class TUnswitchedBackend : public TX11Backend {
public:
    using TX11Backend::TX11Backend;
    TInputMethodSwitch *inputMethods() override { return nullptr; }
};

} // namespace

class TstInputMethods : public TX11TestCase {
    Q_OBJECT

private slots:
    void ibusFillsForm_data();
    void ibusFillsForm();
    void fcitxFillsForm_data();
    void fcitxFillsForm();
    void ibusEngineBackAfterCrash();
    void refusingInputMethod_data();
    void refusingInputMethod();

private:
    TIBusDaemon &ibus();
    // Fills a fresh form and returns what zenity read from it.
    QString fill(const QStringList &texts, bool switching, TDeliveryResult *result = nullptr,
                 QStringList *status = nullptr);

    std::unique_ptr<TIBusDaemon> m_ibus;
};

TIBusDaemon &TstInputMethods::ibus()
{
    if (!m_ibus)
        m_ibus = std::make_unique<TIBusDaemon>(*m_session);
    return *m_ibus;
}

QString TstInputMethods::fill(const QStringList &texts, bool switching, TDeliveryResult *result, QStringList *status)
{
    TZenityForm form(*m_session, kTitle, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    if (!form.isReady())
        return QStringLiteral("zenity did not show its form");
    TX11Backend::TOptions options;
    options.display = m_session->display();
    std::unique_ptr<TX11Backend> backend =
        switching ? std::make_unique<TX11Backend>(options) : std::make_unique<TUnswitchedBackend>(options);
    TDeliveryRequest request;
    request.texts = texts;
    request.separator = TSeparator::tab();
    request.dropPoint = form.firstEntry();
    const TDeliveryResult filled =
        runDelivery(*backend, request, [&](const QString &s) {
            if (status)
                *status << s;
        });
    if (result)
        *result = filled;
    backend.reset();
    // Whatever an engine still holds in its preedit stays out of the fields.
    if (!deliver(form.okButton(), {}, TSeparator::tab(), {}).ok())
        return QStringLiteral("OK was not clicked");
    return form.result();
}

void TstInputMethods::ibusFillsForm_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QStringList>("texts");
    for (const QString &engine : {QStringLiteral("libpinyin"), QStringLiteral("anthy")}) {
        QTest::newRow(qPrintable(engine + QStringLiteral(": ASCII"))) << engine << asciiTexts();
        QTest::newRow(qPrintable(engine + QStringLiteral(": unicode"))) << engine << unicodeTexts();
    }
}

void TstInputMethods::ibusFillsForm()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, texts);
    QVERIFY2(ibus().isRunning(), qPrintable(ibus().error()));
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
    QVERIFY(ibus().setEngine(engine));
    const QString journal = inputMethodJournalPath(m_session->display());

    // The engine really composes here: typed past it, the form gets something else.
    QVERIFY(ibus().setEngine(engine));
    QVERIFY(fill(texts, false) != texts.join(QLatin1Char('|')));

    QVERIFY(ibus().setEngine(engine));
    TDeliveryResult result;
    QCOMPARE(fill(texts, true, &result), texts.join(QLatin1Char('|')));
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(ibus().engine(), engine);
    QVERIFY(!QFileInfo::exists(journal));
}

void TstInputMethods::fcitxFillsForm_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("ASCII") << asciiTexts();
    QTest::newRow("unicode") << unicodeTexts();
}

void TstInputMethods::fcitxFillsForm()
{
    QFETCH(QStringList, texts);
    m_ibus.reset();
    TFcitxDaemon fcitx(*m_session);
    QVERIFY2(fcitx.isRunning(), qPrintable(fcitx.error()));
    sessionInputMethods().lookUpAgain();
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
    // fcitx5 switches the window that has the focus: the form must have it first.
    TZenityForm probe(*m_session, kTitle, {QStringLiteral("Only")});
    QVERIFY(probe.isReady());
    QVERIFY(deliver(probe.firstEntry(), {}, TSeparator::tab()).ok());
    QTRY_VERIFY(fcitx.setInputMethod(QStringLiteral("pinyin")));
    QVERIFY(deliver(probe.okButton(), {}, TSeparator::tab()).ok());
    QVERIFY(probe.result().isEmpty());

    QVERIFY(fill(texts, false) != texts.join(QLatin1Char('|')));
    QCOMPARE(fcitx.inputMethod(), QStringLiteral("pinyin"));
    QCOMPARE(fill(texts, true), texts.join(QLatin1Char('|')));
    QCOMPARE(fcitx.inputMethod(), QStringLiteral("pinyin"));
}

void TstInputMethods::ibusEngineBackAfterCrash()
{
    const QString helper = QStringLiteral(FILLING_CRASH_HELPER);
    QVERIFY2(QFileInfo(helper).isExecutable(), qPrintable(helper + QStringLiteral(" is missing")));
    QVERIFY2(ibus().isRunning(), qPrintable(ibus().error()));
    QVERIFY(ibus().setEngine(QStringLiteral("libpinyin")));
    const QString journal = inputMethodJournalPath(m_session->display());

    TZenityForm form(*m_session, kTitle, {QStringLiteral("Only")});
    QVERIFY(form.isReady());
    QProcess child;
    child.setProcessEnvironment(m_session->environment());
    child.start(helper, {QString::number(form.firstEntry().x()), QString::number(form.firstEntry().y()),
                         QStringLiteral("Ada Lovelace")});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(journal), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(ibus().engine(), QStringLiteral("xkb:us::eng"), 5000);
    QThread::msleep(300); // mid-way through typing
    child.kill();
    QVERIFY(child.waitForFinished(5000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(ibus().engine(), QStringLiteral("xkb:us::eng")); // left switched by the dead process
    QVERIFY(restoreLeftoverInputMethod(m_session->display()));
    QCOMPARE(ibus().engine(), QStringLiteral("libpinyin"));
    QVERIFY(!QFileInfo::exists(journal));
    QVERIFY(!restoreLeftoverInputMethod(m_session->display()));
    // The keys the helper had rebound go back as well.
    restoreLeftoverKeymap(m_session->display());
    for (quint8 kc : m_session->keysDown())
        m_session->releaseKeycode(kc);
}

void TstInputMethods::refusingInputMethod_data()
{
    QTest::addColumn<bool>("engineReadable");
    QTest::newRow("engine cannot be switched") << true;
    QTest::newRow("engine cannot be read") << false;
}

void TstInputMethods::refusingInputMethod()
{
    QFETCH(bool, engineReadable);
    m_ibus.reset();
    TRefusingIBus refusing(*m_session, engineReadable);
    QVERIFY2(refusing.isRunning(), qPrintable(refusing.error()));
    qputenv("IBUS_ADDRESS", refusing.address().toLocal8Bit());
    TDeliveryResult result;
    QStringList status;
    const QString got = fill(asciiTexts(), true, &result, &status);
    qunsetenv("IBUS_ADDRESS");

    QCOMPARE(got, QStringLiteral("||")); // nothing typed
    QCOMPARE(result.outcome, TDeliveryOutcome::InputMethodComposing);
    QCOMPARE(result.message,
             QStringLiteral("An input method is composing in the target; switch it to direct input and drop again."));
    QCOMPARE(status.constLast(), result.message);
    QVERIFY(!QFileInfo::exists(inputMethodJournalPath(m_session->display())));
}

QTEST_GUILESS_MAIN(TstInputMethods)
#include "tst_input_methods.moc"
