/*
 * Checks how window settings are kept in the store: listed properties as trimmed texts, and the
 * window's placement as number lists under a plain name and one for the screen's resolution. The
 * tests write through FormStorage and look at the raw values, or write raw values and read them
 * through FormStorage. Placements are compared as one line of text from describe, with restored
 * giving what a reading should return. The last tests make a write fail on purpose to show that a
 * save is one transaction.
 */
#include <QTest>

#include "form_storage.h"
#include "raw_store.h"
#include "registry.h"
#include "store_fixture.h"
#include "store_test_case.h"

using namespace FormStorage;
using namespace StoreFixture;

namespace {

// The size becomes part of the value names, as in NormPos(1280x1024).
const QSize kScreen(1280, 1024);
const QSize kOtherScreen(1920, 1080);

// A failed comparison then shows the whole placement instead of one field, and a reading that gave
// nothing is simply "none", which the tables use as an expected result.
QString describe(const std::optional<Placement> &p)
{
    if (!p)
        return QStringLiteral("none");
    return QStringLiteral("flags=%1 show=%2 min=%3,%4 max=%5,%6 norm=%7,%8,%9,%10 visible=%11")
        .arg(p->flags)
        .arg(p->showCmd)
        .arg(p->minPosition.x())
        .arg(p->minPosition.y())
        .arg(p->maxPosition.x())
        .arg(p->maxPosition.y())
        .arg(p->left)
        .arg(p->top)
        .arg(p->right)
        .arg(p->bottom)
        .arg(p->visible);
}

// A window that was moved and resized: every field differs from the defaults.
Placement placementA()
{
    Placement p;
    p.flags = 2;
    p.showCmd = 3;
    // Negative numbers, to show that the sign survives the comma-separated text.
    p.minPosition = {-32000, -32000};
    p.maxPosition = {-4, -4};
    p.left = 100;
    p.top = 50;
    p.right = 900;
    p.bottom = 650;
    p.visible = true;
    return p;
}

Placement placementB()
{
    Placement p;
    p.flags = 0;
    p.showCmd = 1;
    p.minPosition = {7, 8};
    p.maxPosition = {9, 10};
    // A window on a screen to the left: both edges are negative, but right is still greater than
    // left, -200 - -1200 = 1000. The field visible keeps its default, which is saved as 0.
    p.left = -1200;
    p.top = 20;
    p.right = -200;
    p.bottom = 720;
    return p;
}

// The window's own state when it restores: no field matches what the tests store.
Placement currentWindow()
{
    Placement p;
    p.flags = 1;
    p.showCmd = 5;
    p.minPosition = {11, 12};
    p.maxPosition = {13, 14};
    p.left = 30;
    p.top = 40;
    p.right = 530;
    p.bottom = 440;
    p.visible = true;
    return p;
}

// What readPlacement gives for a stored placement: the read values over the window's
// own, ShowCmd and Visible never read.
Placement restored(const Placement &stored, const Placement &current)
{
    Placement p = stored;
    p.showCmd = current.showCmd;
    p.visible = current.visible;
    return p;
}

} // namespace

// Slots ending in _data fill the table for the test of the same name. Properties come first, then
// placement, then saves that fail halfway.
class TstFormStorage : public TStoreTestCase {
    Q_OBJECT

private slots:
    // --- Listed properties ---

