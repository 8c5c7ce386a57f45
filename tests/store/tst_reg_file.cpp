/*
 * Checks that RegFile turns .reg text into stored keys and values and back again, using TRegistry
 * and the fixture helpers to fill the store and dumpTree() to read it as a list of lines. The
 * import tests compare that dump with a written-out list, or with the dump taken before a failing
 * import, which must leave the store as it was. The export tests compare the produced bytes with
 * exact text. The round-trip tests join both directions: they export, call freshStore(), import,
 * and expect the first dump again, so they rely on freshStore() leaving nothing behind.
 */
#include <QTest>

#include <memory>

#include "raw_store.h"
#include "reg_file.h"
#include "reg_file_samples.h"
#include "registry.h"
#include "store_fixture.h"
#include "store_test_case.h"

using namespace StoreFixture;
using namespace RegFileSamples;


// Qt Test finds the private slots through the meta-object and runs each one as a test. A slot
// named like another plus "_data" isn't a test itself: it fills the table, and its partner then
// runs once per row, reading the columns with QFETCH by the names given to addColumn.
class TstRegFile : public TStoreTestCase {
    Q_OBJECT

private slots:
    // "before" is a file imported first to set up the store, "file" is the one under test, and
    // "expected" is the complete dump. In the dump a key is "[path]", a string value is
    // "path|name=" with quoted text, and other types show a decimal type number and the raw bytes
    // in hex.
    void importShapes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");

        // The dump lists values by name, not in file order: Count comes after Blob although the
        // file has it first. A dword is stored low byte first, so 0000002a becomes 2a000000.
        // Continued lines may start with spaces or a tab, and "hex:" with nothing after it is an
        // empty value, not an error.
        QTest::newRow("utf-8 5.00 with string, @, dword, hex continuation")
            << QByteArray()
            << reg5(QStringLiteral("[HKEY_CURRENT_USER\\Software\\App]\n"
                                   "@=\"default\"\n"
                                   "\"Name\"=\"Some \\\"quoted\\\" C:\\\\path\"\n"
                                   "\"Count\"=dword:0000002a\n"
                                   "\"Blob\"=hex:01,02,03,\\\n"
                                   "  04,05,\\\n"
                                   "\t  06\n"
                                   "\"Empty\"=hex:\n"
                                   "\n"))
            << QStringList{QStringLiteral("[Software]"), QStringLiteral("[Software\\App]"),
                           QStringLiteral("Software\\App|@=\"default\""),
                           QStringLiteral("Software\\App|Blob=3:010203040506"),
                           QStringLiteral("Software\\App|Count=4:2a000000"),
                           QStringLiteral("Software\\App|Empty=3:"),
                           QStringLiteral("Software\\App|Name=\"Some \"quoted\" C:\\path\"")};

        // The emoji lies outside the 16-bit range, so it takes a surrogate pair here. hex(1) is a
        // string given as UTF-16 bytes: 61,00,0a,00,62,00,00,00 gives "a", a line feed and "b",
        // and the closing NUL doesn't become part of the text.
        QTest::newRow("utf-16le with bom, as Windows writes")
            << QByteArray()
            << utf16File(Header
                         + crlf(QStringLiteral("[HKEY_CURRENT_USER\\Ärger]\n\"Grüße\"=\"€ 日本 \U0001F600\"\n"
                                               "\"text\"=hex(1):61,00,0a,00,62,00,00,00\n\n")))
            << QStringList{QStringLiteral("[Ärger]"), QStringLiteral("Ärger|Grüße=\"€ 日本 \U0001F600\""),
                           QStringLiteral("Ärger|text=\"a\nb\"")};

        // The three leading bytes are the UTF-8 byte order mark, which must be dropped before the
        // header is compared. Line ends of LF alone count as well as CR LF.
        QTest::newRow("utf-8 with bom and lf line ends")
            << QByteArray()
            << QByteArray("\xEF\xBB\xBFWindows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n"
                          "\"v\"=\"caf\xC3\xA9\"\n")
            << QStringList{QStringLiteral("[K]"), QStringLiteral("K|v=\"café\"")};

