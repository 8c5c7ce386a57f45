// One delivery fills a GTK form (zenity --forms, three entries) with Tab
// between the items; zenity prints what its fields hold.

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "signal_wait.h"
#include "x11_test_case.h"

namespace {
const QString kTitle = QStringLiteral("vellora-form");
} // namespace

class TstX11Forms : public TX11TestCase {
    Q_OBJECT

private slots:
    void fillForm_data();
    void fillForm();
    void fillFormBoundWhileDragging_data();
    void fillFormBoundWhileDragging();
};

void TstX11Forms::fillForm_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("texts");
    for (const QString &layout : {QStringLiteral("us"), QStringLiteral("de")}) {
        QTest::newRow(qPrintable(layout + QStringLiteral(": ASCII")))
            << layout << QStringList{QStringLiteral("Jane"), QStringLiteral("Doe"), QStringLiteral("jane@example.org")};
        // The Tab right after a rebound character must still move to the next field.
        QTest::newRow(qPrintable(layout + QStringLiteral(": non-ASCII first")))
            << layout << QStringList{QStringLiteral("Zoë"), QStringLiteral("Miller"), QStringLiteral("zoe@example.org")};
        QTest::newRow(qPrintable(layout + QStringLiteral(": non-ASCII everywhere")))
            << layout << QStringList{QStringLiteral("Čecha"), QStringLiteral("Привет"), QStringLiteral("東京 😀")};
    }
}

void TstX11Forms::fillForm()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, texts);
    QVERIFY(m_session->setLayout(layout));
    const std::vector<quint32> keymapBefore = m_session->coreKeymap();

    TZenityForm form(*m_session, kTitle, {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")});
    QVERIFY2(form.isReady(), "zenity did not show its form");

    const TDeliveryResult filled = deliver(form.firstEntry(), texts, TSeparator::tab());
    QVERIFY2(filled.ok(), qPrintable(filled.message));
    QVERIFY(m_session->coreKeymap() == keymapBefore);

    // An empty delivery is just the click.
    QVERIFY(deliver(form.okButton(), {}, TSeparator::tab()).ok());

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

    TFillingJob job(x11BackendFactory());
    QSignalSpy finished(&job, &TFillingJob::finished);
    QVERIFY(job.prepare(texts, TSeparator::tab(), TTypingSpeed::Fastest));
    QThread::msleep(leadMs);
    TDeliveryRequest request;
    request.texts = texts;
    request.separator = TSeparator::tab();
    request.dropPoint = form.firstEntry();
    QVERIFY(job.start(request));
    QVERIFY(waitForSignals(finished, 1, 20000));
    QVERIFY(finished.first().first().value<TDeliveryResult>().ok());
    QTRY_VERIFY(!job.isRunning());
    QVERIFY(m_session->coreKeymap() == keymapBefore);

    QVERIFY(deliver(form.okButton(), {}, TSeparator::tab()).ok());
    QCOMPARE(form.result(), texts.join(QLatin1Char('|')));
}

QTEST_GUILESS_MAIN(TstX11Forms)
#include "tst_x11_forms.moc"
