/*
 * Checks how toolbar positions are written to and read from the store: number parsing, a round
 * trip of two toolbars, the exact values on disk, the rules for incomplete or odd keys, and a save
 * that fails midway. Positions are compared as one line of text made by describe(), so a single
 * comparison covers all fields. Tests of loading write raw values under kToolbarsKey themselves,
 * while tests of saving read the raw values back, so an error made alike in both directions cannot
 * hide.
 */
#include <QTest>

#include "raw_store.h"
#include "registry.h"
#include "store_fixture.h"
#include "store_test_case.h"
#include "toolbar_positions.h"

using namespace StoreFixture;

namespace {

// "none" means that load gave no position at all, "keep" that one optional field was absent. The
// three floating coordinates are plain numbers, so for them a missing value shows as 0.
QString describe(const std::optional<SavedToolbarPosition> &t)
{
    if (!t)
        return QStringLiteral("none");
    // The cast to int lets one lambda serve both the bool and the int fields; a visible toolbar
    // prints as 1.
    const auto opt = [](const auto &v) { return v ? QString::number(int(*v)) : QStringLiteral("keep"); };
    return QStringLiteral("visible=%1 dock='%2' row=%3 pos=%4 float=%5,%6,%7")
        .arg(opt(t->visible), t->dockedTo, opt(t->dockRow), opt(t->dockPos))
        .arg(t->floatLeft)
        .arg(t->floatTop)
        .arg(t->floatRightX);
}

// Goes through the saved form, so that a position given to save and one returned by load print
// alike and can be compared directly.
QString describe(const ToolbarPosition &t)
{
    // The values are matched by order alone: swapping two int fields in either struct would
    // compile and mix them up here.
    SavedToolbarPosition saved{t.visible, t.dockedTo, t.dockRow, t.dockPos, t.floatLeft, t.floatTop, t.floatRightX};
    return describe(std::optional<SavedToolbarPosition>(saved));
}

const QString kToolbarsKey = QStringLiteral("\\Software\\Halvernsoft\\Vellora Manager\\Toolbars");

} // namespace