        // In the REGEDIT4 format text is one byte per character, and that also holds inside
        // hex(1), hex(2) and hex(7). The import has to widen those to UTF-16: 80,00,61,00,00 is
        // "€", NUL, "a", NUL, NUL and is stored as ten bytes. In Windows-1252 byte 80 is the euro
        // sign, and 93 and 94 are the curly quotes.
        QTest::newRow("regedit4 in windows-1252")
            << QByteArray()
            << QByteArray("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Caf\xE9]\r\n"
                          "\"Price\"=\"5 \x80 \x93ok\x94\"\r\n"
                          "\"Str\"=hex(1):e9,80,00\r\n"
                          "\"Path\"=hex(2):25,e9,25,00\r\n"
                          "\"List\"=hex(7):80,00,61,00,00\r\n")
            << QStringList{QStringLiteral("[Café]"),
                           QStringLiteral("Café|List=7:%1").arg(QString::fromLatin1(
                               utf16Bytes(QStringLiteral("€") + QChar(0) + QStringLiteral("a") + QChar(0) + QChar(0))
                                   .toHex())),
                           QStringLiteral("Café|Path=2:%1").arg(QString::fromLatin1(
                               utf16Bytes(QStringLiteral("%é%") + QChar(0)).toHex())),
                           QStringLiteral("Café|Price=\"5 € “ok”\""), QStringLiteral("Café|Str=\"é€\"")};

        // Under the 5.00 header the bytes of these types are stored exactly as listed. The type in
        // brackets is hexadecimal, so hex(b) shows up as type 11. A dword may have fewer than
        // eight digits, and its keyword may be in capitals.
        QTest::newRow("5.00 hex(2), hex(7), hex(b) stay raw")
            << QByteArray()
            << reg5(QStringLiteral("[HKEY_CURRENT_USER\\T]\n"
                                   "\"e\"=hex(2):25,00,41,00,25,00,00,00\n"
                                   "\"m\"=hex(7):61,00,00,00,00,00\n"
                                   "\"q\"=hex(b):01,02,03,04,05,06,07,08\n"
                                   "\"z\"=hex(0):\n"
                                   "\"d\"=dword:1\n"
                                   "\"big\"=DWORD:FFFFFFFF\n"))
            << QStringList{QStringLiteral("[T]"), QStringLiteral("T|big=4:ffffffff"), QStringLiteral("T|d=4:01000000"),
                           QStringLiteral("T|e=2:2500410025000000"),
                           QStringLiteral("T|m=7:610000000000"), QStringLiteral("T|q=11:0102030405060708"),
                           QStringLiteral("T|z=0:")};

        // Doubled and trailing backslashes add no levels, so the first path is A\B. The second
        // path differs from it only in case and must land in the same key, adding just C below it.
        // A value of the root key is dumped without any path in front.
        QTest::newRow("hkcu spelling, hive case, comments, trailing spaces, empty segments")
            << QByteArray()
            << reg5(QStringLiteral("; exported by hand\n"
                                   "[hkcu\\A\\\\B\\]   \n"
                                   "  ; indented comment\n"
                                   "\"v\" = \"1\"\n"
                                   "[Hkey_Current_User\\a\\b\\C]\n"
                                   "[HKCU]\n"
                                   "@=\"at root\"\n"))
            << QStringList{QStringLiteral("@=\"at root\""), QStringLiteral("[A]"), QStringLiteral("[A\\B]"),
                           QStringLiteral("A\\B|v=\"1\""), QStringLiteral("[A\\B\\C]")};

