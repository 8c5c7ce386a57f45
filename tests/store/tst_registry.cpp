/*
 * Exercises TRegistry against a real store: how paths and names resolve, how values and subtrees
 * are kept, and how an accessor acts as a transaction. A test typically prepares keys with
 * makeKeys, works through an accessor in a scope of its own, and checks the stored result with a
 * fresh reader once that scope has ended. An accessor that wrote has to be committed or rolled
 * back, since its destructor otherwise drops the writes and reports a forgotten commit. TRawStore
 * reaches the same database through plain SQLite, to act as another process or to see rows that
 * the registry interface wouldn't show.
 */
#include <QTest>

#include <thread>

#include "raw_store.h"
#include "registry.h"
#include "store_database.h"
#include "store_fixture.h"
#include "store_test_case.h"

using namespace StoreFixture;

namespace {

// Global because the handler is a free function that gets nothing but the path, so it has no
// object to count in.
int g_forgotten = 0;
QString g_forgottenPath;

void countForgotten(const QString &currentPath)
{
    ++g_forgotten;
    // Holds the path of the latest report and isn't cleared between tests, so it means something
    // only when the count is above zero.
    g_forgottenPath = currentPath;
}

// Counts forgotten commits instead of failing the run, while it lives.
class TForgottenCommits {
public:
    // The previous handler is kept and put back by the destructor, so two of these objects must
    // end in the reverse order of their creation.
    TForgottenCommits() : m_previous(TRegistry::setForgottenCommitHandler(countForgotten)) { g_forgotten = 0; }
    ~TForgottenCommits() { TRegistry::setForgottenCommitHandler(m_previous); }
    int count() const { return g_forgotten; }
    QString path() const { return g_forgottenPath; }

private:
    TRegistry::ForgottenCommitHandler m_previous;
};

// Ends an accessor as a row of a table says: "commit", "rollback", "throw" (an error
// with the text `interruption` ends its scope) or anything else (left to its destructor).
void endAs(TRegistry &reg, const QString &how, const QString &interruption)
{
    // "forget" and "read" match no branch, so the accessor is still open when its scope ends. The
    // exception for "throw" has to leave the caller's scope, so that the accessor is destroyed
    // while the stack unwinds.
    if (how == "commit")
        reg.commit();
    else if (how == "rollback")
        reg.rollback();
    else if (how == "throw")
        throw ERegistryException(interruption);
}

} // namespace

