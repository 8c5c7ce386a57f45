/*
 * Drives the GroupStore operations against a real store and checks what they leave behind. Most
 * tests seed keys and values with writeKey, run one operation, then read the result back through
 * the group API and, where that would hide something, as raw value entries or key names. Seeds are
 * written as text: "Data0=a" is a string value, "Data1#" one that is not a string, "=unnamed" the
 * value without a name. Slots ending in _data supply rows of named columns, which the slot of the
 * same name fetches and runs once per row. The expectations rely on a test starting without a
 * GroupsRoot key, because its absence is what makes LoadGroupTree write the sample groups.
 */
#include <QTest>

#include "group_store.h"
#include "product_pages.h"
#include "raw_store.h"
#include "registry.h"
#include "store_fixture.h"
#include "store_test_case.h"

using namespace GroupStore;
using namespace StoreFixture;

namespace {

// Parent key of GroupsRoot. Seeding it gives a store that holds settings but no groups yet.
const QString kSettingsKey = QStringLiteral("\\Software\\Halvernsoft\\Vellora Manager");

// Starts from a fresh list because LoadGroupData appends to the one it is given. An exception
// passes through and the partial list is lost, so tests of a failing load call LoadGroupData
// themselves.
QStringList load(const GroupPath &node)
{
    QStringList items;
    LoadGroupData(node, items);
    return items;
}

// Flattens the tree so that one comparison covers order, nesting and image index. A group gives a
// line such as "Bookmarks (0)", followed by its subgroups as "  News", indented by two spaces and
// without an index.
QStringList treeOutline(const QList<GroupTreeNode> &tree)
{
    QStringList lines;
    for (const GroupTreeNode &node : tree) {
        lines << QStringLiteral("%1 (%2)").arg(node.name).arg(node.imageIndex);
        for (const QString &sub : node.subgroups)
            lines << QStringLiteral("  ") + sub;
    }
    return lines;
}

} // namespace

class TstGroupStore : public TStoreTestCase {
    Q_OBJECT

private slots:
    void groupKeyPath_data()
    {
        QTest::addColumn<GroupPath>("node");
        QTest::addColumn<QString>("path");
        // Spelled out instead of taken from GroupsRoot, so that a change of the constant cannot
        // shift the expected and the actual path together.
        const QString root = QStringLiteral("\\Software\\Halvernsoft\\Vellora Manager\\Groups\\");
        QTest::newRow("group") << GroupPath{"Bookmarks"} << root + "Bookmarks";
        QTest::newRow("subgroup") << GroupPath{"Bookmarks", "News"} << root + "Bookmarks\\News";
        // A separator inside a name is not escaped: the single name "A\B" yields the same path as
        // group "A" with subgroup "B".
        QTest::newRow("name with a separator") << GroupPath{"A\\B"} << root + "A\\B";
    }
    void groupKeyPath()
    {
        QFETCH(GroupPath, node);
        QFETCH(QString, path);
        QCOMPARE(GroupStore::groupKeyPath(node), path);
        QCOMPARE(GroupsRoot, QStringLiteral("\\Software\\Halvernsoft\\Vellora Manager\\Groups\\"));
    }

    void firstStartWritesTheSample()
    {
        // With nothing stored, loading the tree first writes the sample, then returns it. The
        // expected lines are in alphabetical order on both levels.
        const QList<GroupTreeNode> tree = LoadGroupTree();
        QCOMPARE(treeOutline(tree), (QStringList{"Bookmarks (0)", "  Entertainment", "  News", "  Search",
                                                 "  Software", "  Sports", "Programs (0)", "  URLs", "Sample (0)",
                                                 "  Useful URLs"}));
        QCOMPARE(load({"Sample"}),
                 (QStringList{"<Your name>", "<Your company>", "<Your address>", "<Your country>", "<Your email>",
                              "<Your homepage>", "<Your second email>", "<ect.>"}));
        QCOMPARE(load({"Bookmarks"}), QStringList{"<Add your own bookmarks>"});
        QCOMPARE(load({"Programs"}), QStringList());
        // An empty item list does not prove that the group exists, because loading a missing group
        // also adds nothing. Hence the separate look at the key.
        QVERIFY(keyExists(GroupsRoot + "Programs"));
        QVERIFY(!keyExists(GroupsRoot + "Recycle Bin"));
        QVERIFY(!keyExists(GroupsRoot + "Favorites"));
    }

