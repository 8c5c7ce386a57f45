// One delivery fills a GTK form (zenity --forms, three entries) with Tab
// between the items; zenity prints what its fields hold.

#include <QTest>

#include "delivery.h"
#include "x11_backend.h"
#include "x_session.h"

namespace {
const QString kTitle = QStringLiteral("vellora-form");
} // namespace

class TstX11Forms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fillForm_data();
    void fillForm();

private:
    std::unique_ptr<TXSession> m_session;
};

void TstX11Forms::initTestCase()
{
    if (!TXSession::xvfbInstalled())
        QSKIP("Xvfb is not installed");
    m_session = std::make_unique<TXSession>();
    QVERIFY2(m_session->isRunning(), qPrintable(m_session->error()));
    qputenv("XDG_RUNTIME_DIR", m_session->tempPath().toLocal8Bit());
}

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

    TX11Backend::TOptions options;
    options.display = m_session->display();
    TDeliveryRequest request;
    request.texts = texts;
    request.separator = TSeparator::tab();
    request.dropPoint = form.firstEntry();
    {
        TX11Backend backend(options);
        const TDeliveryResult filled = runDelivery(backend, request, {});
        QVERIFY2(filled.ok(), qPrintable(filled.message));
    }
    QVERIFY(m_session->coreKeymap() == keymapBefore);

    // An empty delivery is just the click.
    request.texts.clear();
    request.dropPoint = form.okButton();
    TX11Backend clicker(options);
    QVERIFY(runDelivery(clicker, request, {}).ok());

    QCOMPARE(form.result(), texts.join(QLatin1Char('|')));
}

QTEST_GUILESS_MAIN(TstX11Forms)
#include "tst_x11_forms.moc"