class TstToolbarPositions : public TStoreTestCase {
    Q_OBJECT

private slots:
    void parseInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << "0" << true << 0;
        QTest::newRow("decimal") << "42" << true << 42;
        QTest::newRow("negative") << "-20" << true << -20;
        QTest::newRow("plus sign") << "+7" << true << 7;
        // A leading zero does not mean octal: "010" is 10, not 8.
        QTest::newRow("leading zeros are decimal") << "010" << true << 10;
        QTest::newRow("hex") << "0x1F" << true << 31;
        QTest::newRow("hex, upper X and lower digits") << "0X1f" << true << 31;
        QTest::newRow("negative hex") << "-0x10" << true << -16;
        QTest::newRow("blanks around") << " 12\t" << true << 12;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, so the negated literal
        // would have a wider type.
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("largest hex") << "0x7FFFFFFF" << true << 2147483647;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("prefix only") << "0x" << false << 0;
        QTest::newRow("hex digits without prefix") << "1F" << false << 0;
        QTest::newRow("trailing letters") << "12x" << false << 0;
        QTest::newRow("bad hex digit") << "0x1G" << false << 0;
        // The sign belongs before the prefix: "-0x10" is -16, but "0x-5" is unreadable.
        QTest::newRow("sign after prefix") << "0x-5" << false << 0;
        QTest::newRow("two signs") << "--1" << false << 0;
        QTest::newRow("fraction") << "1.5" << false << 0;
        QTest::newRow("too large") << "2147483648" << false << 0;
        // 0x80000000 is 2147483648, one past the largest int; it must not wrap round to a negative
        // number.
        QTest::newRow("hex too large") << "0x80000000" << false << 0;
        QTest::newRow("far too large") << "0xFFFFFFFFFFFFFFFFFF" << false << 0;
    }
    void parseInteger()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(int, value);
        const std::optional<int> parsed = ToolbarPositions::parseInteger(text);
        QCOMPARE(parsed.has_value(), readable);
        // The value column is a mere filler in the unreadable rows, and an empty optional must not
        // be dereferenced.
        if (readable)
            QCOMPARE(*parsed, value);
    }

    void toolbarRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("dockedTo");
        QTest::addColumn<int>("dockRow");
        QTest::addColumn<int>("dockPos");
        QTest::addColumn<int>("floatLeft");
        QTest::addColumn<int>("floatTop");
        QTest::addColumn<int>("floatRightX");
        QTest::newRow("docked") << "tbrEditData" << true << "dckTop" << 1 << 57 << 0 << 0 << 0;
        // The dock "+" marks a floating toolbar; negative coordinates must survive, as they do
        // when a screen lies left of or above the main one.
        QTest::newRow("floating, negative position") << "tbrOptions" << true << "+" << 0 << 0 << -20 << -300 << 150;
        QTest::newRow("hidden") << "tbrOptions" << false << "dckTop" << 0 << 240 << 10 << 10 << 210;
        QTest::newRow("on a fixed dock") << "tbrEditData" << true << "" << 2 << 3 << 0 << 0 << 0;
        // The dock name is not checked against known docks on the way through the store; it comes
        // back as it was saved.
        QTest::newRow("unknown dock kept as text") << "tbrEditData" << true << "dckSideways" << 4 << 5 << 0 << 0 << 0;
    }
    void toolbarRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(bool, visible);
        QFETCH(QString, dockedTo);
        QFETCH(int, dockRow);
        QFETCH(int, dockPos);
        QFETCH(int, floatLeft);
        QFETCH(int, floatTop);
        QFETCH(int, floatRightX);
        const ToolbarPosition position{visible, dockedTo, dockRow, dockPos, floatLeft, floatTop, floatRightX};
        // A second toolbar in the same save, to catch values landing in the wrong key.
        const QString otherName = name == "tbrOptions" ? QStringLiteral("tbrEditData") : QStringLiteral("tbrOptions");
        const ToolbarPosition other{false, "dckBottom", 9, 99, 1, 2, 3};
        ToolbarPositions::save({{name, position}, {otherName, other}});
        QCOMPARE(describe(ToolbarPositions::load(name)), describe(position));
        QCOMPARE(describe(ToolbarPositions::load(otherName)), describe(other));
        // The revision is read raw, since describe() does not show it and load would merely answer
        // "none" if it were wrong.
        QCOMPARE(storedString(kToolbarsKey + '\\' + name, "Rev"), QStringLiteral("2"));
    }

    void toolbarValuesInTheStore()
    {
        // 0x1F goes in as the int 31 and must be stored as the decimal text "31", although the
        // loader would also understand hex.
        ToolbarPositions::save({{"tbrOptions", {false, "+", 0, 3, -20, 0x1F, 150}}});
        const QString key = kToolbarsKey + QStringLiteral("\\tbrOptions");
        QStringList found;
        for (const char *name : {"Rev", "Visible", "DockedTo", "DockRow", "DockPos", "FloatLeft", "FloatTop", "FloatRightX"})
            found << QLatin1String(name) + '=' + storedString(key, QLatin1String(name));
        QCOMPARE(found, (QStringList{"Rev=2", "Visible=0", "DockedTo=+", "DockRow=0", "DockPos=3", "FloatLeft=-20",
                                     "FloatTop=31", "FloatRightX=150"}));
        // Saving one toolbar must not create keys for others.
        QCOMPARE(keyNames(kToolbarsKey), QStringList{"tbrOptions"});
    }

    // Values of a toolbar's key as found in the store, against what Load makes of them.
    void toolbarLoadRules_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        // A complete set of values without the revision, so that the revision rows differ in
        // nothing else.
        const QStringList full{"Visible=1", "DockedTo=dckTop", "DockRow=1", "DockPos=2",
                               "FloatLeft=3", "FloatTop=4", "FloatRightX=5"};
        QTest::newRow("current revision") << QStringList{"Rev=2"} + full
                                          << "visible=1 dock='dckTop' row=1 pos=2 float=3,4,5";
        QTest::newRow("revision in hex") << QStringList{"Rev=0x2"} + full
                                         << "visible=1 dock='dckTop' row=1 pos=2 float=3,4,5";
        // Without a revision of exactly 2 the whole key is ignored, even though its other values
        // are all readable.
        QTest::newRow("no revision") << full << "none";
        QTest::newRow("older revision") << QStringList{"Rev=1"} + full << "none";
        QTest::newRow("newer revision") << QStringList{"Rev=3"} + full << "none";
        QTest::newRow("unreadable revision") << QStringList{"Rev=two"} + full << "none";
        QTest::newRow("revision of another type") << QStringList{"Rev#"} + full << "none";
        // The revision alone makes the key valid. Optional fields stay unset, which is different
        // from being 0, while the floating position falls back to 0,0,0.
        QTest::newRow("only the revision") << QStringList{"Rev=2"} << "visible=keep dock='' row=keep pos=keep float=0,0,0";
        QTest::newRow("hex and negative numbers")
            << QStringList{"Rev=2", "Visible=0x0", "DockRow=0x1F", "DockPos=-5", "FloatLeft=-20", "FloatTop=0x10",
                           "FloatRightX=-0x2"}
            << "visible=0 dock='' row=31 pos=-5 float=-20,16,-2";
        // Zero hides the toolbar and other numbers show it, so 7 reads as 1; a text that is no
        // number leaves the visibility unset, as the next row shows.
        QTest::newRow("any other number is visible")
            << QStringList{"Rev=2", "Visible=7"} << "visible=1 dock='' row=keep pos=keep float=0,0,0";
        // One bad value does not spoil the key: the dock name is still taken, and each unreadable
        // number is treated as if it were missing.
        QTest::newRow("unreadable numbers")
            << QStringList{"Rev=2", "Visible=yes", "DockedTo=+", "DockRow=abc", "DockPos=1.5", "FloatLeft=x",
                           "FloatTop=", "FloatRightX=12x"}
            << "visible=keep dock='+' row=keep pos=keep float=0,0,0";
        QTest::newRow("numbers of another type")
            << QStringList{"Rev=2", "Visible#", "DockRow#", "FloatLeft#"}
            << "visible=keep dock='' row=keep pos=keep float=0,0,0";
        // The window takes the floating width from these: it must be an int.
        QTest::newRow("floating width beyond an int")
            << QStringList{"Rev=2", "DockedTo=+", "FloatLeft=-2147483648", "FloatTop=7", "FloatRightX=0"}
            << "visible=keep dock='+' row=keep pos=keep float=0,0,0";
        // The limit itself: 0 - (-2147483647) = 2147483647 still fits, so the coordinates are
        // kept.
        QTest::newRow("floating width the largest int")
            << QStringList{"Rev=2", "DockedTo=+", "FloatLeft=-2147483647", "FloatTop=7", "FloatRightX=0"}
            << "visible=keep dock='+' row=keep pos=keep float=-2147483647,7,0";
        // The blank at the end must stay; names are not trimmed, unlike the blanks around numbers.
        QTest::newRow("dock name kept as written")
            << QStringList{"Rev=2", "DockedTo=Some Dock "} << "visible=keep dock='Some Dock ' row=keep pos=keep float=0,0,0";
    }
    void toolbarLoadRules()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        writeKey(kToolbarsKey + QStringLiteral("\\tbrEditData"), values);
        QCOMPARE(describe(ToolbarPositions::load("tbrEditData")), expected);
    }

    void toolbarWithoutKeyIsLeftAlone()
    {
        QCOMPARE(describe(ToolbarPositions::load("tbrEditData")), QStringLiteral("none"));
        // Another toolbar's key now exists, so the Toolbars key does too; the toolbar asked for
        // must still be missing.
        writeKey(kToolbarsKey + QStringLiteral("\\tbrOptions"), {"Rev=2", "DockRow=1"});
        QCOMPARE(describe(ToolbarPositions::load("tbrEditData")), QStringLiteral("none"));
        // The Toolbars key itself is no toolbar, nor is a key below a toolbar's.
        writeKey(kToolbarsKey, {"Rev=2"});
        writeKey(kToolbarsKey + QStringLiteral("\\tbrOptions\\Inner"), {"Rev=2"});
        // Both keys were just given a valid revision, so "none" can come only from the name being
        // refused, not from missing data.
        QCOMPARE(describe(ToolbarPositions::load("")), QStringLiteral("none"));
        QCOMPARE(describe(ToolbarPositions::load("tbrOptions\\Inner")), QStringLiteral("none"));
    }

    // In each row the first toolbar of the save is a good one and the trouble lies in what comes
    // with it, so the test shows whether a partly done save is undone.
    void failedToolbarSaveKeepsThePreviousPositions_data()
    {
        QTest::addColumn<QByteArray>("failingValue");
        QTest::addColumn<QString>("secondName");
        // Here the names are fine and the store itself fails when FloatRightX is written, the last
        // of a toolbar's values in the order the tests list them.
        QTest::newRow("store refuses a value") << QByteArray("FloatRightX") << "tbrOptions";
        QTest::newRow("empty toolbar name") << QByteArray() << "";
        QTest::newRow("name with a separator") << QByteArray() << "tbrOptions\\x";
    }
    void failedToolbarSaveKeepsThePreviousPositions()
    {
        QFETCH(QByteArray, failingValue);
        QFETCH(QString, secondName);
        const ToolbarPosition before{true, "dckTop", 1, 2, 0, 0, 0};
        const ToolbarPosition after{false, "+", 3, 4, -5, -6, 70};
        ToolbarPositions::save({{"tbrEditData", before}});
        // The failure is set up after the first save, which has to succeed. The raw access lives
        // in this block alone and is gone before the second save starts.
        if (!failingValue.isEmpty()) {
            TRawStore raw;
            QVERIFY(raw.failWritesOf(failingValue.constData()));
        }
        QVERIFY_THROWS_EXCEPTION(ERegistryException,
                                 ToolbarPositions::save({{"tbrEditData", after}, {secondName, after}}));
        // All seven fields of `after` differ from `before`, so a single value slipping through
        // would show.
        QCOMPARE(describe(ToolbarPositions::load("tbrEditData")), describe(before));
        // The second toolbar must not be left behind, not even as an empty key.
        QCOMPARE(keyNames(kToolbarsKey), QStringList{"tbrEditData"});
        // Nor may the aborted save leave anything below the key of the toolbar that was there
        // before.
        QCOMPARE(keyNames(kToolbarsKey + QStringLiteral("\\tbrEditData")), QStringList());
    }

};

QTEST_GUILESS_MAIN(TstToolbarPositions)
#include "tst_toolbar_positions.moc"