    void sampleAddresses_data()
    {
        QTest::addColumn<GroupPath>("node");
        // One scheme per expected item, so the length of the list also fixes the number of items.
        QTest::addColumn<QStringList>("schemes");
        QTest::newRow("Useful URLs") << GroupPath{"Sample", "Useful URLs"}
                                     << QStringList{"http", "http", "ftp", "http", "http", "http", "http"};
        QTest::newRow("URLs") << GroupPath{"Programs", "URLs"} << QStringList(4, "http");
        QTest::newRow("Search") << GroupPath{"Bookmarks", "Search"} << QStringList(6, "http");
        QTest::newRow("Software") << GroupPath{"Bookmarks", "Software"} << QStringList(5, "http");
        QTest::newRow("News") << GroupPath{"Bookmarks", "News"} << QStringList(5, "http");
        QTest::newRow("Sports") << GroupPath{"Bookmarks", "Sports"} << QStringList(4, "http");
        QTest::newRow("Entertainment") << GroupPath{"Bookmarks", "Entertainment"} << QStringList(4, "http");
    }
    void sampleAddresses()
    {
        QFETCH(GroupPath, node);
        QFETCH(QStringList, schemes);
        // Called for its side effect of writing the sample; without it load would return an empty
        // list.
        LoadGroupTree();
        const QStringList items = load(node);
        // A mismatch leaves the slot here, which keeps schemes.at(i) in range in the loop below.
        QCOMPARE(items.size(), schemes.size());
        // Strict parsing rejects malformed addresses instead of repairing them. The path must be
        // "/" except for HomePage and for items 1 and 2 of the URLs group, which are checked on
        // their own after the loop.
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QUrl url(items.at(i), QUrl::StrictMode);
            QVERIFY2(url.isValid() && url.scheme() == schemes.at(i) && !url.host().isEmpty(), qPrintable(items.at(i)));
            // Root pages, but for the browser page of the URLs group.
            if (!(node == GroupPath{"Programs", "URLs"} && i >= 1 && i <= 2) && items.at(i) != ProductPages::HomePage)
                QCOMPARE(url.path(), QStringLiteral("/"));
        }
        // Matches both "URLs" and "Useful URLs", the two groups that have to begin with HomePage.
        if (node.last().contains("URL"))
            QCOMPARE(items.first(), ProductPages::HomePage);
        if (node == GroupPath{"Programs", "URLs"}) {
            QCOMPARE(items.at(1), ProductPages::OtherProgramPage);
            // The web-browser page on the site of the vendor of "Useful URLs".
            const QUrl browsers(items.at(2));
            const QStringList vendor = QUrl(load({"Sample", "Useful URLs"}).at(1)).host().split('.').mid(1);
            QVERIFY2(browsers.host().endsWith(vendor.join('.')), qPrintable(items.at(2)));
            QVERIFY2(browsers.path().contains(QLatin1String("browser"), Qt::CaseInsensitive), qPrintable(items.at(2)));
        }
    }

    void sampleIsWrittenOnlyWithoutGroupsRoot_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<int>("groups");
        // The null string means that nothing is seeded, so this row is a plain first start with
        // its three sample groups.
        QTest::newRow("nothing") << QString() << 3;
        QTest::newRow("settings of an earlier run") << kSettingsKey << 3;
        // The existence of the key decides, not its content: an empty GroupsRoot counts as a store
        // in use and stays empty. The settings key in the row above lies outside GroupsRoot and
        // does not hold the sample back.
        QTest::newRow("empty GroupsRoot") << GroupsRoot << 0;
    }
    void sampleIsWrittenOnlyWithoutGroupsRoot()
    {
        QFETCH(QString, existing);
        QFETCH(int, groups);
        if (!existing.isEmpty())
            writeKey(existing, {QStringLiteral("Flags=0")});
        QCOMPARE(LoadGroupTree().size(), groups);
        // Whether or not the sample was written, values already present in the seeded key must
        // survive.
        if (!existing.isEmpty())
            QCOMPARE(valueEntries(existing), QStringList{"Flags=0"});
    }

    void sampleIsNotWrittenAgain()
    {
        QCOMPARE(LoadGroupTree().size(), 3);
        // Deleting the last group has to leave GroupsRoot itself in place. If it went too, the
        // next load would take the store for a new one and bring the sample back.
        for (const char *group : {"Bookmarks", "Programs", "Sample"})
            DeleteGroupKey({QLatin1String(group)});
        QCOMPARE(LoadGroupTree().size(), 0);
        QVERIFY(keyNames(GroupsRoot).isEmpty());
    }

    void imageIndexes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("outline");
        // Index 3 belongs to a top-level group with exactly this name; the rows below show that
        // another case or a doubled space gives 0. The subgroup of the same name is there to show
        // that it is listed like an ordinary one.
        QTest::newRow("Recycle Bin") << "Recycle Bin\\Recycle Bin" << QStringList{"Recycle Bin (3)", "  Recycle Bin"};
        QTest::newRow("other case") << "recycle bin" << QStringList{"recycle bin (0)"};
        QTest::newRow("other spacing") << "Recycle  Bin" << QStringList{"Recycle  Bin (0)"};
        QTest::newRow("Favorites") << "Favorites" << QStringList{"Favorites (0)"};
    }
    void imageIndexes()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, outline);
        writeKey(GroupsRoot + name, {});
        QCOMPARE(treeOutline(LoadGroupTree()), outline);
    }

    // Read back as "", the group U+FEFF was GroupsRoot itself: deleting it took all.
    void groupNamedByteOrderMarkIsItsOwnKey()
    {
        const QString bom(QChar(0xFEFF));
        writeKey(GroupsRoot + bom, {QStringLiteral("Data0=x")});
        writeKey(GroupsRoot + "Other", {QStringLiteral("Data0=kept")});
        // Both names must come back distinct and intact, with U+FEFF sorted behind the letters.
        QCOMPARE(treeOutline(LoadGroupTree()), (QStringList{"Other (0)", bom + " (0)"}));
        DeleteGroupKey({bom});
        QCOMPARE(treeOutline(LoadGroupTree()), QStringList{"Other (0)"});
        QCOMPARE(valueEntries(GroupsRoot + "Other"), QStringList{"Data0=kept"});
    }

    void deepKeysStayHidden()
    {
        // Writing the deepest key also creates the keys above it, so G and S exist from here on.
        // The tree shows two levels and leaves out Deep and Deeper.
        writeKey(GroupsRoot + "G\\S\\Deep\\Deeper", {QStringLiteral("x=kept")});
        writeKey(GroupsRoot + "G\\S", {QStringLiteral("Data0=a")});
        QCOMPARE(treeOutline(LoadGroupTree()), (QStringList{"G (0)", "  S"}));
        // Saving replaces the values of one key and must not rebuild its subkeys, otherwise data
        // that the tree does not show would be lost unnoticed.
        SaveGroupData({"G"}, {QStringLiteral("g")});
        SaveGroupData({"G", "S"}, {QStringLiteral("s")});
        QCOMPARE(valueEntries(GroupsRoot + "G\\S\\Deep\\Deeper"), QStringList{"x=kept"});
    }

    void loadGroupData_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no values") << QStringList() << QStringList();
        QTest::newRow("in order") << QStringList{"Data0=a", "Data1=b", "Data2=c"} << QStringList{"a", "b", "c"};
        // Items are read by counting up from Data0 until a number is missing. Here Data2 is
        // absent, so Data3 is not reached.
        QTest::newRow("stops at a gap") << QStringList{"Data0=a", "Data1=b", "Data3=d"} << QStringList{"a", "b"};
        // An empty string is still a value: it gives an empty item and does not end the count.
        QTest::newRow("empty value in the middle") << QStringList{"Data0=a", "Data1=", "Data2=c"}
                                                   << QStringList{"a", "", "c"};
        // Names are matched as text, not as numbers, so "Data01" does not stand in for the missing
        // Data1.
        QTest::newRow("other names ignored") << QStringList{"=unnamed", "Name=x", "Data0=a", "Data01=z"}
                                             << QStringList{"a"};
        QTest::newRow("names in another case") << QStringList{"DATA0=a", "data1=b"} << QStringList{"a", "b"};
        QTest::newRow("no Data0") << QStringList{"Data1=b"} << QStringList();
        // Text decoding that treats a leading U+FEFF as a byte order mark would drop it, turning
        // these items into "" and "Name".
        const QString bom(QChar(0xFEFF));
        QTest::newRow("items beginning with U+FEFF") << QStringList{"Data0=" + bom, "Data1=" + bom + "Name"}
                                                    << QStringList{bom, bom + "Name"};
    }
    void loadGroupData()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, items);
        writeKey(GroupsRoot + "G", values);
        QCOMPARE(load({"G"}), items);
    }

    void loadAppendsToTheList()
    {
        writeKey(GroupsRoot + "G", {QStringLiteral("Data0=a")});
        QStringList items{QStringLiteral("already")};
        LoadGroupData({"G"}, items);
        QCOMPARE(items, (QStringList{"already", "a"}));
        // A missing group is no error: nothing is thrown and the list keeps what it had.
        LoadGroupData({"Missing"}, items);
        QCOMPARE(items, (QStringList{"already", "a"}));
    }

    void loadStopsAtANonString()
    {
        writeKey(GroupsRoot + "G", {QStringLiteral("Data0=a"), QStringLiteral("Data1#"), QStringLiteral("Data2=c")});
        QStringList items;
        try {
            LoadGroupData({"G"}, items);
            QFAIL("loaded a number as text");
        } catch (const ERegistryException &e) {
            QCOMPARE(e.message(), QStringLiteral("Invalid data type for 'Data1'"));
        }
        // The value that failed leaves an empty item behind, so a caller that catches the
        // exception holds two items although one was read. Data2 is not reached.
        QCOMPARE(items, (QStringList{"a", ""}));
    }

    void readableItemsPassOverOtherTypes_data()
    {
        // The columns partial and failure describe readGroupData, which hands back the error text
        // instead of throwing. The columns readable and passed describe loadReadableGroupData,
        // which skips what is not a string and returns how many it skipped. For a, a number, c, d
        // the first gives "a" and "" with a failure, the second "a", "c", "d" and 1.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("partial");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("readable");
        QTest::addColumn<int>("passed");
        QTest::newRow("all strings") << QStringList{"Data0=a", "Data1=b"} << QStringList{"a", "b"} << QString()
                                     << QStringList{"a", "b"} << 0;
        QTest::newRow("DWORD in the middle") << QStringList{"Data0=a", "Data1#", "Data2=c", "Data3=d"}
                                             << QStringList{"a", ""} << "Invalid data type for 'Data1'"
                                             << QStringList{"a", "c", "d"} << 1;
        QTest::newRow("DWORD first") << QStringList{"Data0#", "Data1=b"} << QStringList{""}
                                     << "Invalid data type for 'Data0'" << QStringList{"b"} << 1;
        // The numbers still end at the first one missing, as the load's do.
        QTest::newRow("gap after a DWORD") << QStringList{"Data0#", "Data2=c"} << QStringList{""}
                                           << "Invalid data type for 'Data0'" << QStringList() << 1;
    }
    void readableItemsPassOverOtherTypes()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, partial);
        QFETCH(QString, failure);
        QFETCH(QStringList, readable);
        QFETCH(int, passed);
        writeKey(GroupsRoot + "G", values);
        const GroupContent content = readGroupData({"G"});
        QCOMPARE(content.items, partial);
        QCOMPARE(content.failure, failure);
        QStringList items;
        QCOMPARE(loadReadableGroupData({"G"}, items), qsizetype(passed));
        QCOMPARE(items, readable);
    }

    // Only another connection's commits count: the window's own saves never look
    // like somebody else's.
    void storeVersionCountsOtherWritersOnly()
    {
        writeKey(GroupsRoot + "G", {QStringLiteral("Data0=a")});
        const qint64 start = storeVersion();
        SaveGroupData({"G"}, {"mine"});
        QCOMPARE(storeVersion(), start);
        {
            // A second connection stands in for another program. The statement names no key and
            // would change Data0 in all of them; here G is the one key that has it.
            TRawStore other;
            QVERIFY(other.exec("UPDATE vals SET data = CAST('theirs' AS BLOB) WHERE name = 'Data0'"));
        }
        const qint64 changed = storeVersion();
        QVERIFY(changed != start);
        QCOMPARE(load({"G"}), QStringList{"theirs"});
        // Loading the foreign change must not move the version again, or a caller comparing
        // versions would see a new change after each reload.
        QCOMPARE(storeVersion(), changed);
    }

    void saveGroupData_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("after");
        // Data3 was out of reach for a load because Data2 is missing. The save removes it, so it
        // cannot reappear once the list grows up to it.
        QTest::newRow("rewrite closes the gap") << QStringList{"Data0=a", "Data1=b", "Data3=d"}
                                                << QStringList{"a", "b"} << QStringList{"Data0=a", "Data1=b"};
        // A save owns all values of the key: unnamed, foreign and non-string ones go as well.
        QTest::newRow("other names removed") << QStringList{"=unnamed", "Other=x", "Num#", "Data0=a"}
                                             << QStringList{"z"} << QStringList{"Data0=z"};
        QTest::newRow("empty list empties the key") << QStringList{"Data0=a", "Data1=b"} << QStringList()
                                                    << QStringList();
        // The empty item is written as an empty value. Leaving it out would open a gap at Data1
        // and hide "y" from the next load.
        QTest::newRow("longer list") << QStringList{"Data0=a"} << QStringList{"x", "", "y"}
                                     << QStringList{"Data0=x", "Data1=", "Data2=y"};
        QTest::newRow("shorter list") << QStringList{"Data0=a", "Data1=b", "Data2=c"} << QStringList{"c"}
                                      << QStringList{"Data0=c"};
    }
    void saveGroupData()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, items);
        QFETCH(QStringList, after);
        // A subgroup below the saved group shows that replacing the values of G leaves its subkeys
        // alone.
        writeKey(GroupsRoot + "G\\Sub", {QStringLiteral("Data0=sub")});
        writeKey(GroupsRoot + "G", before);
        SaveGroupData({"G"}, items);
        QCOMPARE(valueEntries(GroupsRoot + "G"), after);
        QCOMPARE(load({"G"}), items);
        QCOMPARE(load({"G", "Sub"}), QStringList{"sub"});
    }

    void saveCreatesMissingKeys()
    {
        writeKey(GroupsRoot, {});
        SaveGroupData({"New", "Child"}, {QStringLiteral("c")});
        QCOMPARE(keyNames(GroupsRoot), QStringList{"New"});
        // The group created on the way to the child exists but holds no values.
        QCOMPARE(valueEntries(GroupsRoot + "New"), QStringList());
        QCOMPARE(load({"New", "Child"}), QStringList{"c"});
    }

    void saveWithoutNodeDoesNothing()
    {
        SaveGroupData({}, {QStringLiteral("x")});
        // Looks at the topmost key, so that even a partly created path would be noticed.
        QVERIFY(!keyExists(QStringLiteral("\\Software")));
    }

    void failedSaveLeavesTheGroupAsItWas()
    {
        writeKey(GroupsRoot + "G", {QStringLiteral("Data0=a"), QStringLiteral("Data1=b"), QStringLiteral("Extra=e")});
        const QStringList before = valueEntries(GroupsRoot + "G");
        TRawStore raw;
        QVERIFY(raw.failWritesOf("Data5"));
        QStringList items;
        // Ten items put the refused Data5 in the middle of the save. Data0 to Data4 have been
        // accepted by then, and the old values, Extra included, must still come back.
        for (int i = 0; i < 10; ++i)
            items << QStringLiteral("new %1").arg(i);
        try {
            SaveGroupData({"G"}, items);
            QFAIL("the save went through");
        } catch (const ERegistryException &e) {
            QCOMPARE(e.message(), QStringLiteral("Failed to set data for 'Data5'"));
        }
        QCOMPARE(valueEntries(GroupsRoot + "G"), before);
        // A save of a new group that fails leaves no key behind either.
        try {
            SaveGroupData({"Brand new"}, items);
            QFAIL("the save went through");
        } catch (const ERegistryException &) {
        }
        QVERIFY(!keyExists(GroupsRoot + "Brand new"));
    }

    // Each operation that writes keeps what it wrote only through its commit: when the
    // store refuses that, the operation fails and the store is as it was.
    void refusedCommitFailsTheOperation_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("first start") << "tree";
        QTest::newRow("save") << "save";
        QTest::newRow("save of a new group") << "save new";
        QTest::newRow("append") << "append";
        QTest::newRow("delete") << "delete";
        QTest::newRow("rename") << "rename";
    }
    void refusedCommitFailsTheOperation()
    {
        QFETCH(QString, operation);
        // The tree row needs a store without GroupsRoot, since LoadGroupTree writes nothing
        // otherwise. The other rows need an existing group, seeded before commits are refused.
        if (operation != "tree") {
            writeKey(GroupsRoot + "G", {QStringLiteral("Data0=a")});
            writeKey(GroupsRoot + "G\\Sub", {QStringLiteral("Data0=s")});
        }
        const QStringList before = dumpTree();
        const TRefusedCommits refused;
        try {
            if (operation == "tree")
                LoadGroupTree();
            else if (operation == "save")
                SaveGroupData({"G"}, {QStringLiteral("x"), QStringLiteral("y")});
            else if (operation == "save new")
                SaveGroupData({"New"}, {QStringLiteral("x")});
            else if (operation == "append")
                AppendDataToGroup({"G"}, QStringLiteral("x"));
            else if (operation == "delete")
                DeleteGroupKey({"G"});
            else
                RenameGroupKey({"G"}, QStringLiteral("H"));
            QFAIL("the operation went through");
        } catch (const ERegistryException &e) {
            // Compares the fixed beginning of the message with the path of the store; the reason
            // that follows the colon is left open.
            QVERIFY2(e.message().startsWith(QStringLiteral("Failed to save changes to the store \"%1\": ").arg(StoreDatabase::defaultPath())),
                     qPrintable(e.message()));
        }
        // Compares the whole store, so a key created or a value changed by the failed operation
        // would show up anywhere in it.
        QCOMPARE(dumpTree(), before);
    }

    void appendDataToGroup_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QStringList>("loaded");
        QTest::newRow("empty group") << QStringList() << "Data0" << QStringList{"new"};
        QTest::newRow("behind the items") << QStringList{"Data0=a", "Data1=b"} << "Data2" << QStringList{"a", "b", "new"};
        // The new number is the count of all values in the key, not of its items. Data0 and Other
        // make two, so the item goes to Data2; with Data1 missing, a load ends after "a" and does
        // not show it.
        QTest::newRow("other values count") << QStringList{"Data0=a", "Other=x"} << "Data2" << QStringList{"a"};
    }
    void appendDataToGroup()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, written);
        QFETCH(QStringList, loaded);
        writeKey(GroupsRoot + "G", before);
        QVERIFY(AppendDataToGroup({"G"}, QStringLiteral("new")));
        // Read by its value name, because the load cannot reveal an item that lies behind a gap.
        QCOMPARE(storedString(GroupsRoot + "G", written), QStringLiteral("new"));
        QCOMPARE(load({"G"}), loaded);
    }

    void appendToMissingGroupWritesNothing()
    {
        writeKey(GroupsRoot + "G", {});
        // Unlike SaveGroupData, appending does not create the group; it returns false. The next
        // line covers a missing subgroup of a group that exists.
        QVERIFY(!AppendDataToGroup({"Missing"}, QStringLiteral("x")));
        QVERIFY(!AppendDataToGroup({"G", "Missing"}, QStringLiteral("x")));
        QCOMPARE(keyNames(GroupsRoot), QStringList{"G"});
        QCOMPARE(keyNames(GroupsRoot + "G"), QStringList());
    }

    void deleteGroupKeyRemovesSubgroups()
    {
        for (const char *sub : {"A\\A1", "B\\B1\\B2", "C"})
            writeKey(GroupsRoot + "G\\" + QLatin1String(sub), {QStringLiteral("Data0=x")});
        // The name begins with the name of the deleted group. Removing subkeys by the bare prefix
        // "G", without the separator, would take this one too.
        writeKey(GroupsRoot + "Gone", {QStringLiteral("Data0=kept")});
        DeleteGroupKey({"G"});
        QCOMPARE(keyNames(GroupsRoot), QStringList{"Gone"});
        QCOMPARE(load({"Gone"}), QStringList{"kept"});
        // Deleting a subgroup that does not exist is silent and leaves its parent untouched.
        DeleteGroupKey({"Gone", "Missing"});
        QCOMPARE(load({"Gone"}), QStringList{"kept"});
    }

    void renameGroupKey_data()
    {
        QTest::addColumn<GroupPath>("node");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QStringList>("outline");
        QTest::newRow("group with subgroups") << GroupPath{"Top"} << "Renamed"
                                              << QStringList{"Other (0)", "Renamed (0)", "  S1", "  S2"};
        QTest::newRow("subgroup") << GroupPath{"Top", "S1"} << "S9"
                                  << QStringList{"Other (0)", "Top (0)", "  S2", "  S9"};
        // Names are compared without regard to case, so "other" is taken by the sibling "Other"
        // and the rename changes nothing.
        QTest::newRow("onto a sibling") << GroupPath{"Top"} << "other"
                                        << QStringList{"Other (0)", "Top (0)", "  S1", "  S2"};
        // By the same comparison the new name already exists, as the group itself, so the old
        // spelling stays.
        QTest::newRow("only the case") << GroupPath{"Top"} << "TOP"
                                       << QStringList{"Other (0)", "Top (0)", "  S1", "  S2"};
        // A group that has no key yet is passed over: nothing is created under the old or the new
        // name.
        QTest::newRow("never saved") << GroupPath{"New"} << "Newer"
                                     << QStringList{"Other (0)", "Top (0)", "  S1", "  S2"};
        QTest::newRow("subgroup of an unsaved group") << GroupPath{"New", "S1"} << "S9"
                                                      << QStringList{"Other (0)", "Top (0)", "  S1", "  S2"};
    }
    void renameGroupKey()
    {
        QFETCH(GroupPath, node);
        QFETCH(QString, newName);
        QFETCH(QStringList, outline);
        writeKey(GroupsRoot + "Top", {QStringLiteral("Data0=top")});
        writeKey(GroupsRoot + "Top\\S1", {QStringLiteral("Data0=one")});
        writeKey(GroupsRoot + "Top\\S2\\Deep", {QStringLiteral("Data0=deep")});
        writeKey(GroupsRoot + "Other", {QStringLiteral("Data0=other")});
        RenameGroupKey(node, newName);
        QCOMPARE(treeOutline(LoadGroupTree()), outline);
        // Works out from the expected outline where the data must be now. With "Renamed (0)" in it
        // the group is read as "Renamed", otherwise as "Top"; the subgroup S1 or S9 is chosen
        // likewise below.
        const QString top = outline.contains("Renamed (0)") ? QStringLiteral("Renamed") : QStringLiteral("Top");
        QCOMPARE(load({top}), QStringList{"top"});
        QCOMPARE(load({top, outline.contains("  S9") ? QStringLiteral("S9") : QStringLiteral("S1")}),
                 QStringList{"one"});
        // The outline does not show this third level, so the key is read directly to prove that it
        // moved along with its group.
        QCOMPARE(valueEntries(GroupsRoot + top + "\\S2\\Deep"), QStringList{"Data0=deep"});
        QCOMPARE(load({"Other"}), QStringList{"other"});
    }

};

// Runs the tests without a GUI application, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TstGroupStore)
#include "tst_group_store.moc"
