/*
 * Checks how the find index folds text, what it loads from the store, and how it notices that the
 * store has changed since. The tests save groups through GroupStore or write values directly, load
 * a FindIndex, and compare what the matches helper reports for a query. Whether an index is
 * current must be asked before a save, because the save itself makes it stale; updateGroup takes
 * that earlier answer.
 */
#include <QTest>

#include "find_index.h"
#include "group_store.h"
#include "raw_store.h"
#include "registry.h"
#include "store_fixture.h"
#include "store_test_case.h"

namespace {

// The texts of the entries a query matches, as "group\path: item" or "group\path" for
// a group's own name.
QStringList matches(const FindIndex &index, const QString &query)
{
    // Folded once, before the loop, since each entry is compared with the folded form.
    const QString folded = FindIndex::fold(query);
    QStringList found;
    for (const FindIndex::Entry &entry : index.entries()) {
        if (!index.matches(entry, folded))
            continue;
        const FindIndex::Group &group = index.groups()[size_t(entry.group)];
        const QString path = group.path.join(QLatin1Char('\\'));
        // An entry with a negative item stands for the group's name; otherwise item is the
        // position in the group's list. The text shown is the original one, not the folded.
        found << (entry.item < 0 ? path : path + QStringLiteral(": ") + group.items.at(entry.item));
    }
    return found;
}

} // namespace