class TstRegistry : public TStoreTestCase {
    Q_OBJECT

private slots:
    void openKeyResolvesPaths_data()
    {
        // A leading backslash starts at the root, other paths start at the current key. "current"
        // is the path expected afterwards, in the spelling the keys were created with and without
        // a leading separator.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("current");
        QTest::newRow("exact") << "\\Software\\Maker" << true << "Software\\Maker";
        QTest::newRow("other case") << "\\SOFTWARE\\maker" << true << "Software\\Maker";
        QTest::newRow("trailing separator") << "\\Software\\Maker\\" << true << "Software\\Maker";
        QTest::newRow("doubled separator") << "\\Software\\\\Maker" << true << "Software\\Maker";
        // The letters outside ASCII have to fold too: "ÄÖ" finds "äö", while "ß" is the same on
        // both sides.
        QTest::newRow("non-ASCII case folding") << "\\Software\\Maker\\STRAßE-ÄÖ" << true
                                                << "Software\\Maker\\straße-äö";
        QTest::newRow("relative to the current key") << "Sub" << true << "Software\\Maker\\Sub";
        // For the two missing rows the expected path is the key opened first, not the one asked
        // for.
        QTest::newRow("missing") << "\\Software\\Other" << false << "Software\\Maker";
        QTest::newRow("missing relative") << "Nope" << false << "Software\\Maker";
        QTest::newRow("root") << "\\" << true << "";
    }
    void openKeyResolvesPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, opens);
        QFETCH(QString, current);
        makeKeys({QStringLiteral("\\Software\\Maker\\Sub"), QStringLiteral("\\Software\\Maker\\straße-äö")});
        TRegistry reg;
        // Gives the relative rows their base and the failing rows a current key to keep.
        QVERIFY(reg.OpenKey(QStringLiteral("\\Software\\Maker"), false));
        QCOMPARE(reg.OpenKey(path, false), opens);
        // A failed open leaves the current key as it was.
        QCOMPARE(reg.currentPath(), current);
    }

    void createKeepsTheFirstSpelling()
    {
        // The second path finds both of its first two parts in another case and adds just "Child".
        // The third adds nothing, so one key remains on each level.
        makeKeys({QStringLiteral("\\Software\\MixedCase"), QStringLiteral("\\SOFTWARE\\MIXEDCASE\\Child"),
                  QStringLiteral("\\software\\mixedcase\\")});
        QCOMPARE(keyNames(QStringLiteral("\\")), QStringList{QStringLiteral("Software")});
        QCOMPARE(keyNames(QStringLiteral("\\software")), QStringList{QStringLiteral("MixedCase")});
        QCOMPARE(keyNames(QStringLiteral("\\Software\\MixedCase")), QStringList{QStringLiteral("Child")});
    }

    void openWithoutCreateMakesNothing()
    {
        {
            TRegistry reg;
            QVERIFY(!reg.OpenKey(QStringLiteral("\\A\\B"), false));
            // "A" is missing as well as "B", and neither may be created on the way to the failure.
            QVERIFY(!reg.hasCurrentKey());
        }
        QVERIFY(keyNames(QStringLiteral("\\")).isEmpty());
    }

    void namesEnumerateWithoutRegardToCase()
    {
        makeKeys({QStringLiteral("\\K\\sample"), QStringLiteral("\\K\\Bookmarks"), QStringLiteral("\\K\\programs"),
                  QStringLiteral("\\K\\Äpfel"), QStringLiteral("\\K\\apple")});
        // Plain code order would put "Bookmarks" before "apple". "Äpfel" comes after the ASCII
        // names, so the order isn't that of a language, which would place it near "apple".
        QCOMPARE(keyNames(QStringLiteral("\\K")),
                 (QStringList{"apple", "Bookmarks", "programs", "sample", "Äpfel"}));
        TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\K"), false));
        // Written out of order and in mixed case. Code order would give A, B2, b, c, but the names
        // are expected as A, b, B2, c.
        for (const char *name : {"b", "A", "c", "B2"})
            reg.WriteString(QLatin1String(name), QStringLiteral("x"));
        QStringList values;
        reg.GetValueNames(values);
        QCOMPARE(values, (QStringList{"A", "b", "B2", "c"}));
        reg.commit();
    }

    void valueNamesIgnoreCase()
    {
        TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\K"), true));
        reg.WriteString(QStringLiteral("Data0"), QStringLiteral("first"));
        // Replaces the data of the value written above and keeps its first spelling, so one name
        // is listed and it reads "Data0".
        reg.WriteString(QStringLiteral("DATA0"), QStringLiteral("second"));
        QStringList names;
        reg.GetValueNames(names);
        QCOMPARE(names, QStringList{QStringLiteral("Data0")});
        QCOMPARE(reg.ReadString(QStringLiteral("data0")), QStringLiteral("second"));
        QVERIFY(reg.DeleteValue(QStringLiteral("dAtA0")));
        QVERIFY(!reg.ValueExists(QStringLiteral("Data0")));
        // Deleting a value that is already gone returns false and doesn't throw.
        QVERIFY(!reg.DeleteValue(QStringLiteral("Data0")));
        reg.commit();
    }

    void stringsRoundTrip_data()
    {
        // Each text is written in one accessor and read back in another, so it has to survive the
        // commit.
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ASCII") << QStringLiteral("John Smith <john@example.org>");
        QTest::newRow("accents and CJK") << QStringLiteral("Spaß äöüß 天地玄黄 Привет");
        QTest::newRow("emoji") << QStringLiteral("😀 face");
        QTest::newRow("controls") << QStringLiteral("line\tone\nline\r\ntwo");
        QTest::newRow("quotes and backslash") << QStringLiteral("C:\\\"x\"\\");
        QTest::newRow("long") << QString(5000, QLatin1Char('z'));
        // A decoder that takes a leading U+FEFF for a byte order mark would drop it, and the text
        // would come back one character short.
        QTest::newRow("beginning with U+FEFF") << QChar(0xFEFF) + QStringLiteral("Name");
        QTest::newRow("U+FEFF twice, alone") << QString(2, QChar(0xFEFF));
        // This letter takes two bytes in UTF-8 and in UTF-16 alike, so half of MaxValueSize
        // repeats fill the limit exactly: 8388608 letters make 16777216 bytes.
        QTest::newRow("the longest the store takes")
            << QStringLiteral("\u00e9").repeated(TRegistry::MaxValueSize / 2);
    }
    void stringsRoundTrip()
    {
        QFETCH(QString, text);
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\K"), true));
            reg.WriteString(QStringLiteral("v"), text);
            // A second value in the same key shows that an odd or very long text leaves its
            // neighbour intact.
            reg.WriteString(QStringLiteral("after"), QStringLiteral("x"));
            reg.commit();
        }
        TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\K"), false));
        // ReadString gives an empty string for a missing value too, so the "empty" row needs this
        // check to prove that the value was stored.
        QVERIFY(reg.ValueExists(QStringLiteral("v")));
        QCOMPARE(reg.ReadString(QStringLiteral("v")), text);
        QCOMPARE(reg.ReadString(QStringLiteral("after")), QStringLiteral("x"));
    }

    void namesKeepTheirFirstCharacter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("U+FEFF alone") << QString(QChar(0xFEFF));
        QTest::newRow("U+FEFF, then text") << QChar(0xFEFF) + QStringLiteral("Bookmarks");
        QTest::newRow("U+FEFF twice") << QString(2, QChar(0xFEFF)) + QStringLiteral("x");
    }

    // A leading U+FEFF is a character of the name, not a byte order mark: dropped, the
    // key U+FEFF reads back as "" and names its parent.
    void namesKeepTheirFirstCharacter()
    {
        QFETCH(QString, name);
        {
            TRegistry reg;
            // The same text serves as key name, value name and data, so one pass covers the three
            // places where the character could be lost.
            QVERIFY(reg.OpenKey(QStringLiteral("\\P\\") + name, true));
            reg.WriteString(name, name);
            reg.commit();
        }
        TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\P"), false));
        QStringList names;
        reg.GetKeyNames(names);
        QCOMPARE(names, QStringList{name});
        // Opens the key by the name just enumerated, relative to "P". A name that came back empty
        // would leave the parent as the current key.
        QVERIFY(reg.OpenKey(names.first(), false));
        QCOMPARE(reg.currentPath(), QStringLiteral("P\\") + name);
        // The list is reused: it still holds the key name and has to be replaced, not appended to.
        reg.GetValueNames(names);
        QCOMPARE(names, QStringList{name});
        QCOMPARE(reg.getValues().front().name, name);
        QCOMPARE(reg.ReadString(names.first()), name);
        // If the leading character were dropped, the name U+FEFF alone would turn into the unnamed
        // value.
        QVERIFY(!reg.ValueExists(QString()));
    }

    void valueLongerThanTheStoreTakesIsRefused()
    {
        TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\K"), true));
        try {
            // One byte over the limit: 16777216 + 1 gives the 16777217 of the message.
            reg.writeValue(QStringLiteral("v"), RegType::Binary, QByteArray(TRegistry::MaxValueSize + 1, 'x'));
            QFAIL("the store took more than its limit");
        } catch (const ERegistryException &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Failed to set data for 'v': 16777217 bytes are more than the store takes (16777216)"));
        }
        // The refusal leaves no value behind and doesn't end the accessor, which still answers and
        // commits the key it created.
        QVERIFY(!reg.ValueExists(QStringLiteral("v")));
        reg.commit();
    }

    void readStringOfMissingValueIsEmpty()
    {
        TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\K"), true));
        // A missing value isn't an error for ReadString. A caller that has to tell it from an
        // empty one asks ValueExists.
        QCOMPARE(reg.ReadString(QStringLiteral("missing")), QString());
        QVERIFY(!reg.ValueExists(QStringLiteral("missing")));
        reg.commit();
    }

    void otherTypesAreHeldButNotReadAsStrings_data()
    {
        // The type and the bytes have to come back exactly as written.
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("dword") << RegType::DWord << QByteArray::fromHex("01000000");
        QTest::newRow("binary with NUL") << RegType::Binary << QByteArray::fromHex("00ff0010");
        // Seven bytes here and three in the next row can't be whole 16-bit units, so the store
        // mustn't check, pad or cut the data of these types.
        QTest::newRow("multi-string") << RegType::MultiString << QByteArray::fromHex("61006200000000");
        QTest::newRow("expandable") << RegType::ExpandString << QByteArray::fromHex("250000");
        QTest::newRow("empty none") << RegType::None << QByteArray();
    }
    void otherTypesAreHeldButNotReadAsStrings()
    {
        QFETCH(quint32, type);
        QFETCH(QByteArray, data);
        TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\K"), true));
        reg.writeValue(QStringLiteral("Data0"), type, data);
        // Looked up in another case than it was written in, as the string functions allow.
        const std::optional<RegValue> value = reg.readValue(QStringLiteral("data0"));
        QVERIFY(value);
        QCOMPARE(value->type, type);
        QCOMPARE(value->data, data);
        try {
            // ReadString refuses a value of another type and converts nothing, even for an
            // expandable string. The message names the value as the caller spelled it.
            reg.ReadString(QStringLiteral("Data0"));
            QFAIL("read a non-string as a string");
        } catch (const ERegistryException &e) {
            QCOMPARE(e.message(), QStringLiteral("Invalid data type for 'Data0'"));
        }
        reg.commit();
    }

    void writeWithoutCurrentKeyFails()
    {
        TRegistry reg;
        try {
            // No key has been opened, so there is nothing to write into. The accessor has made no
            // change either, so it may end without a commit.
            reg.WriteString(QStringLiteral("Data0"), QStringLiteral("x"));
            QFAIL("wrote without a key");
        } catch (const ERegistryException &e) {
            QCOMPARE(e.message(), QStringLiteral("Failed to set data for 'Data0'"));
        }
    }

    void keyInfoCountsChildrenAndValues()
    {
        makeKeys({QStringLiteral("\\K\\a"), QStringLiteral("\\K\\b\\deep")});
        TRegistry reg;
        RegKeyInfo info;
        // Without a current key the call reports false, here before the first open and below after
        // CloseKey.
        QVERIFY(!reg.GetKeyInfo(info));
        QVERIFY(reg.OpenKey(QStringLiteral("\\K"), false));
        // The value with the empty name counts like any other, which makes two together with "x".
        reg.WriteString(QString(), QStringLiteral("unnamed"));
        reg.WriteString(QStringLiteral("x"), QString());
        QVERIFY(reg.GetKeyInfo(info));
        // Direct children only: "a" and "b" count, "deep" below "b" doesn't.
        QCOMPARE(info.NumSubKeys, 2);
        QCOMPARE(info.NumValues, 2);
        reg.CloseKey();
        QVERIFY(!reg.GetKeyInfo(info));
        // A list filled earlier has to be emptied even when no key is open, or the caller would
        // take old names for current ones.
        QStringList names{QStringLiteral("stale")};
        reg.GetKeyNames(names);
        QVERIFY(names.isEmpty());
        // CloseKey gives up the current key but not the transaction, so the two values still need
        // their commit.
        reg.commit();
    }

    void deleteKeyRemovesTheWholeSubtree()
    {
        // "Topper" and "To" resemble "Top" by name alone. A deletion that compared the beginnings
        // of paths would take "Topper" along.
        makeKeys({QStringLiteral("\\G\\Top\\A\\A1\\A2"), QStringLiteral("\\G\\Top\\B\\B1"), QStringLiteral("\\G\\Top\\C"),
                  QStringLiteral("\\G\\Topper\\Keep"), QStringLiteral("\\G\\To")});
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\G\\Top\\A\\A1\\A2"), false));
            reg.WriteString(QStringLiteral("v"), QStringLiteral("deep"));
            QVERIFY(reg.OpenKey(QStringLiteral("\\G\\Topper\\Keep"), false));
            reg.WriteString(QStringLiteral("v"), QStringLiteral("kept"));
            // Makes a key inside the doomed subtree the current one, to see what becomes of it.
            QVERIFY(reg.OpenKey(QStringLiteral("\\G\\Top\\B"), false));
            QVERIFY(reg.DeleteKey(QStringLiteral("\\g\\top")));
            // The current key went with it.
            QVERIFY(!reg.hasCurrentKey());
            // The second deletion finds nothing and returns false.
            QVERIFY(!reg.DeleteKey(QStringLiteral("\\G\\Top")));
            reg.commit();
        }
        QCOMPARE(keyNames(QStringLiteral("\\G")), (QStringList{"To", "Topper"}));
        QCOMPARE(storedString(QStringLiteral("\\G\\Topper\\Keep"), QStringLiteral("v")), QStringLiteral("kept"));
        // Values left behind by deleted keys can't be reached through a path, so the rows are
        // counted directly. Just the "kept" value of "Topper" may remain; the "deep" one has to be
        // gone.
        TRawStore raw;
        sqlite3_stmt *s = nullptr;
        QCOMPARE(sqlite3_prepare_v2(raw.handle(), "SELECT count(*) FROM vals", -1, &s, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(s), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(s, 0), 1);
        sqlite3_finalize(s);
    }

    void moveKey_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("deleteOld");
        // "children" lists the keys expected below "P" afterwards. In the rows that can't be
        // carried out MoveKey leaves the tree as it was and doesn't throw.
        QTest::addColumn<QStringList>("children");
        QTest::newRow("rename") << "Old" << "New" << true << QStringList{"New", "Other"};
        QTest::newRow("copy") << "Old" << "New" << false << QStringList{"New", "Old", "Other"};
        // "Inner" doesn't exist yet and has to be created on the way to the target.
        QTest::newRow("into a new deeper path") << "Old" << "Other\\Inner\\New" << true << QStringList{"Other"};
        // "other" names the existing "Other", so nothing moves and the two keys aren't merged. The
        // next row is the same case with the key as its own target, so its spelling stays "Old".
        QTest::newRow("onto an existing key") << "Old" << "other" << true << QStringList{"Old", "Other"};
        QTest::newRow("only the case") << "Old" << "OLD" << true << QStringList{"Old", "Other"};
        QTest::newRow("missing source") << "Gone" << "New" << true << QStringList{"Old", "Other"};
        // The target lies inside the source, so a move would delete its own copy, and a copy could
        // keep meeting the keys it has just made.
        QTest::newRow("into its own subtree") << "Old" << "Old\\Sub\\New" << true << QStringList{"Old", "Other"};
        QTest::newRow("copy into its own subtree") << "Old" << "old\\X" << false << QStringList{"Old", "Other"};
    }
    void moveKey()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, deleteOld);
        QFETCH(QStringList, children);
        makeKeys({QStringLiteral("\\P\\Old\\Sub\\Deeper\\Deepest"), QStringLiteral("\\P\\Other")});
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\P\\Old"), false));
            // The source gets a value, an empty value and binary data three levels down, so a copy
            // that misses a level or a type shows up.
            reg.WriteString(QStringLiteral("Data0"), QStringLiteral("top"));
            reg.WriteString(QStringLiteral("Data1"), QString());
            QVERIFY(reg.OpenKey(QStringLiteral("Sub\\Deeper\\Deepest"), false));
            reg.writeValue(QStringLiteral("bin"), RegType::Binary, QByteArray::fromHex("0001"));
            reg.commit();
        }
        // Taken before the move and later compared with dumps of other keys. That works because
        // the dump gives paths relative to the key it starts from.
        const QStringList before = dumpTree(QStringLiteral("\\P\\Old"));
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\P"), false));
            reg.MoveKey(from, to, deleteOld);
            reg.commit();
        }
        QCOMPARE(keyNames(QStringLiteral("\\P")), children);
        // "Old" is still there after a copy or a refused move, and in both cases it has to be
        // unchanged.
        if (children.contains(QStringLiteral("Old")))
            QCOMPARE(dumpTree(QStringLiteral("\\P\\Old")), before);
        // Picks the rows in which something really moved. The plain target "other" has no
        // separator after it and is left out on purpose.
        if (children.contains(QStringLiteral("New")) || to.startsWith(QStringLiteral("Other\\")))
            QCOMPARE(dumpTree(QStringLiteral("\\P\\") + to), before);
    }

    void accessorIsOneTransaction()
    {
        // The error leaves the accessor's scope before a commit, so the key that OpenKey created
        // has to vanish along with both values.
        try {
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\K"), true));
            reg.WriteString(QStringLiteral("a"), QStringLiteral("1"));
            reg.WriteString(QStringLiteral("b"), QStringLiteral("2"));
            throw ERegistryException(QStringLiteral("interrupted"));
        } catch (const ERegistryException &) {
        }
        QVERIFY(keyNames(QStringLiteral("\\")).isEmpty());

        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\K"), true));
            reg.WriteString(QStringLiteral("a"), QStringLiteral("1"));
            // An explicit rollback has the same effect as the error above, with no exception
            // involved.
            reg.rollback();
        }
        QVERIFY(keyNames(QStringLiteral("\\")).isEmpty());

        {
            TRegistry outer;
            QVERIFY(outer.OpenKey(QStringLiteral("\\K"), true));
            outer.WriteString(QStringLiteral("kept"), QStringLiteral("1"));
            try {
                TRegistry inner;
                // The inner accessor finds the key although the outer one hasn't committed it yet,
                // since both work in one transaction.
                QVERIFY(inner.OpenKey(QStringLiteral("\\K"), false));
                inner.WriteString(QStringLiteral("dropped"), QStringLiteral("2"));
                throw ERegistryException(QStringLiteral("interrupted"));
            } catch (const ERegistryException &) {
            }
            // The inner failure has undone its own write alone, so the outer accessor can still
            // commit "kept".
            outer.commit();
        }
        QCOMPARE(storedString(QStringLiteral("\\K"), QStringLiteral("kept")), QStringLiteral("1"));
        QCOMPARE(storedString(QStringLiteral("\\K"), QStringLiteral("dropped")), QStringLiteral("<no value>"));
    }

    void commitEndsTheAccessor_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("kept");
        // The number of reports expected. An accessor destroyed by an exception isn't counted, nor
        // is one that wrote nothing; just the row that wrote and then reached its destructor
        // normally is.
        QTest::addColumn<int>("forgotten");
        QTest::newRow("committed") << "commit" << true << 0;
        QTest::newRow("rolled back") << "rollback" << false << 0;
        QTest::newRow("interrupted by an error") << "throw" << false << 0;
        QTest::newRow("destroyed uncommitted") << "forget" << false << 1;
        QTest::newRow("reader destroyed uncommitted") << "read" << false << 0;
    }
    void commitEndsTheAccessor()
    {
        QFETCH(QString, ending);
        QFETCH(bool, kept);
        QFETCH(int, forgotten);
        makeKeys({QStringLiteral("\\K")});
        // Created outside the try block, so the counting handler is still installed when the
        // accessor's destructor runs.
        const TForgottenCommits forgottenCommits;
        try {
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\K"), false));
            if (ending != "read")
                reg.WriteString(QStringLiteral("v"), QStringLiteral("new"));
            endAs(reg, ending, QStringLiteral("interrupted"));
        } catch (const ERegistryException &e) {
            QCOMPARE(e.message(), QStringLiteral("interrupted"));
        }
        // storedString returns a marker for a missing value, so a write that was dropped differs
        // from an empty string that was stored.
        QCOMPARE(storedString(QStringLiteral("\\K"), QStringLiteral("v")),
                 kept ? QStringLiteral("new") : QStringLiteral("<no value>"));
        QCOMPARE(forgottenCommits.count(), forgotten);
        // The report names the current key of the accessor, as currentPath spells it.
        if (forgotten)
            QCOMPARE(forgottenCommits.path(), QStringLiteral("K"));
    }

    void endedAccessorRefusesWork()
    {
        TRegistry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\K"), true));
        reg.commit();
        // Committing also gives up the current key. From here on both a write and a second commit
        // throw, and the key that was committed stays in the store.
        QVERIFY(!reg.hasCurrentKey());
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.WriteString(QStringLiteral("v"), QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.commit());
        QCOMPARE(keyNames(QStringLiteral("\\")), QStringList{QStringLiteral("K")});
    }

    void refusedCommitIsThrownByCommit()
    {
        makeKeys({QStringLiteral("\\K")});
        {
            // Makes commits fail while it lives. The inner scope ends it, so the later accessor
            // can commit again.
            const TRefusedCommits refused;
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\K"), false));
            reg.WriteString(QStringLiteral("v"), QStringLiteral("lost"));
            // A new key besides the new value, so the check afterwards covers both kinds of
            // change.
            reg.CreateKey(QStringLiteral("\\K\\New"));
            try {
                reg.commit();
                QFAIL("the commit went through");
            } catch (const ERegistryException &e) {
                // Only the beginning is compared, because the database's own reason follows the
                // path.
                QVERIFY2(e.message().startsWith(QStringLiteral("Failed to save changes to the store \"%1\": ").arg(StoreDatabase::defaultPath())),
                         qPrintable(e.message()));
            }
            // A failed commit ends the accessor just as a successful one does, so it can't be
            // tried again on the same object.
            QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.WriteString(QStringLiteral("v"), QStringLiteral("x")));
        }
        // The dump lists neither the value nor the "New" key, so nothing of the refused
        // transaction stayed.
        QCOMPARE(dumpTree(QStringLiteral("\\K")), QStringList());
        // The store takes the next commit.
        {
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\K"), false));
            reg.WriteString(QStringLiteral("v"), QStringLiteral("kept"));
            reg.commit();
        }
        QCOMPARE(storedString(QStringLiteral("\\K"), QStringLiteral("v")), QStringLiteral("kept"));
    }

    // An inner accessor is a savepoint: its Commit keeps its writes for the outer one,
    // which alone decides whether they reach the store.
    void nestedAccessors_data()
    {
        // "inner" and "outer" are endings for endAs. "stored" is the dump of the key afterwards,
        // sorted by name, so the inner value comes first.
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("forgotten");
        QTest::newRow("both commit") << "commit" << "commit" << QStringList{"inner=\"2\"", "outer=\"1\""} << 0;
        QTest::newRow("inner interrupted") << "throw" << "commit" << QStringList{"outer=\"1\""} << 0;
        QTest::newRow("inner rolled back") << "rollback" << "commit" << QStringList{"outer=\"1\""} << 0;
        // A forgotten inner commit costs the inner writes alone, and is reported once, while the
        // outer commit goes through.
        QTest::newRow("inner forgot its commit") << "forget" << "commit" << QStringList{"outer=\"1\""} << 1;
        QTest::newRow("outer interrupted after the inner commit") << "commit" << "throw" << QStringList() << 0;
        QTest::newRow("outer rolled back") << "commit" << "rollback" << QStringList() << 0;
    }
    void nestedAccessors()
    {
        QFETCH(QString, inner);
        QFETCH(QString, outer);
        QFETCH(QStringList, stored);
        QFETCH(int, forgotten);
        makeKeys({QStringLiteral("\\K")});
        const TForgottenCommits forgottenCommits;
        try {
            TRegistry outerReg;
            QVERIFY(outerReg.OpenKey(QStringLiteral("\\K"), false));
            outerReg.WriteString(QStringLiteral("outer"), QStringLiteral("1"));
            try {
                TRegistry innerReg;
                QVERIFY(innerReg.OpenKey(QStringLiteral("\\K"), false));
                innerReg.WriteString(QStringLiteral("inner"), QStringLiteral("2"));
                // The outer one can't end while the inner one is open.
                QVERIFY_THROWS_EXCEPTION(ERegistryException, outerReg.commit());
                endAs(innerReg, inner, QStringLiteral("inner interrupted"));
            } catch (const ERegistryException &e) {
                QCOMPARE(e.message(), QStringLiteral("inner interrupted"));
            }
            // Reached after the inner accessor is gone, whichever way it ended. An error thrown
            // here passes to the outer catch and takes even a committed inner write with it.
            endAs(outerReg, outer, QStringLiteral("outer interrupted"));
        } catch (const ERegistryException &e) {
            QCOMPARE(e.message(), QStringLiteral("outer interrupted"));
        }
        QCOMPARE(dumpTree(QStringLiteral("\\K")), stored);
        QCOMPARE(forgottenCommits.count(), forgotten);
    }

    void otherProcessesSeeOnlyCommittedWrites()
    {
        makeKeys({QStringLiteral("\\K")});
        // A connection of its own, so it sees the database as another process would.
        TRawStore other;
        auto countKeys = [&] {
            sqlite3_stmt *s = nullptr;
            sqlite3_prepare_v2(other.handle(), "SELECT count(*) FROM keys", -1, &s, nullptr);
            sqlite3_step(s);
            const int n = sqlite3_column_int(s, 0);
            // The statement has to be finalized after each count. Left open, it would hold its
            // read snapshot, and the later count could miss the commit.
            sqlite3_finalize(s);
            return n;
        };
        const int before = countKeys();
        {
            TRegistry reg;
            reg.CreateKey(QStringLiteral("\\K\\New"));
            // The new key exists inside the open transaction only, so the other connection still
            // counts the old number.
            QCOMPARE(countKeys(), before);
            reg.commit();
        }
        QCOMPARE(countKeys(), before + 1);
    }

    void writerWaitsForAnotherWriter()
    {
        makeKeys({QStringLiteral("\\K")});
        TRawStore other;
        // Takes SQLite's write lock at once, so the registry's first write meets a lock that is
        // already held.
        QVERIFY(other.exec("BEGIN IMMEDIATE"));
        // Written without the registry, so the folded name has to be supplied by hand. The row
        // with parent 1 shows up below the root in the final check.
        QVERIFY(other.exec("INSERT INTO keys(parent, name, fold) VALUES(1, 'Theirs', 'theirs')"));
        // Releases the lock after 300 ms from a second thread, while this one is blocked in the
        // registry. The accessor has to wait that long and not fail because the store is busy.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.exec("COMMIT");
        });
        {
            TRegistry reg;
            reg.CreateKey(QStringLiteral("\\Mine"));
            reg.commit();
        }
        // Joined before the check, as the thread uses the connection by reference and must be over
        // before that is destroyed.
        release.join();
        QCOMPARE(keyNames(QStringLiteral("\\")), (QStringList{"K", "Mine", "Theirs"}));
    }

    void readerDoesNotBlockWriter()
    {
        makeKeys({QStringLiteral("\\K")});
        TRawStore other;
        QVERIFY(other.exec("BEGIN"));
        // A plain BEGIN takes no lock in SQLite; this first SELECT starts the read transaction,
        // which stays open while the registry writes.
        QVERIFY(other.exec("SELECT count(*) FROM keys"));
        {
            TRegistry reg;
            reg.CreateKey(QStringLiteral("\\Written"));
            // Has to succeed with the reader still open, which is why the other connection ends
            // its transaction only afterwards.
            reg.commit();
        }
        QVERIFY(other.exec("COMMIT"));
        QCOMPARE(keyNames(QStringLiteral("\\")), (QStringList{"K", "Written"}));
    }

};

QTEST_GUILESS_MAIN(TstRegistry)
#include "tst_registry.moc"
