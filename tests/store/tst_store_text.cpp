/*
 * Puts the same texts through FormStorage, ToolbarPositions, StoreText and GroupStore and pins
 * down where the four number readers agree and where they differ. A data table holds one text per
 * row with the result expected of each reader, so a change to shared parsing shows which reader it
 * touched. A second table checks how StoreText::scanInt moves the caller's position through a
 * longer string. Nothing here needs a store on disk or a GUI.
 */
#include <QTest>

#include "form_storage.h"
#include "group_store.h"
#include "store_text.h"
#include "toolbar_positions.h"

namespace {

// Turns an optional number into text, so that a missing value and a real 0 stay apart in a
// comparison and a failure prints readably.
template <typename T>
QString shown(const std::optional<T> &value)
{
    return value ? QString::number(*value) : QStringLiteral("none");
}

} // namespace

// The numbers of the store share one parser; each reader keeps its own rules.
class TstStoreText : public QObject {
    Q_OBJECT

private slots:
    void numbersAsEachReaderTakesThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("setting");      // FormStorage::parseInt, 0 when unreadable
        QTest::addColumn<QString>("toolbar");  // ToolbarPositions::parseInteger
        QTest::addColumn<QString>("regHex");   // the digits of a .reg DWORD or byte
        QTest::addColumn<qint64>("dataIndex"); // the number of "Data" + text, -1 for none
        QTest::newRow("zero") << "0" << 0 << "0" << "0" << qint64(0);
        QTest::newRow("decimal") << "42" << 42 << "42" << "66" << qint64(42);
        QTest::newRow("negative") << "-20" << -20 << "-20" << "none" << qint64(-1);
        QTest::newRow("plus sign") << "+7" << 7 << "7" << "none" << qint64(-1);
        // The same three characters give three answers: decimal 10, hexadecimal 0x10 = 16, and no
        // data index, since a number written with leading zeros is refused there.
        QTest::newRow("leading zero") << "010" << 10 << "10" << "16" << qint64(-1);
        QTest::newRow("blanks around") << " 12\t" << 12 << "12" << "none" << qint64(-1);
        QTest::newRow("hex with prefix") << "0x1F" << 0 << "31" << "none" << qint64(-1);
        QTest::newRow("hex digits alone") << "1F" << 0 << "none" << "31" << qint64(-1);
        QTest::newRow("lower-case hex digits") << "ff" << 0 << "none" << "255" << qint64(-1);
        QTest::newRow("negative hex") << "-0x10" << 0 << "-16" << "none" << qint64(-1);
        QTest::newRow("largest int") << "2147483647" << 2147483647 << "2147483647" << "none" << qint64(2147483647);
        QTest::newRow("smallest int") << "-2147483648" << int(-2147483647 - 1) << "-2147483648" << "none"
                                      << qint64(-1);
        // One more than the largest int, 2147483647. The data index is 64 bits wide and still
        // takes it.
        QTest::newRow("past int") << "2147483648" << 0 << "none" << "none" << qint64(2147483648);
        QTest::newRow("largest hex int") << "0x7FFFFFFF" << 0 << "2147483647" << "none" << qint64(-1);
        // Eight hex digits fill 32 bits exactly, giving 4294967295; the next row has nine digits
        // and is refused as hex.
        QTest::newRow("eight hex digits") << "FFFFFFFF" << 0 << "none" << "4294967295" << qint64(-1);
        QTest::newRow("nine digits") << "123456789" << 123456789 << "123456789" << "none" << qint64(123456789);
        // 1099511627776 is 2 to the power of 40, the last index accepted; the row after it is
        // larger by one.
        QTest::newRow("largest data index") << "1099511627776" << 0 << "none" << "none" << (qint64(1) << 40);
        QTest::newRow("past the data index") << "1099511627777" << 0 << "none" << "none" << qint64(-1);
        QTest::newRow("far too large") << "99999999999999999999" << 0 << "none" << "none" << qint64(-1);
        QTest::newRow("empty") << "" << 0 << "none" << "none" << qint64(-1);
        QTest::newRow("sign only") << "-" << 0 << "none" << "none" << qint64(-1);
        QTest::newRow("prefix only") << "0x" << 0 << "none" << "none" << qint64(-1);
        QTest::newRow("fraction") << "1.5" << 0 << "none" << "none" << qint64(-1);
        // Arabic-Indic digits, which Unicode counts as decimal digits: the readers must take ASCII
        // ones alone.
        QTest::newRow("digits of another script") << QStringLiteral("\u0661\u0662") << 0 << "none" << "none"
                                                   << qint64(-1);
    }
    void numbersAsEachReaderTakesThem()
    {
        QFETCH(QString, text);
        QFETCH(int, setting);
        QFETCH(QString, toolbar);
        QFETCH(QString, regHex);
        QFETCH(qint64, dataIndex);
        QCOMPARE(FormStorage::parseInt(text), setting);
        QCOMPARE(shown(ToolbarPositions::parseInteger(text)), toolbar);
        QCOMPARE(shown(StoreText::parseHex32(text)), regHex);
        QCOMPARE(qint64(GroupStore::dataValueIndex(QStringLiteral("Data") + text)), dataIndex);
    }

    // Scanning leaves the position after the number, or where it was (after the "x").
    void scanIntMovesOnlyOnSuccess_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("end");
        // In "x-12,5" the scan starts at 1 and stops at the comma, index 4.
        QTest::newRow("number then comma") << "-12,5" << "-12" << 4;
        QTest::newRow("no digits") << ",5" << "none" << 1;
        // Digits were read before the overflow showed, yet the position must go back to 1.
        QTest::newRow("too large") << "99999999999,1" << "none" << 1;
    }
    void scanIntMovesOnlyOnSuccess()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(int, end);
        // Starting past the "x" tells a restored position from one reset to 0.
        qsizetype pos = 1;
        const QString padded = QStringLiteral("x") + text;
        QCOMPARE(shown(StoreText::scanInt(padded, pos)), value);
        QCOMPARE(pos, qsizetype(end));
    }
};

QTEST_GUILESS_MAIN(TstStoreText)
#include "tst_store_text.moc"
