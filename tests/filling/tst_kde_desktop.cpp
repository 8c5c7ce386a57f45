// The KDE test desktop itself: it starts, its portal offers input, and the
// test's own hand types and clicks where it is asked to, with the layout chosen.

#include "kde_desktop.h"

#include <QTest>

#include <linux/input-event-codes.h>

// Tries the test desktop by itself, before any program window or portal session is involved. One
// TKdeDesktop, started in initTestCase with us as layout 0 and ru as layout 1, is shared by the
// test functions, which Qt Test runs in the order they are declared. The typing tests open a form
// of their own on it, click one entry, send keys and read the fields back. The us typing expects
// layout 0 to be in use, so the ru test comes last and puts 0 back.
class TKdeDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsWithPortalAndLayouts();
    void typedTextLandsInClickedField_data();
    void typedTextLandsInClickedField();
    void chosenLayoutTypesItsLetters();

private:
    std::unique_ptr<TKdeDesktop> m_desktop;
};

void TKdeDesktopTest::initTestCase()
{
    // A skip here makes Qt Test pass over the test functions too, so none of them meets a null
    // m_desktop.
    if (!TKdeDesktop::installed())
        QSKIP("kwin_wayland, xdg-desktop-portal-kde, qtwayland5, at-spi2-core, python3-pyatspi or zenity is missing");
    m_desktop = std::make_unique<TKdeDesktop>(QStringList{QStringLiteral("us"), QStringLiteral("ru")});
    QVERIFY2(m_desktop->isRunning(), qPrintable(m_desktop->error()));
}

void TKdeDesktopTest::cleanupTestCase()
{
    m_desktop.reset();
}

void TKdeDesktopTest::startsWithPortalAndLayouts()
{
    // Keyboard (1) and pointer (2), what a typing session selects.
    QCOMPARE(m_desktop->remoteDesktopDeviceTypes() & 3u, 3u);
    QCOMPARE(m_desktop->layout(), 0);
    // Two layouts were given, so 0 and 1 are the valid indexes and 2 is the first one past the
    // end. The refusal has to leave a reason and keep layout 0 in use.
    QVERIFY(!m_desktop->selectLayout(2));
    QVERIFY(!m_desktop->layoutError().isEmpty());
    QCOMPARE(m_desktop->layout(), 0);
}

void TKdeDesktopTest::typedTextLandsInClickedField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // The result is the three fields joined with "|", so text in field 0 is followed by two empty
    // fields. Nothing is escaped: in the last row "a|b" in field 2 gives "||a|b".
    QTest::newRow("first, plain") << 0 << QStringLiteral("hello world") << QStringLiteral("hello world||");
    QTest::newRow("middle, shifted") << 1 << QStringLiteral("Quick #42: $9.99 (A+B) {x} <y> \"Q\"?~")
                                     << QStringLiteral("|Quick #42: $9.99 (A+B) {x} <y> \"Q\"?~|");
    QTest::newRow("last") << 2 << QStringLiteral("a|b") << QStringLiteral("||a|b");
}

void TKdeDesktopTest::typedTextLandsInClickedField()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, result);
    TKdeForm form(*m_desktop, {QStringLiteral("One"), QStringLiteral("Second field"), QStringLiteral("3")});
    QVERIFY2(form.isReady(), qPrintable(form.error()));
    QVERIFY(form.rect().contains(form.entry(field)));
    QVERIFY(m_desktop->click(form.entry(field)));
    QVERIFY(m_desktop->typeUsKeys(text));
    // The fields not clicked are expected to be empty, so a character that strays into a neighbour
    // fails the test. The form may still be taking in keys when typeUsKeys returns, hence the
    // polling.
    QStringList texts{QString(), QString(), QString()};
    texts[field] = text;
    QTRY_COMPARE_WITH_TIMEOUT(form.texts(), texts, 10000);
    QCOMPARE(form.result(), result);
}

void TKdeDesktopTest::chosenLayoutTypesItsLetters()
{
    QVERIFY2(m_desktop->selectLayout(1), qPrintable(m_desktop->layoutError()));
    QCOMPARE(m_desktop->layout(), 1);
    TKdeForm form(*m_desktop, {QStringLiteral("Field")});
    QVERIFY2(form.isReady(), qPrintable(form.error()));
    QVERIFY(m_desktop->click(form.entry(0)));
    // The same keys as "qwe" on us, read with ru.
    for (const std::uint32_t code : {KEY_Q, KEY_W, KEY_E})
        QVERIFY(m_desktop->tap(code));
    // Read now but compared after the switch back: QCOMPARE leaves the function on a mismatch,
    // which would leave ru in use.
    const QString result = form.result();
    QVERIFY2(m_desktop->selectLayout(0), qPrintable(m_desktop->layoutError()));
    QCOMPARE(result, QStringLiteral("йцу"));
}

QTEST_GUILESS_MAIN(TKdeDesktopTest)
#include "tst_kde_desktop.moc"