class TstFindIndex : public TStoreTestCase {
    Q_OBJECT

private slots:
    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        // The umlaut loses its dots, but the sharp s is kept and not turned into ss.
        QTest::newRow("capitals") << "MüLLER Straße" << "muller straße";
        // U+00EB is one character, and e with U+0308 is two; both must end as a plain e, or a
        // search for one would miss the other.
        QTest::newRow("precomposed and combining accents alike") << QString::fromUtf8("Zo\u00eb Zoe\u0308") << "zoe zoe";
        // The breve of the Cyrillic short i counts as a mark too, so that letter becomes a plain i
        // of its script.
        QTest::newRow("marks over other scripts") << QString::fromUtf8("Ελλάδα Йошкар") << QString::fromUtf8("ελλαδα иошкар");
        QTest::newRow("compatibility forms") << QString::fromUtf8("\ufb01le \uff21") << "file a";
        QTest::newRow("CJK and emoji kept") << QString::fromUtf8("東京 😀") << QString::fromUtf8("東京 😀");
        QTest::newRow("controls and NUL kept") << QString(QStringLiteral("a\tB\r\n") + QChar(0)) << QString(QStringLiteral("a\tb\r\n") + QChar(0));
        // The same letter with the two marks in either order, once partly precomposed; nothing of
        // the order may remain.
        QTest::newRow("marks in any order") << QString::fromUtf8("A\u0316\u0301 \u00c1\u0316") << "a a";
        // Capital sigma and the final form at a word's end both become U+03C3, so the word matches
        // whichever way it is typed.
        QTest::newRow("final sigma and Greek breathings") << QString::fromUtf8("\u039f\u0394\u039f\u03a3 \u1f41\u03b4\u03cc\u03c2")
                                                         << QString::fromUtf8("\u03bf\u03b4\u03bf\u03c3 \u03bf\u03b4\u03bf\u03c3");
        // One syllable becomes three letters that aren't joined again, so the folded text can be
        // longer than the original.
        QTest::newRow("Hangul into its letters") << QString::fromUtf8("\ud55c") << QString::fromUtf8("\u1112\u1161\u11ab");
        // One character that becomes three, and one that becomes eighteen.
        QTest::newRow("long compatibility forms") << QString::fromUtf8("\ufb03 \ufdfa")
                                                  << QString::fromUtf8("ffi \u0635\u0644\u0649 \u0627\u0644\u0644\u0647 \u0639\u0644\u064a\u0647 \u0648\u0633\u0644\u0645");
        QTest::newRow("empty") << "" << "";
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(FindIndex::fold(text), folded);
    }

    void loadsEveryGroupAndSubgroup()
    {
        GroupStore::SaveGroupData({"People"}, {"Jürgen Müller", "Ann"});
        GroupStore::SaveGroupData({"People", "Müllers"}, {"Street 1"});
        GroupStore::SaveGroupData({"Work"}, {"mueller@example.org", "MULLER GmbH"});
        FindIndex index;
        index.load();
        // Items, a subgroup's name and capitals are found alike. The address with mueller is not,
        // because ü folds to u and not to ue.
        QCOMPARE(matches(index, "muller"),
                 (QStringList{"People: Jürgen Müller", "People\\Müllers", "Work: MULLER GmbH"}));
        QCOMPARE(matches(index, "street"), QStringList{"People\\Müllers: Street 1"});
        QCOMPARE(matches(index, "nothing like it"), QStringList());
        // An empty query matches nothing, although an empty text is contained in any other.
        QCOMPARE(matches(index, ""), QStringList());
    }

    // The index only reads: no first-run sample, nothing else written.
    void loadWritesNothing()
    {
        FindIndex index;
        index.load();
        QVERIFY(index.groups().empty());
        TRegistry reg;
        QVERIFY(!reg.KeyExists(GroupStore::GroupsRoot));
        reg.commit();
    }

    // A value of another type ends a group's data, as the list ends it.
    void itemsEndWhereTheListEnds()
    {
        // An entry with an equals sign is written as text, one ending in # as a value of another
        // type. Data2 is readable but comes after the break, so it must not appear.
        StoreFixture::writeKey(GroupStore::GroupsRoot + "Mixed", {"Data0=first", "Data1#", "Data2=third"});
        FindIndex index;
        index.load();
        QCOMPARE(index.groups().size(), size_t(1));
        // The list shows an empty item in place of the value it could not read.
        QCOMPARE(index.groups()[0].items, (QStringList{"first", ""}));
    }

    void notCurrentAfterAnyWrite_data()
    {
        QTest::addColumn<bool>("otherProcess");
        QTest::newRow("this process") << false;
        QTest::newRow("another process") << true;
    }
    void notCurrentAfterAnyWrite()
    {
        QFETCH(bool, otherProcess);
        GroupStore::SaveGroupData({"G"}, {"old"});
        FindIndex index;
        // An index that was never loaded has nothing to be current with.
        QVERIFY(!index.isCurrent());
        index.load();
        QVERIFY(index.isCurrent());
        // Reads don't count.
        QStringList items;
        GroupStore::LoadGroupData({"G"}, items);
        QVERIFY(index.isCurrent());
        if (otherProcess) {
            TRawStore raw;
            // Changes the value behind GroupStore's back, as another program would. The statement
            // names no group, so it relies on G being the one with items.
            QVERIFY(raw.exec("UPDATE vals SET data = CAST('new' AS BLOB) WHERE name = 'Data0'"));
        } else {
            GroupStore::SaveGroupData({"G"}, {"new"});
        }
        QVERIFY(!index.isCurrent());
        index.load();
        QVERIFY(index.isCurrent());
        QCOMPARE(matches(index, "new"), QStringList{"G: new"});
    }

    // Read in steps, the index holds what one Load reads; a write between the steps
    // leaves it stale, to be read again.
    void loadsInSteps_data()
    {
        QTest::addColumn<bool>("writeBetween");
        QTest::newRow("store unchanged") << false;
        QTest::newRow("a write between the steps") << true;
    }
    void loadsInSteps()
    {
        QFETCH(bool, writeBetween);
        GroupStore::SaveGroupData({"A"}, {"Äpfel"});
        GroupStore::SaveGroupData({"A", "Sub"}, {"apple"});
        GroupStore::SaveGroupData({"B"}, {"APPLE pie"});
        FindIndex whole;
        whole.load();
        FindIndex stepped;
        stepped.beginLoad();
        int steps = 0;
        // loadSome returns true when the reading is finished, so steps counts the calls that left
        // something to do.
        for (; !stepped.loadSome(0); ++steps) {
            QVERIFY(stepped.isLoading());
            QVERIFY(!stepped.isCurrent());
            // Ends the test if loadSome never reports that it is finished.
            QVERIFY(steps < 10);
            if (writeBetween && steps == 0)
                GroupStore::SaveGroupData({"C"}, {"late"});
        }
        // There are three groups, A, its subgroup and B: two calls return false and the third
        // finishes. The group C saved after the first call adds no step.
        QCOMPARE(steps, 2); // one group a step with no time to spare
        QVERIFY(!stepped.isLoading());
        QCOMPARE(stepped.isCurrent(), !writeBetween);
        QCOMPARE(matches(stepped, "apfel"), matches(whole, "apfel"));
        QCOMPARE(matches(stepped, "apple"), (QStringList{"A\\Sub: apple", "B: APPLE pie"}));
    }

    // Read again, a group whose data stayed as they were shares them with the reading
    // before, which a search may still hold: a second reading costs no second copy.
    void unchangedGroupsShareTheirTexts()
    {
        GroupStore::SaveGroupData({"A same"}, {"Jürgen", "Zoë"});
        GroupStore::SaveGroupData({"B changed"}, {"old"});
        FindIndex index;
        index.load();
        // Stands for a search that still holds the first reading while the index reads again.
        const FindIndex held = index;
        GroupStore::SaveGroupData({"B changed"}, {"new"});
        index.load();
        QCOMPARE(index.groups()[0].path, GroupPath{"A same"});
        // Equal texts wouldn't be enough here: isSharedWith is true only when both lists use the
        // same memory.
        QVERIFY(index.groups()[0].items.isSharedWith(held.groups()[0].items));
        QVERIFY(index.groups()[0].foldedItems.isSharedWith(held.groups()[0].foldedItems));
        QCOMPARE(index.groups()[1].items, QStringList{"new"});
        // The second reading must not reach into the copy that is held.
        QCOMPARE(held.groups()[1].items, QStringList{"old"});
    }

    void updateGroupKeepsTheIndexCurrent()
    {
        GroupStore::SaveGroupData({"A"}, {"one"});
        GroupStore::SaveGroupData({"B"}, {"two"});
        FindIndex index;
        index.load();
        // Taken before the save. Asked afterwards, it would be false because of our own write, and
        // the index could never be kept up to date this way.
        bool current = index.isCurrent();
        GroupStore::SaveGroupData({"A"}, {"uno", "eins"});
        index.updateGroup({"A"}, {"uno", "eins"}, current);
        QVERIFY(index.isCurrent());
        // Both new texts contain an n. So did the old one, so it would show up here if it had
        // stayed in the index.
        QCOMPARE(matches(index, "n"), (QStringList{"A: uno", "A: eins"}));

        // Another writer came first: the index must read everything again.
        {
            TRawStore raw;
            QVERIFY(raw.exec("DELETE FROM vals"));
        }
        // False now, as the values were deleted after the last update; updateGroup must not hide
        // that by marking the index current.
        current = index.isCurrent();
        GroupStore::SaveGroupData({"A"}, {"x"});
        index.updateGroup({"A"}, {"x"}, current);
        QVERIFY(!index.isCurrent());

        // So must a group it has never seen.
        index.load();
        // True after the load above, so what makes the index stale here is the unknown group
        // alone.
        current = index.isCurrent();
        GroupStore::SaveGroupData({"New"}, {"y"});
        index.updateGroup({"New"}, {"y"}, current);
        QVERIFY(!index.isCurrent());
    }
};

QTEST_GUILESS_MAIN(TstFindIndex)
#include "tst_find_index.moc"