        // "A"=- removes "a", as names match without case. Deleting a value or key that doesn't
        // exist is no error and creates nothing. Removing "gone" takes its child along, and the
        // value lines after it are dropped until the next key line, so "skipped" must not bring
        // the key back.
        QTest::newRow("deleting values and keys; values of a deleted key are skipped")
            << reg5(QStringLiteral("[HKCU\\Keep]\n\"a\"=\"1\"\n\"b\"=\"2\"\n"
                                   "[HKCU\\Gone\\Child]\n\"c\"=\"3\"\n"))
            << reg5(QStringLiteral("[HKCU\\Keep]\n\"A\"=-\n\"missing\"=-\n"
                                   "[-HKEY_CURRENT_USER\\gone]\n\"skipped\"=\"x\"\n"
                                   "[-HKCU\\Never\\Was]\n"
                                   "[HKCU\\Keep]\n\"b\"=\"changed\"\n"))
            << QStringList{QStringLiteral("[Keep]"), QStringLiteral("Keep|b=\"changed\"")};

        // The spelling stored first wins for both keys and value names. The new data still
        // replaces the old completely, including its type: the string "old" becomes a dword.
        QTest::newRow("existing key keeps its case; value names merge without case")
            << reg5(QStringLiteral("[HKCU\\Soft]\n\"Value\"=\"old\"\n"))
            << reg5(QStringLiteral("[HKCU\\SOFT\\x]\n[HKCU\\soft]\n\"VALUE\"=dword:00000002\n"))
            << QStringList{QStringLiteral("[Soft]"), QStringLiteral("Soft|Value=4:02000000"),
                           QStringLiteral("[Soft\\x]")};
    }

    void importShapes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        // An empty array means that the row needs no set-up. It can't simply be imported, because
        // a file without a header line is refused.
        if (!before.isEmpty())
            RegFile::importReg(before);
        RegFile::importReg(file);
        QCOMPARE(dumpTree(), expected);
    }

    // "line" counts from 1 and is where the error must be reported; "reason" is only a fragment
    // that the error text has to contain.
    void hostileInput_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");

        // Each file writes something valid first: none of it may reach the store.
        const QString good = QStringLiteral("[HKCU\\Written]\n\"ok\"=\"1\"\n[-HKCU\\Seed]\n");
        const auto bad = [&good](const QString &tail) { return reg5(good + tail); };

        QTest::newRow("bad hex byte on the last line") << bad(QStringLiteral("\"b\"=hex:01,zz\n")) << 6
                                                       << QStringLiteral("bad hex byte \"zz\"");
        QTest::newRow("bad hex byte in a continuation")
            << bad(QStringLiteral("[HKCU\\X]\n\"b\"=hex:01,\\\n  02,\\\n  0g\n")) << 9
            << QStringLiteral("bad hex byte \"0g\"");
        QTest::newRow("three-digit hex byte") << bad(QStringLiteral("[HKCU\\X]\n\"b\"=hex:100\n")) << 7
                                              << QStringLiteral("bad hex byte \"100\"");
        QTest::newRow("missing header") << QByteArray("[HKEY_CURRENT_USER\\A]\r\n\"a\"=\"b\"\r\n") << 1
                                        << QStringLiteral("missing header line");
        QTest::newRow("empty file") << QByteArray() << 1 << QStringLiteral("missing header line");
        QTest::newRow("wrong version") << QByteArray("Windows Registry Editor Version 6.00\r\n") << 1
                                       << QStringLiteral("missing header line");
        QTest::newRow("value before any key") << reg5(QStringLiteral("\"a\"=\"b\"\n")) << 3
                                              << QStringLiteral("value before any key");
        QTest::newRow("unknown hive") << bad(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software]\n")) << 6
                                      << QStringLiteral("unknown hive \"HKEY_LOCAL_MACHINE\"");
        QTest::newRow("hive prefix only") << bad(QStringLiteral("[HKCUX\\Software]\n")) << 6
                                          << QStringLiteral("unknown hive \"HKCUX\"");
        QTest::newRow("unterminated string at end of file") << bad(QStringLiteral("\"s\"=\"no end")) << 6
                                                            << QStringLiteral("unterminated string");
        // The name runs up to the next quote, so it is read as "s=" and is followed by x where the
        // equals sign has to be.
        QTest::newRow("unterminated name") << bad(QStringLiteral("\"s=\"x\n")) << 6
                                           << QStringLiteral("missing \"=\"");
        // The line reported is the last one that exists, the one ending in the backslash, not the
        // line after it.
        QTest::newRow("continuation at end of file") << bad(QStringLiteral("\"b\"=hex:01,02,\\\n")) << 6
                                                     << QStringLiteral("past the end of the file");
        QTest::newRow("bad escape in string") << bad(QStringLiteral("\"s\"=\"a\\nb\"\n")) << 6
                                              << QStringLiteral("bad escape \"\\n\" in string");
        QTest::newRow("bad escape in name") << bad(QStringLiteral("\"s\\t\"=\"ab\"\n")) << 6
                                            << QStringLiteral("bad escape \"\\t\" in value name");
        QTest::newRow("text after the string") << bad(QStringLiteral("\"s\"=\"a\"b\"\n")) << 6
                                               << QStringLiteral("text after the closing quote");
        QTest::newRow("bad dword digits") << bad(QStringLiteral("\"d\"=dword:xyz\n")) << 6
                                          << QStringLiteral("bad dword value \"xyz\"");
        QTest::newRow("dword too long") << bad(QStringLiteral("\"d\"=dword:123456789\n")) << 6
                                        << QStringLiteral("bad dword value \"123456789\"");
        QTest::newRow("unknown value type") << bad(QStringLiteral("\"d\"=str:abc\n")) << 6
                                            << QStringLiteral("unknown value type");
        QTest::newRow("bad hex type") << bad(QStringLiteral("\"d\"=hex(zz):00\n")) << 6
                                      << QStringLiteral("bad value type");
        QTest::newRow("key without closing bracket") << bad(QStringLiteral("[HKCU\\Open\n")) << 6
                                                     << QStringLiteral("without closing \"]\"");
        QTest::newRow("text after the key") << bad(QStringLiteral("[HKCU\\K] junk\n")) << 6
                                            << QStringLiteral("text after the closing \"]\"");
        QTest::newRow("deleting the root") << bad(QStringLiteral("[-HKEY_CURRENT_USER]\n")) << 6
                                           << QStringLiteral("can't be deleted");
        QTest::newRow("stray text") << bad(QStringLiteral("garbage here\n")) << 6
                                    << QStringLiteral("unexpected text \"garbage here\"");
        // Three bytes can't be whole UTF-16 characters. The REGEDIT4 row above has a hex(1) of
        // three bytes too, but there each byte is a character, so the check must depend on the
        // header.
        QTest::newRow("hex(1) with odd byte count") << bad(QStringLiteral("\"s\"=hex(1):61,00,62\n")) << 6
                                                    << QStringLiteral("odd number of bytes");
        // With MaxKeyDepth + 1 segments below the hive this is the shortest path that must be
        // refused. The number in the expected text is fixed, so changing the constant means
        // changing this row too.
        QTest::newRow("key deeper than the limit")
            << bad(QStringLiteral("[HKCU") + QStringLiteral("\\k").repeated(RegFile::MaxKeyDepth + 1)
                   + QStringLiteral("]\n"))
            << 6 << QStringLiteral("deeper than 512 levels");

        // The length of 11 is given because the array would otherwise end at the NUL. The bytes
        // are added after reg5() has built its part, as are those of the two invalid UTF-8 rows
        // below.
        QTest::newRow("NUL byte in the text")
            << QByteArray(reg5(good) + QByteArray("\"s\"=\"a\0b\"\r\n", 11)) << 6 << QStringLiteral("NUL character");
        // C3 opens a two-byte character and needs a byte from 80 to BF next, but 28 is a plain
        // bracket.
        QTest::newRow("invalid utf-8") << QByteArray(reg5(good) + "\"s\"=\"\xC3\x28\"\r\n") << 6
                                       << QStringLiteral("invalid UTF-8");
        // C0 AF would spell "/" in two bytes where one is enough, a form that UTF-8 forbids.
        QTest::newRow("overlong utf-8") << QByteArray(reg5(good) + "\"s\"=\"\xC0\xAF\"\r\n") << 6
                                        << QStringLiteral("invalid UTF-8");
        // Dropping one byte leaves half of the closing quote, so the byte count after the mark is
        // odd.
        QTest::newRow("utf-16 cut in the middle of a character")
            << utf16File(Header + crlf(good) + QStringLiteral("\"s\"=\"x\"")).chopped(1) << 6
            << QStringLiteral("middle of a UTF-16 character");
        // D800 is the first half of a surrogate pair, and the quote after it can't be the second
        // half.
        QTest::newRow("utf-16 with an unpaired surrogate")
            << utf16File(Header + crlf(good) + QStringLiteral("\"s\"=\"") + QChar(0xD800) + QStringLiteral("\"\r\n"))
            << 6 << QStringLiteral("invalid UTF-16");
        QTest::newRow("utf-16 without bom")
            << utf16File(Header + crlf(good)).mid(2) << 1 << QStringLiteral("NUL character");

        // One byte more than the store takes, on one line and in continuations.
        QTest::newRow("text longer than the store takes")
            << QByteArray(reg5(good) + "\"s\"=\"" + QByteArray(TRegistry::MaxValueSize + 1, 'x') + "\"\r\n") << 6
            << QStringLiteral("longer than the store's limit of 16777216 bytes");
        QByteArray longHex = reg5(good) + "\"b\"=hex:00,\\\r\n";
        const QByteArray hexLine = QByteArray("  ") + QByteArray("00,").repeated(32) + "\\\r\n";
        longHex += hexLine.repeated(TRegistry::MaxValueSize / 32);
        longHex += "  00\r\n";
        QTest::newRow("binary longer than the store takes")
            << longHex << 6 << QStringLiteral("longer than the store's limit of 16777216 bytes");
        // A carriage return without a line feed doesn't end the line. It stays part of the name
        // and must be refused there, with the line count unchanged.
        QTest::newRow("lone CR in a key name") << bad(QStringLiteral("[HKCU\\A\rB]\n")) << 6
                                               << QStringLiteral("key name with a carriage return");
        QTest::newRow("lone CR in a value name") << bad(QStringLiteral("\"a\rb\"=\"x\"\n")) << 6
                                                 << QStringLiteral("value name with a carriage return");
        QTest::newRow("lone CR in a key name, utf-16")
            << utf16File(Header + crlf(good) + QStringLiteral("[HKCU\\Deleted\r]\r\n")) << 6
            << QStringLiteral("key name with a carriage return");
    }

    void hostileInput()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, reason);
        writeSeed();
        const QStringList before = dumpTree();
        // Makes sure that Seed was there to begin with. If it weren't, the deletion in the valid
        // part of the files would change nothing, and the final comparison couldn't notice it.
        QVERIFY(before.contains(QStringLiteral("[Seed]")));
        try {
            RegFile::importReg(file);
            QFAIL("the import succeeded");
        } catch (const RegFileError &e) {
            QCOMPARE(e.line(), line);
            QVERIFY2(e.message().startsWith(QStringLiteral("line %1: ").arg(line)), qPrintable(e.message()));
            QVERIFY2(e.reason().contains(reason), qPrintable(e.message()));
            // Messages quote pieces of the input, so their length has to stay bounded and on a
            // single line, even in the rows whose value is over 16 MB.
            QVERIFY2(e.message().size() < 200 && !e.message().contains(QLatin1Char('\n')), qPrintable(e.message()));
        }
        QCOMPARE(dumpTree(), before);
    }

    // The file is valid, so the failure has to come from saving. It must arrive as an
    // ERegistryException naming the store; a RegFileError with a line number would blame the file.
    // Neither the new key nor the deletion of Seed may remain.
    void refusedCommitFailsTheImport()
    {
        writeSeed();
        const QStringList before = dumpTree();
        const TRefusedCommits refused;
        try {
            RegFile::importReg(reg5(QStringLiteral("[HKCU\\New]\n\"v\"=\"1\"\n[-HKCU\\Seed]\n")));
            QFAIL("the import went through");
        } catch (const RegFileError &e) {
            QFAIL(qPrintable(e.message()));
        } catch (const ERegistryException &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Failed to save changes to the store \"%1\": ").arg(StoreDatabase::defaultPath())),
                     qPrintable(e.message()));
        }
        QCOMPARE(dumpTree(), before);
    }

    void exportFormat()
    {
        {
            // The inner block destroys reg after its commit, so the exports below don't run beside
            // a TRegistry that is still open.
            TRegistry reg;
            reg.OpenKey(QStringLiteral("\\Software\\App\\sub"), true);
            // 51 bytes, enough for three lines. The first line has 10 characters before the data,
            // so 23 bytes of 3 characters and the backslash come to exactly 80. A continuation has
            // 2 spaces and 25 bytes, 78 characters in all; one more byte would make 81. That
            // leaves 3 bytes for the last line.
            reg.writeValue(QStringLiteral("bin"), RegType::Binary, QByteArray::fromHex(QByteArray("00").repeated(23) + "01"
                                                                                        + QByteArray("02").repeated(25)
                                                                                        + "0304"));
            reg.OpenKey(QStringLiteral("\\Software\\App"), true);
            reg.WriteString(QStringLiteral("b\"q\\"), QStringLiteral("C:\\dir \"x\""));
            reg.WriteString(QString(), QStringLiteral("unnamed"));
            // A quoted string can't hold a line break, so this text has to come out as hex(1) with
            // its UTF-16 bytes and a closing NUL.
            reg.WriteString(QStringLiteral("lf"), QStringLiteral("a\nb"));
            // Stored low byte first, so the export must turn it round to 8000002a. The explicit
            // length keeps the zero bytes.
            reg.writeValue(QStringLiteral("Dw"), RegType::DWord, QByteArray("\x2a\x00\x00\x80", 4));
            // Two bytes are short for this type. They must be written as they are, without padding
            // to eight.
            reg.writeValue(QStringLiteral("q"), RegType::QWord, QByteArray("\x01\x02", 2));
            reg.writeValue(QStringLiteral("e"), RegType::ExpandString, QByteArray("%\0\0\0", 4));
            reg.OpenKey(QStringLiteral("\\Software\\App\\Alpha"), true);
            // This name begins with "app" but is a sibling, not a child. An export of Software\App
            // that compared bare prefixes without case would wrongly include it.
            reg.OpenKey(QStringLiteral("\\Software\\app2"), true);
            reg.commit();
        }
        // Keys and values come out sorted without regard to case, whatever order they were written
        // in: Alpha before sub, "Dw" between "b" and "e", and the unnamed value first. CR LF ends
        // every line and a blank line closes every key, even an empty one.
        const QString expected = crlf(QStringLiteral(
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\App]\n"
            "@=\"unnamed\"\n"
            "\"b\\\"q\\\\\"=\"C:\\\\dir \\\"x\\\"\"\n"
            "\"Dw\"=dword:8000002a\n"
            "\"e\"=hex(2):25,00,00,00\n"
            "\"lf\"=hex(1):61,00,0a,00,62,00,00,00\n"
            "\"q\"=hex(b):01,02\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\App\\Alpha]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\App\\sub]\n"
            "\"bin\"=hex:00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,\\\n"
            "  01,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,02,\\\n"
            "  02,03,04\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\app2]\n"
            "\n"));
        // The expected text covers app2 as well, so it is cut just before that key for an export
        // of App alone.
        QCOMPARE(QString::fromUtf8(RegFile::exportReg(QStringLiteral("Software\\App"))),
                 expected.left(expected.indexOf(QLatin1String("[HKEY_CURRENT_USER\\Software\\app2]"))));

        // Without a key the export starts at the root, and keys that have no values of their own,
        // such as the root and Software, still get their line.
        const QByteArray whole = RegFile::exportReg();
        QVERIFY(whole.startsWith(QByteArray("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER]\r\n\r\n"
                                            "[HKEY_CURRENT_USER\\Software]\r\n\r\n[HKEY_CURRENT_USER\\Software\\App]\r\n")));
        QVERIFY(whole.endsWith(QByteArray("[HKEY_CURRENT_USER\\Software\\app2]\r\n\r\n")));

        const QByteArray wide = RegFile::exportReg(QStringLiteral("Software\\App"), RegFile::Encoding::Utf16);
        QCOMPARE(wide, utf16File(expected.left(expected.indexOf(QLatin1String("[HKEY_CURRENT_USER\\Software\\app2]")))));
    }

    void exportKeySpellings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("relative") << QStringLiteral("Software\\My App");
        QTest::newRow("from the root") << QStringLiteral("\\Software\\My App");
        QTest::newRow("full hive") << QStringLiteral("HKEY_CURRENT_USER\\Software\\My App");
        // Case and the trailing backslash must not matter for finding the key. The export then
        // shows the stored spelling, "Software\My App", not the one asked for.
        QTest::newRow("short hive, other case") << QStringLiteral("hkcu\\software\\MY APP\\");
    }

    void exportKeySpellings()
    {
        QFETCH(QString, key);
        {
            TRegistry reg;
            reg.OpenKey(QStringLiteral("\\Software\\My App\\Sub"), true);
            reg.WriteString(QStringLiteral("v"), QStringLiteral("1"));
            reg.OpenKey(QStringLiteral("\\Software\\Other"), true);
            reg.commit();
        }
        QCOMPARE(QString::fromUtf8(RegFile::exportReg(key)),
                 crlf(QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                     "[HKEY_CURRENT_USER\\Software\\My App]\n\n"
                                     "[HKEY_CURRENT_USER\\Software\\My App\\Sub]\n\"v\"=\"1\"\n\n")));
    }

    void exportErrors()
    {
        {
            TRegistry reg;
            reg.OpenKey(QStringLiteral("\\Bad"), true);
            reg.WriteString(QStringLiteral("two\nlines"), QStringLiteral("x"));
            reg.commit();
        }
        QVERIFY_THROWS_EXCEPTION(ERegistryException, RegFile::exportReg(QStringLiteral("Software\\Missing")));
        try {
            // The short hive name is given here, but the message must show the full one. The key
            // with the unwritable name lies outside this path, so it can't be the cause of this
            // error.
            RegFile::exportReg(QStringLiteral("HKCU\\Software\\Missing"));
            QFAIL("exported a missing key");
        } catch (const ERegistryException &e) {
            QCOMPARE(e.message(), QStringLiteral("The key \"HKEY_CURRENT_USER\\Software\\Missing\" does not exist"));
        }
        // No .reg line can carry such a name; writing it would split the value.
        QVERIFY_THROWS_EXCEPTION(ERegistryException, RegFile::exportReg());
    }

    // U+FEFF doubles as the byte order mark, and decoders like to drop it at the start of a text.
    // These rows put it at the start of keys, names and texts, where it is ordinary content and
    // has to survive.
    void namesAndTextsSurviveTheRoundTrip_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");

        const QString bom(QChar(0xFEFF));
        // A text with line breaks is written as hex(1), some 6 characters for each.
        QString lines;
        while (lines.size() < 1024 * 1024)
            lines += QStringLiteral("line %1\r\n").arg(lines.size());
        QTest::newRow("key named exactly U+FEFF") << QStringLiteral("\\Keys\\") + bom << QStringLiteral("v")
                                                 << QStringLiteral("x");
        QTest::newRow("key name beginning with U+FEFF")
            << QStringLiteral("\\Keys\\") + bom + QStringLiteral("Bookmarks") << QStringLiteral("v")
            << QStringLiteral("x");
        QTest::newRow("top-level key beginning with U+FEFF twice") << bom + bom + QStringLiteral("Top")
                                                                   << QStringLiteral("v") << QStringLiteral("x");
        QTest::newRow("value name beginning with U+FEFF") << QStringLiteral("\\Keys") << bom + QStringLiteral("Data0")
                                                         << QStringLiteral("x");
        QTest::newRow("text beginning with U+FEFF") << QStringLiteral("\\Keys") << QStringLiteral("Data0")
                                                   << bom + QStringLiteral("text");
        QTest::newRow("text of U+FEFF alone, with a line break")
            << QStringLiteral("\\Keys") << QStringLiteral("Data0") << bom + QStringLiteral("\n");
        QTest::newRow("text of 1 MB with line breaks") << QStringLiteral("\\Keys") << QStringLiteral("Data0") << lines;
        // 8388608 line feeds of one UTF-8 byte and 4194304 letters of two give exactly 16777216
        // bytes, the limit. As hex(1) the same text takes about 25 million UTF-16 bytes, so the
        // import must measure the decoded text and not the bytes listed in the file.
        QTest::newRow("text of the longest the store takes, with line breaks")
            << QStringLiteral("\\Keys") << QStringLiteral("Data0")
            << QStringLiteral("\n").repeated(TRegistry::MaxValueSize / 2)
                   + QStringLiteral("\u00e9").repeated(TRegistry::MaxValueSize / 4);
    }

    // Export, then import into an empty store, gives back the same names and texts,
    // to the character.
    void namesAndTextsSurviveTheRoundTrip()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, text);
        writeKey(key, {name + QLatin1Char('=') + text});
        const QStringList original = dumpTree();
        // The second pass exports what the first one imported. That is still a fair start, because
        // the first pass ends by checking that the dump equals the original.
        for (const RegFile::Encoding encoding : {RegFile::Encoding::Utf8, RegFile::Encoding::Utf16}) {
            const QByteArray file = RegFile::exportReg(QString(), encoding);
            freshStore();
            RegFile::importReg(file);
            QCOMPARE(storedString(key, name), text);
            // Takes all segments but the last, so "\Keys\Name" gives "Keys" and a top-level key
            // gives an empty parent, which means the root.
            const QString parent = key.section(QLatin1Char('\\'), 0, -2, QString::SectionSkipEmpty);
            QVERIFY(keyNames(QLatin1Char('\\') + parent).contains(key.section(QLatin1Char('\\'), -1)));
            QCOMPARE(dumpTree(), original);
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("utf16");
        QTest::newRow("utf-8") << false;
        QTest::newRow("utf-16") << true;
    }

    void roundTrip()
    {
        QFETCH(bool, utf16);
        const RegFile::Encoding encoding = utf16 ? RegFile::Encoding::Utf16 : RegFile::Encoding::Utf8;
        writeOddStore();
        const QStringList original = dumpTree();
        const QByteArray first = RegFile::exportReg(QString(), encoding);
        // FF FE is the little-endian byte order mark. The comparison works both ways: UTF-16
        // output must begin with it and UTF-8 output must not.
        QCOMPARE(first.startsWith("\xFF\xFE"), encoding == RegFile::Encoding::Utf16);

        freshStore();
        // Without an empty store here, an import that did nothing could still pass the comparison
        // with the original.
        QCOMPARE(dumpTree(), QStringList());
        RegFile::importReg(first);
        QCOMPARE(dumpTree(), original);
        const QByteArray second = RegFile::exportReg(QString(), encoding);
        // Byte equality is stricter than equal dumps: it shows that the output depends only on the
        // content, not on the order in which the store was filled.
        QCOMPARE(second, first);
    }

};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included after the class because Q_OBJECT is used in a .cpp file; without it the meta-object
// code isn't compiled and the program doesn't link.
QTEST_GUILESS_MAIN(TstRegFile)
#include "tst_reg_file.moc"
