// One delivery fills a GTK form (zenity --forms, three entries) with Tab
// between the items; zenity prints what its fields hold.

#include <QTest>

#include "delivery.h"
#include "x11_backend.h"
#include "x_session.h"

namespace {

const QString kTitle = QStringLiteral("vellora-form");

// zenity 3.44 under Xvfb with the default theme: the first entry and the OK
// button relative to the dialog's client window (Return does not submit).
QPoint firstEntry(const QRect &dialog)
{
    return {dialog.right() - 100, dialog.top() + 54};
}

QPoint okButton(const QRect &dialog)
{
    return {dialog.right() - 49, dialog.bottom() - 25};
}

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

    QProcess *zenity = m_session->start(
        QStringLiteral("zenity"), {QStringLiteral("--forms"), QStringLiteral("--title"), kTitle,
                                   QStringLiteral("--add-entry=First"), QStringLiteral("--add-entry=Second"),
                                   QStringLiteral("--add-entry=Third"), QStringLiteral("--separator=|")});
    const QRect dialog = m_session->waitForWindow(kTitle, 30000);
    QVERIFY2(!dialog.isNull(), "zenity did not show its form");

    TX11Backend::TOptions options;
    options.display = m_session->display();
    TDeliveryRequest request;
    request.texts = texts;
    request.separator = TSeparator::tab();
    request.dropPoint = firstEntry(dialog);
    {
        TX11Backend backend(options);
        const TDeliveryResult filled = runDelivery(backend, request, {});
        QVERIFY2(filled.ok(), qPrintable(filled.message));
    }
    QVERIFY(m_session->coreKeymap() == keymapBefore);

    // An empty delivery is just the click.
    request.texts.clear();
    request.dropPoint = okButton(dialog);
    TX11Backend clicker(options);
    QVERIFY(runDelivery(clicker, request, {}).ok());

    QVERIFY2(zenity->waitForFinished(15000), "zenity did not close on OK");
    QCOMPARE(zenity->exitCode(), 0);
    QCOMPARE(QString::fromUtf8(zenity->readAllStandardOutput()).trimmed(), texts.join(QLatin1Char('|')));
}

QTEST_GUILESS_MAIN(TstX11Forms)
#include "tst_x11_forms.moc"