    void propertiesRoundTrip_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Boolean true") << "mitStayOnTop.Checked" << boolText(true) << "True";
        QTest::newRow("Boolean false") << "mitViewStatusbar.Checked" << boolText(false) << "False";
        QTest::newRow("integer") << "pnlGroups.Width" << QString::number(187) << "187";
        QTest::newRow("negative integer") << "cbxSeparator.ItemIndex" << QString::number(-1) << "-1";
        QTest::newRow("string with separators") << "edtSeparator.Text" << "a;b;;c" << "a;b;;c";
        QTest::newRow("caption keeps inner blanks")
            << "chkCustomChar.Caption" << "Use &Custom Char [   ]" << "Use &Custom Char [   ]";
        // Blanks are cut from both ends before storing, so a single blank leaves an empty text.
        QTest::newRow("blank custom char is stored empty") << "edtCustomChar.Text" << " " << "";
        // The characters cut include controls such as U+0001, while the blank between x and y
        // stays. QString::trimmed wouldn't do here, as U+0001 is no space to it.
        QTest::newRow("control characters at both ends")
            << "edtCustomChar.Text" << QStringLiteral("\t\r\n x y\x01\x1f ") << "x y";
        // QString::trimmed would cut these too, since Qt counts U+00A0 as a space.
        QTest::newRow("no-break space is not a blank")
            << "edtCustomChar.Text" << QStringLiteral("\u00a0x\u00a0") << QStringLiteral("\u00a0x\u00a0");
        QTest::newRow("non-ASCII text") << "edtSeparator.Text" << "Spaß – 天" << "Spaß – 天";
    }
    void propertiesRoundTrip()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        // A second property goes along in the same call, to show that an odd text in one doesn't
        // spoil the other.
        const QString other = QStringLiteral("mitMinimizeTray.Checked");
        writeProperties({{entry, text}, {other, boolText(true)}});
        const QHash<QString, QString> read = readProperties({entry, other});
        QCOMPARE(read.size(), 2);
        // Checked apart from the value: value() gives an empty text for a missing entry, which
        // would pass in the row that expects an empty one.
        QVERIFY(read.contains(entry));
        QCOMPARE(read.value(entry), stored);
        QCOMPARE(read.value(other), QStringLiteral("True"));
        // The trimmed text is what is stored, not only what is read.
        QCOMPARE(storedString(SettingsKey, propertyValueName(entry)), stored);
    }

    void typedValuesRoundTrip()
    {
        writeProperties({{"a.Checked", boolText(true)}, {"b.Checked", boolText(false)}, {"c.Width", QString::number(-42)}});
        const QHash<QString, QString> read = readProperties({"a.Checked", "b.Checked", "c.Width"});
        // parseBool gives an optional, so a text that is no Boolean can be told from false;
        // parseInt gives a plain number.
        QCOMPARE(parseBool(read.value("a.Checked")), std::optional<bool>(true));
        QCOMPARE(parseBool(read.value("b.Checked")), std::optional<bool>(false));
        QCOMPARE(parseInt(read.value("c.Width")), -42);
    }

    void valueNamesInTheStore_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("valueName");
        QTest::newRow("component and property") << "mitStayOnTop.Checked" << "mitStayOnTop_Checked";
        // Each dot becomes an underscore, not just the first.
        QTest::newRow("nested property") << "edtSeparator.Font.Size" << "edtSeparator_Font_Size";
        QTest::newRow("no dot") << "Caption" << "Caption";
    }
    void valueNamesInTheStore()
    {
        QFETCH(QString, entry);
        QFETCH(QString, valueName);
        QCOMPARE(propertyValueName(entry), valueName);
        writeProperties({{entry, boolText(true)}});
        QCOMPARE(storedString(SettingsKey, valueName), QStringLiteral("True"));
        // Nothing is written under the dotted name.
        if (entry != valueName)
            QCOMPARE(storedString(SettingsKey, entry), QStringLiteral("<no value>"));
        // And a value written by someone else under that name is read.
        writeKey(SettingsKey, {valueName + QStringLiteral("=False")});
        // The default can't be mistaken for a stored text, so a value that wasn't found fails the
        // comparison visibly.
        QCOMPARE(readProperties({entry}).value(entry, QStringLiteral("<absent>")), QStringLiteral("False"));
    }

    void missingPropertiesAreAbsent()
    {
        // No settings key at all: nothing to read, and reading makes no key.
        QVERIFY(readProperties({"mitStayOnTop.Checked"}).isEmpty());
        // Any name would do: the answer tells that the key itself is missing, not just the value.
        QCOMPARE(storedString(SettingsKey, "x"), QStringLiteral("<no key>"));

        // One value is good, one has another type, and the third property asked for below isn't
        // there. The last two must both be left out of the result, so that the window keeps what
        // it has.
        writeKey(SettingsKey, {"mitStayOnTop_Checked=True", "pnlGroups_Width#"});
        const QHash<QString, QString> read =
            readProperties({"mitStayOnTop.Checked", "mitViewStatusbar.Checked", "pnlGroups.Width"});
        QCOMPARE(read.keys(), QList<QString>{"mitStayOnTop.Checked"});
    }

    // Texts as they may be found in the store (edited by hand, imported), read the way
    // the window reads each kind.
    void storedTextsAreParsed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asBoolean");  // "unchanged" when the property keeps its value
        QTest::addColumn<int>("asInteger");
        QTest::newRow("True") << "True" << "true" << 0;
        QTest::newRow("lower case") << "true" << "true" << 0;
        QTest::newRow("upper case") << "FALSE" << "false" << 0;
        QTest::newRow("Boolean with blanks") << " False\r\n" << "false" << 0;
        QTest::newRow("yes") << "yes" << "unchanged" << 0;
        // As an integer the same text is good, since each property is read by its own kind.
        QTest::newRow("1 is not a Boolean word") << "1" << "unchanged" << 1;
        QTest::newRow("prefix of true") << "tru" << "unchanged" << 0;
        QTest::newRow("empty") << "" << "unchanged" << 0;
        QTest::newRow("integer") << "12" << "unchanged" << 12;
        QTest::newRow("integer with blanks") << " 12 " << "unchanged" << 12;
        QTest::newRow("negative") << "-300" << "unchanged" << -300;
        // The number at the front isn't used: the whole text must be a number, or the result is 0.
        QTest::newRow("trailing letters") << "12x" << "unchanged" << 0;
        QTest::newRow("letters") << "abc" << "unchanged" << 0;
        QTest::newRow("inner blank") << "1 2" << "unchanged" << 0;
        QTest::newRow("fraction") << "1.5" << "unchanged" << 0;
        QTest::newRow("largest int") << "2147483647" << "unchanged" << 2147483647;
        // Written as a subtraction because 2147483648 doesn't fit an int, and the minus sign is
        // applied to the literal only afterwards.
        QTest::newRow("smallest int") << "-2147483648" << "unchanged" << int(-2147483647 - 1);
        // One more than the largest int gives 0; it neither wraps round to a negative number nor
        // stops at the limit.
        QTest::newRow("too large") << "2147483648" << "unchanged" << 0;
        QTest::newRow("far too large") << "99999999999999999999" << "unchanged" << 0;
    }
    void storedTextsAreParsed()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asBoolean);
        QFETCH(int, asInteger);
        writeKey(SettingsKey, {QStringLiteral("prop_Value=") + stored});
        const QHash<QString, QString> read = readProperties({"prop.Value"});
        QVERIFY(read.contains("prop.Value"));
        const std::optional<bool> boolean = parseBool(read.value("prop.Value"));
        // Puts the three outcomes into words, so that a missing answer and false can't be
        // confused.
        QCOMPARE(boolean ? (*boolean ? "true" : "false") : "unchanged", asBoolean);
        QCOMPARE(parseInt(read.value("prop.Value")), asInteger);
        // Parsing trims by itself, too, for texts that don't come from readProperties.
        QCOMPARE(parseBool(QStringLiteral("\t") + stored + QStringLiteral(" ")), boolean);
        // Blanks and controls added here must make no difference, whether or not the text has some
        // of its own.
        QCOMPARE(parseInt(QStringLiteral("\n") + stored + QStringLiteral("\x01")), asInteger);
    }

    // --- Placement ---

    void placementIsWrittenUnderBothNames()
    {
        writePlacement(placementA(), kScreen);
        const QStringList expected{"Flags=2",
                                   "ShowCmd=3",
                                   "MinMaxPos=-32000,-32000,-4,-4",
                                   "MinMaxPos(1280x1024)=-32000,-32000,-4,-4",
                                   "NormPos=100,50,900,650",
                                   "NormPos(1280x1024)=100,50,900,650",
                                   "Visible=1"};
        // Takes the name before the equals sign, reads that value and puts the two together again,
        // so a mismatch shows the name as well as the text.
        for (const QString &entry : expected)
            QCOMPARE(entry.section('=', 0, 0) + '=' + storedString(SettingsKey, entry.section('=', 0, 0)), entry);

        // The second save replaces the first under the same names; placementB isn't visible, so
        // Visible turns from 1 to 0.
        writePlacement(placementB(), kScreen);
        QCOMPARE(storedString(SettingsKey, "Visible"), QStringLiteral("0"));
        QCOMPARE(storedString(SettingsKey, "ShowCmd"), QStringLiteral("1"));
    }

    void placementRoundTrip()
    {
        for (const Placement &stored : {placementA(), placementB()}) {
            writePlacement(stored, kScreen);
            // ShowCmd and Visible are expected from the current window, not from the saved one,
            // which is why the saved placement goes through restored first.
            QCOMPARE(describe(readPlacement(kScreen, currentWindow())), describe(restored(stored, currentWindow())));
        }
    }

    void resolutionPicksTheValues()
    {
        // The order matters: both saves write the plain names, so the later one decides what an
        // unknown resolution gets.
        writePlacement(placementA(), kScreen);
        writePlacement(placementB(), kOtherScreen);
        // The plain names now hold B; A's positions survive under the first resolution's
        // names. Flags has only the one name, so it is the latest save's.
        Placement atFirst = restored(placementA(), currentWindow());
        // The expected result is mixed: positions from A, but flags 0 from B.
        atFirst.flags = placementB().flags;
        QCOMPARE(describe(readPlacement(kScreen, currentWindow())), describe(atFirst));
        QCOMPARE(describe(readPlacement(kOtherScreen, currentWindow())),
                 describe(restored(placementB(), currentWindow())));
        // No values carry 800x600 in their names, so both positions come from the plain ones.
        QCOMPARE(describe(readPlacement(QSize(800, 600), currentWindow())),
                 describe(restored(placementB(), currentWindow())));
        // Width and height are not interchangeable.
        QCOMPARE(describe(readPlacement(QSize(1024, 1280), currentWindow())),
                 describe(restored(placementB(), currentWindow())));
    }

    // Stored values (at 1280x1024) against the window's current placement
    // (flags=1 show=5 min=11,12 max=13,14 norm=30,40,530,440 visible=1).
    void readPlacementRules_data()
    {
        // Entries in the form writeKey takes: a name, an equals sign and the text, or a name with
        // # for a value of another type.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing stored") << QStringList() << "none";
        // Without MinMaxPos or NormPos there is no placement, whatever the other values say.
        QTest::newRow("no position values") << QStringList{"Flags=2", "ShowCmd=1", "Visible=1"} << "none";
        QTest::newRow("positions for another resolution only")
            << QStringList{"MinMaxPos(1920x1080)=1,2,3,4", "NormPos(1920x1080)=10,20,300,400"} << "none";
        QTest::newRow("plain values")
            << QStringList{"Flags=2", "MinMaxPos=1,2,3,4", "NormPos=10,20,300,400"}
            << "flags=2 show=5 min=1,2 max=3,4 norm=10,20,300,400 visible=1";
        QTest::newRow("resolution values only")
            << QStringList{"MinMaxPos(1280x1024)=1,2,3,4", "NormPos(1280x1024)=10,20,300,400"}
            << "flags=1 show=5 min=1,2 max=3,4 norm=10,20,300,400 visible=1";
        // MinMaxPos is found under the resolution's name, so 5,6,7,8 is ignored; NormPos has no
        // such value and comes from the plain name.
        QTest::newRow("each name falls back on its own")
            << QStringList{"MinMaxPos(1280x1024)=1,2,3,4", "MinMaxPos=5,6,7,8", "NormPos=10,20,300,400"}
            << "flags=1 show=5 min=1,2 max=3,4 norm=10,20,300,400 visible=1";
        QTest::newRow("ShowCmd and Visible are not read")
            << QStringList{"ShowCmd=2", "Visible=0", "MinMaxPos=1,2,3,4", "NormPos=10,20,300,400"}
            << "flags=1 show=5 min=1,2 max=3,4 norm=10,20,300,400 visible=1";
        QTest::newRow("negative positions (screen to the left)")
            << QStringList{"MinMaxPos=-32000,-32000,-8,-8", "NormPos=-1200,-30,-200,500"}
            << "flags=1 show=5 min=-32000,-32000 max=-8,-8 norm=-1200,-30,-200,500 visible=1";
        // The width is 11 - 10 = 1, and the height of 0 doesn't matter. With no MinMaxPos stored,
        // both positions become -1,-1 and not the window's 11,12 and 13,14.
        QTest::newRow("one unit wide is enough")
            << QStringList{"NormPos=10,20,11,20"} << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=10,20,11,20 visible=1";
        // The width is 300 - 300 = 0. The good MinMaxPos beside it doesn't help: the whole
        // placement is refused.
        QTest::newRow("right equals left") << QStringList{"MinMaxPos=1,2,3,4", "NormPos=300,20,300,400"} << "none";
        QTest::newRow("right before left") << QStringList{"MinMaxPos=1,2,3,4", "NormPos=300,20,10,400"} << "none";
        // The plain name is tried when the other value is missing, not when its numbers are bad.
        QTest::newRow("empty rect for this resolution wins over a good plain one")
            << QStringList{"NormPos(1280x1024)=0,0,0,0", "NormPos=10,20,300,400"} << "none";
        // The numbers that are missing come from the current window, here right 530 and bottom
        // 440.
        QTest::newRow("NormPos with two numbers")
            << QStringList{"NormPos=10,20"} << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=10,20,530,440 visible=1";
        // Just the 10 is taken. The numbers after the x are not used, so top, right and bottom are
        // the window's 40, 530 and 440.
        QTest::newRow("NormPos reading stops at a non-number")
            << QStringList{"NormPos=10,x,300,400"} << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=10,40,530,440 visible=1";
        QTest::newRow("NormPos not a number at all")
            << QStringList{"MinMaxPos=1,2,3,4", "NormPos=abc"}
            << "flags=1 show=5 min=1,2 max=3,4 norm=30,40,530,440 visible=1";
        // An empty text still counts as a stored position, so there is a result, unlike in the row
        // with nothing stored.
        QTest::newRow("NormPos empty, current rect used")
            << QStringList{"NormPos="} << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=30,40,530,440 visible=1";
        QTest::newRow("NormPos blanks after commas")
            << QStringList{"NormPos=10, 20, 300, 400"}
            << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=10,20,300,400 visible=1";
        // A number that doesn't fit an int stops the reading as a letter does, so the 400 after it
        // isn't used and bottom is 440.
        QTest::newRow("NormPos number too large")
            << QStringList{"NormPos=10,20,99999999999,400"}
            << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=10,20,530,440 visible=1";
        // The window can't make a rectangle of these: its size would not be a number.
        QTest::newRow("NormPos wider than an int")
            << QStringList{"NormPos=-1075978755,20,1574821341,400"} << "none";
        // The width is fine, but the height is 2147483647 + 2147483648 = 4294967295, about twice
        // what an int holds.
        QTest::newRow("NormPos taller than an int")
            << QStringList{"NormPos=10,-2147483648,300,2147483647"} << "none";
        // The width is -1 + 2147483648 = 2147483647, exactly the largest int, and is accepted.
        QTest::newRow("NormPos as wide as an int")
            << QStringList{"NormPos=-2147483648,20,-1,400"}
            << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=-2147483648,20,-1,400 visible=1";
        QTest::newRow("MinMaxPos only, current rect used")
            << QStringList{"MinMaxPos=1,2,3,4"} << "flags=1 show=5 min=1,2 max=3,4 norm=30,40,530,440 visible=1";
        // The two numbers that are missing become -1,-1, while missing numbers of NormPos come
        // from the window.
        QTest::newRow("MinMaxPos with two numbers")
            << QStringList{"MinMaxPos=5,6", "NormPos=10,20,300,400"}
            << "flags=1 show=5 min=5,6 max=-1,-1 norm=10,20,300,400 visible=1";
        QTest::newRow("MinMaxPos garbage")
            << QStringList{"MinMaxPos=;;", "NormPos=10,20,300,400"}
            << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=10,20,300,400 visible=1";
        // A text that is no number leaves the window's own flags, 1, in place.
        QTest::newRow("Flags not a number")
            << QStringList{"Flags=abc", "NormPos=10,20,300,400"}
            << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=10,20,300,400 visible=1";
        // A value that isn't text counts as missing, so the plain name is used, unlike the empty
        // rect further up.
        QTest::newRow("position value of another type")
            << QStringList{"NormPos(1280x1024)#", "NormPos=10,20,300,400"}
            << "flags=1 show=5 min=-1,-1 max=-1,-1 norm=10,20,300,400 visible=1";
    }
    void readPlacementRules()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        // The row without values leaves the settings key out altogether, so it covers a store that
        // has never held settings.
        if (!values.isEmpty())
            writeKey(SettingsKey, values);
        QCOMPARE(describe(readPlacement(kScreen, currentWindow())), expected);
    }

    void currentRectMustBeWideWhenOnlyMinMaxPosIsStored()
    {
        writeKey(SettingsKey, {"MinMaxPos=1,2,3,4"});
        Placement collapsed = currentWindow();
        // Left and right are both 30. NormPos isn't stored, so this rect is the one that is
        // checked, and a width of 0 refuses the placement although MinMaxPos is good.
        collapsed.right = collapsed.left;
        QCOMPARE(describe(readPlacement(kScreen, collapsed)), QStringLiteral("none"));
    }

    // --- One save, one transaction ---

    void failedSaveKeepsThePreviousSettings_data()
    {
        QTest::addColumn<QString>("how");
        // The name of the value whose writing fails. In the second row the fault is in a property,
        // and the placement has to stay as it was too.
        QTest::addColumn<QByteArray>("failingValue");
        QTest::newRow("settings, placement fails") << "settings" << QByteArray("NormPos");
        QTest::newRow("settings, a property fails") << "settings" << QByteArray("edtSeparator_Text");
        QTest::newRow("placement alone") << "placement" << QByteArray("NormPos");
        QTest::newRow("properties alone") << "properties" << QByteArray("edtSeparator_Text");
    }
    void failedSaveKeepsThePreviousSettings()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, failingValue);
        const QList<Property> before{{"mitStayOnTop.Checked", "True"}, {"edtSeparator.Text", ";"}};
        const QList<Property> after{{"mitStayOnTop.Checked", "False"}, {"edtSeparator.Text", ","}};
        const QStringList entries{"mitStayOnTop.Checked", "edtSeparator.Text"};
        // Must come before the fault is set up, as it writes the same values that are made to fail
        // afterwards.
        writeSettings(placementA(), kScreen, before);
        {
            TRawStore raw;
            QVERIFY(raw.failWritesOf(failingValue.constData()));
        }
        // The row picks which of the three save functions has to throw; each must leave the first
        // save as it was.
        if (how == "settings")
            QVERIFY_THROWS_EXCEPTION(ERegistryException, writeSettings(placementB(), kScreen, after));
        else if (how == "placement")
            QVERIFY_THROWS_EXCEPTION(ERegistryException, writePlacement(placementB(), kScreen));
        else
            QVERIFY_THROWS_EXCEPTION(ERegistryException, writeProperties(after));

        QCOMPARE(describe(readPlacement(kScreen, currentWindow())), describe(restored(placementA(), currentWindow())));
        // Values written before the failing one are rolled back as well.
        QCOMPARE(storedString(SettingsKey, "Flags"), QStringLiteral("2"));
        // From placementB this would be 7,8,9,10, and Flags would be 0.
        QCOMPARE(storedString(SettingsKey, "MinMaxPos"), QStringLiteral("-32000,-32000,-4,-4"));
        const QHash<QString, QString> read = readProperties(entries);
        // The first property of the list: its new value, False, must not stay behind when the
        // second one fails.
        QCOMPARE(read.value("mitStayOnTop.Checked"), QStringLiteral("True"));
        QCOMPARE(read.value("edtSeparator.Text"), QStringLiteral(";"));

        // And the store still takes the next save once the fault is gone.
        {
            TRawStore raw;
            // Removes the trigger that failWritesOf left in the store; without this the save below
            // would throw like the one before.
            QVERIFY(raw.exec("DROP TRIGGER fail_write"));
        }
        writeSettings(placementB(), kScreen, after);
        // The failed save has left nothing that stops a new one, and now both the placement and
        // the properties change.
        QCOMPARE(describe(readPlacement(kScreen, currentWindow())), describe(restored(placementB(), currentWindow())));
        QCOMPARE(readProperties(entries).value("edtSeparator.Text"), QStringLiteral(","));
    }

    void settingsSaveWritesBoth()
    {
        writeSettings(placementA(), kScreen, {{"mitStayOnTop.Checked", boolText(true)}});
        // One call must store both kinds; the lines below check a sample of each under its raw
        // name.
        QCOMPARE(describe(readPlacement(kScreen, currentWindow())), describe(restored(placementA(), currentWindow())));
        QCOMPARE(storedString(SettingsKey, "mitStayOnTop_Checked"), QStringLiteral("True"));
        QCOMPARE(storedString(SettingsKey, "NormPos(1280x1024)"), QStringLiteral("100,50,900,650"));
    }

};

// No window is made here: placements are plain numbers and screens are QSize values, so the tests
// need no display.
QTEST_GUILESS_MAIN(TstFormStorage)
#include "tst_form_storage.moc"
