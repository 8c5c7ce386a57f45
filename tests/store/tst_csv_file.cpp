// CSV files: the cases RFC 4180 lays out, read; every text the store holds written and
// read back; bad files refused at their first wrong line; groups made of the texts.

#include <QTest>

#include "csv_file.h"
#include "group_import.h"
#include "group_store.h"
#include "reg_file_samples.h"
#include "store_fixture.h"
#include "store_test_case.h"

using namespace RegFileSamples;

namespace {

// A record as "line: field|field", with line breaks shown, so a failed table row says
// what came back.
QStringList dump(const QList<CsvRecord> &records)
{
    QStringList lines;
    for (const CsvRecord &record : records) {
        // A copy, since the breaks are replaced in place and the caller's records are const.
        QStringList fields = record.fields;
        for (QString &field : fields)
            field.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        // The field text goes in last, so a percent sign and digit in it can't be taken for a
        // placeholder still to be filled.
        lines << QStringLiteral("%1: %2").arg(record.line).arg(fields.join(QLatin1Char('|')));
    }
    return lines;
}

// The big-endian twin of utf16File: the mark is FE FF and the high byte of each unit comes first,
// so U+65E5 becomes 65 E5.
QByteArray utf16BeFile(const QString &text)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

// Every kind of text the store holds, by the name of its table row.
QList<std::pair<const char *, QString>> trickyCases()
{
    // The U+FEFF text must stay first: written as one file, the list then begins with that
    // character, and everyTextComesBack can check that it doesn't pass for a byte order mark. NUL
    // is built from a character, as a plain C string would end there.
    return {{"U+FEFF first", QStringLiteral("\uFEFFbegins with U+FEFF")},
            {"CR LF", QStringLiteral("two\r\nlines")},
            {"lone CR", QStringLiteral("a lone\rCR")},
            {"lone LF", QStringLiteral("a lone\nLF")},
            {"break at the end", QStringLiteral("ends with a break\r\n")},
            {"quotes", QStringLiteral("\"quoted\" and \"\"doubled\"\"")},
            {"one quote", QStringLiteral("\"")},
            {"two quotes", QStringLiteral("\"\"")},
            {"commas", QStringLiteral("commas, here, and there,")},
            {"empty", QString()},
            {"blanks around", QStringLiteral("  blanks around\t")},
            {"one blank", QStringLiteral(" ")},
            {"U+FEFF inside", QStringLiteral("middle\uFEFFmark")},
            {"tab, emoji, accent", QStringLiteral("tab\tand \U0001F600 and \u00e9")},
            {"NUL", QString(QLatin1Char('\0')) + QStringLiteral("nul")}};
}

QStringList trickyTexts()
{
    // Fifteen cases and the empty text added below make sixteen texts.
    QStringList texts;
    for (const auto &[name, text] : trickyCases())
        texts << text;
    // Empty last too: no line after it may be taken for no record.
    return texts << QString();
}

} // namespace

// Tests reading, writing and import in turn. Qt Test runs a slot once for each row that the slot
// of the same name with _data adds. The parser tests compare dumped records, the writer tests
// compare exact bytes, and the import tests look at the store afterwards through GroupStore and
// StoreFixture.
class TstCsvFile : public TStoreTestCase {
    Q_OBJECT

private slots:
    void readsTheRfcCases_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("records");

        QTest::newRow("records end in CR LF")
            << QByteArray("aaa,bbb,ccc\r\nzzz,yyy,xxx\r\n") << QStringList{"1: aaa|bbb|ccc", "2: zzz|yyy|xxx"};
        QTest::newRow("the last record without a line break")
            << QByteArray("aaa,bbb,ccc\r\nzzz,yyy,xxx") << QStringList{"1: aaa|bbb|ccc", "2: zzz|yyy|xxx"};
        QTest::newRow("a header is a record like the others")
            << QByteArray("field_name,field_name,field_name\r\naaa,bbb,ccc\r\n")
            << QStringList{"1: field_name|field_name|field_name", "2: aaa|bbb|ccc"};
        // Nothing is trimmed on reading, so the blanks before and after aaa are expected back.
        QTest::newRow("spaces belong to the field") << QByteArray(" aaa , bbb\r\n") << QStringList{"1:  aaa | bbb"};
        QTest::newRow("quoted fields") << QByteArray("\"aaa\",\"bbb\",\"ccc\"\r\n") << QStringList{"1: aaa|bbb|ccc"};
        QTest::newRow("commas inside quotes") << QByteArray("\"a,b\",c\r\n") << QStringList{"1: a,b|c"};
        QTest::newRow("line breaks inside quotes move the next record's line on")
            << QByteArray("\"aaa\",\"b\r\nbb\",\"ccc\"\r\nzzz,\"y\ny\ry\",xxx\r\nlast\r\n")
            << QStringList{"1: aaa|b\\r\\nbb|ccc", "3: zzz|y\\ny\\ry|xxx", "6: last"};
        // The second record is four quotes: one opens the field, two stand for one quote, and the
        // last closes it.
        QTest::newRow("a doubled quote is one quote")
            << QByteArray("\"aaa\",\"b\"\"bb\",\"ccc\"\r\n\"\"\"\"\r\n") << QStringList{"1: aaa|b\"bb|ccc", "2: \""};
        // Two commas make three fields, so the dump of the first record shows two bars with
        // nothing around them.
        QTest::newRow("empty fields, quoted or not")
            << QByteArray(",,\r\n\"\",a,\"\"\r\n") << QStringList{"1: ||", "2: |a|"};
        QTest::newRow("a quoted empty field is a record, a blank line none")
            << QByteArray("\"\"\r\n\r\n\r\na\r\n\r\n") << QStringList{"1: ", "4: a"};
        QTest::newRow("LF line ends") << QByteArray("a,b\nc,d\n") << QStringList{"1: a|b", "2: c|d"};
        QTest::newRow("lone CR line ends") << QByteArray("a,b\rc,d\r") << QStringList{"1: a|b", "2: c|d"};
        QTest::newRow("records of different lengths")
            << QByteArray("a\r\nb,c,d\r\ne,f\r\n") << QStringList{"1: a", "2: b|c|d", "3: e|f"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // The mark stands twice and one of them is dropped. The literal is split because c, a and
        // f are hex digits and would otherwise be read as part of the escape before them.
        QTest::newRow("utf-8 byte order mark dropped, a U+FEFF after it kept")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "caf\xC3\xA9,x\r\n")
            << QStringList{QStringLiteral("1: \uFEFFcafé|x")};
        // The emoji is a surrogate pair, so this row also shows that the two halves are put
        // together again.
        QTest::newRow("utf-16le with byte order mark")
            << utf16File(QStringLiteral("Grüße,\"€ \U0001F600\"\r\nb\r\n"))
            << QStringList{QStringLiteral("1: Grüße|€ \U0001F600"), "2: b"};
        QTest::newRow("utf-16be with byte order mark")
            << utf16BeFile(QStringLiteral("\"日本\r\n語\",x\r\ny\r\n"))
            << QStringList{QStringLiteral("1: 日本\\r\\n語|x"), "3: y"};
    }

    void readsTheRfcCases()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, records);
        // One comparison covers the number of records, their fields and the line each starts on.
        QCOMPARE(dump(CsvFile::parse(file)), records);
    }

    void writesWhatTheRfcAsks_data()
    {
        QTest::addColumn<QList<QStringList>>("records");
        QTest::addColumn<QByteArray>("file");

        QTest::newRow("plain fields bare, CR LF after each record")
            << QList<QStringList>{{"a", "b"}, {"c"}} << QByteArray("a,b\r\nc\r\n");
        // Breaks go out as they are, lone CR and lone LF included; turning them into CR LF would
        // change the text that is read back.
        QTest::newRow("quotes, commas and line breaks quoted")
            << QList<QStringList>{{"say \"hi\""}, {"x,y"}, {"1\r\n2"}, {"lone\r"}, {"lf\n"}}
            << QByteArray("\"say \"\"hi\"\"\"\r\n\"x,y\"\r\n\"1\r\n2\"\r\n\"lone\r\"\r\n\"lf\n\"\r\n");
        // Written bare, a record of one empty field would be a blank line, which the parser takes
        // for no record. Beside other fields the commas keep its place, so it needs no quotes.
        QTest::newRow("an empty text alone quoted, beside others not")
            << QList<QStringList>{{""}, {"", "a", ""}} << QByteArray("\"\"\r\n,a,\r\n");
        QTest::newRow("U+FEFF first quoted, so no reader takes it for a byte order mark")
            << QList<QStringList>{{QStringLiteral("\uFEFFx")}} << QByteArray("\"\xEF\xBB\xBFx\"\r\n");
        QTest::newRow("blanks around quoted, as other readers trim them")
            << QList<QStringList>{{" a"}, {"b\t"}, {"c d"}} << QByteArray("\" a\"\r\n\"b\t\"\r\nc d\r\n");
        QTest::newRow("nothing") << QList<QStringList>{} << QByteArray();
    }

    void writesWhatTheRfcAsks()
    {
        QFETCH(QList<QStringList>, records);
        QFETCH(QByteArray, file);
        QCOMPARE(CsvFile::write(records), file);
    }

    // Each text alone, and all of them as one group: written, read back, stored, loaded.
    void everyTextComesBack_data()
    {
        QTest::addColumn<QStringList>("texts");
        for (const auto &[name, text] : trickyCases())
            QTest::addRow("alone: %s", name) << QStringList{text};
        QTest::newRow("all of them") << trickyTexts();
        // The repeated piece is 14 characters long, so 1048576 / 14 gives 74898 copies and 1048572
        // characters. The short texts on both sides show whether a long field disturbs its
        // neighbours.
        QTest::newRow("1 MB with line breaks and quotes")
            << QStringList{QStringLiteral("before"),
                           QStringLiteral("\uFEFFline \"one\",\r\n").repeated(1024 * 1024 / 14), QString()};
        // With no texts the file is empty, the column count is 0 and the group is stored without
        // items.
        QTest::newRow("no text") << QStringList{};
    }

    void everyTextComesBack()
    {
        QFETCH(QStringList, texts);
        QList<QStringList> records;
        // Each text becomes a record of one field, so the number of records is the number of
        // items.
        for (const QString &text : texts)
            records.append({text});
        const QByteArray file = CsvFile::write(records);
        // Holds even when the first text begins with U+FEFF, because that field is quoted and the
        // file then starts with the quote.
        QVERIFY(!file.startsWith("\xEF\xBB\xBF"));
        const QList<CsvRecord> back = CsvFile::parse(file);
        QCOMPARE(CsvFile::columnCount(back), texts.isEmpty() ? 0 : 1);
        // The false says that the first record doesn't name the columns; with true the first text
        // would be left out and the comparison below would fail.
        const QList<ImportItem> items = CsvFile::column(back, 0, false);
        QStringList read;
        for (const ImportItem &item : items)
            read << item.text;
        QCOMPARE(read, texts);

        // The parsed items are stored, not the original texts, so what is loaded afterwards has
        // gone through both the file and the store.
        QCOMPARE(GroupImport::write(QStringLiteral("Back"), items), QStringLiteral("Back"));
        QStringList stored;
        GroupStore::LoadGroupData({"Back"}, stored);
        QCOMPARE(stored, texts);
    }

    // Fields beside each other come back in their places, whatever they hold.
    void severalColumnsComeBack()
    {
        const QStringList texts = trickyTexts();
        QList<QStringList> records;
        // Each text stands beside its counterpart from the other end of the list, then a number.
        // Record 6 has one quote beside the empty text, and record 0 has the U+FEFF text beside
        // the empty one.
        for (qsizetype i = 0; i < texts.size(); ++i)
            records.append({texts.at(i), texts.at(texts.size() - 1 - i), QString::number(i)});
        const QList<CsvRecord> back = CsvFile::parse(CsvFile::write(records));
        // The sizes must agree before the loop, which uses the index of one list in the other.
        QCOMPARE(back.size(), records.size());
        for (qsizetype i = 0; i < back.size(); ++i)
            QCOMPARE(back.at(i).fields, records.at(i));
    }

    void columnOfTheRecords_data()
    {
        QTest::addColumn<qsizetype>("column");
        QTest::addColumn<bool>("firstNamesColumns");
        QTest::addColumn<QStringList>("items"); // "line: text"

        QTest::newRow("second column, header left out") << qsizetype(1) << true
                                                        << QStringList{"2: ann@example.org", "4: ", "5: bo@example.org"};
        QTest::newRow("first column, every row an item")
            << qsizetype(0) << false << QStringList{"1: Name", "2: Ann\nSmith", "4: Cy", "5: Bo"};
        QTest::newRow("a column past a short row gives an empty text")
            << qsizetype(2) << true << QStringList{"2: 555", "4: ", "5: "};
    }

    void columnOfTheRecords()
    {
        QFETCH(qsizetype, column);
        QFETCH(bool, firstNamesColumns);
        QFETCH(QStringList, items);
        const QList<CsvRecord> records =
            CsvFile::parse("Name,E-mail,Phone\n\"Ann\nSmith\",ann@example.org,555\nCy\nBo,bo@example.org\n");
        QStringList got;
        for (const ImportItem &item : CsvFile::column(records, column, firstNamesColumns))
            got << QStringLiteral("%1: %2").arg(item.line).arg(item.text);
        QCOMPARE(got, items);
    }

    void badFileNamesItsFirstWrongLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");

        QTest::newRow("quote never closed: the line it opens on")
            << QByteArray("a\r\n\"b\r\nc\r\nd") << 2 << QStringLiteral("the quote opened on this line is never closed");
        QTest::newRow("quote never closed after a quoted line break")
            << QByteArray("\"a\r\nb\",c\r\n\"d\r\n") << 3 << QStringLiteral("never closed");
        // The reason shows the field up to and including the stray quote.
        QTest::newRow("quote inside an unquoted field")
            << QByteArray("a,b\r\nc,d\"e\r\n") << 2 << QStringLiteral("a quote inside a field that doesn't begin with one: \"d\"\"");
        QTest::newRow("quote inside an unquoted field after a quoted break")
            << QByteArray("\"x\ny\",ok\nbad\"\n") << 3 << QStringLiteral("a quote inside a field");
        // The text shown runs on past the comma to the end of the line, as c,d does here.
        QTest::newRow("text after the closing quote") << QByteArray("a\n\"b\"c,d\n") << 2
                                                      << QStringLiteral("text after the closing quote: \"c,d\"");
        QTest::newRow("a blank after the closing quote") << QByteArray("\"b\" ,d\n") << 1
                                                         << QStringLiteral("text after the closing quote");
        QTest::newRow("the first of two errors") << QByteArray("ok\nx\"y\n\"open\n") << 2
                                                 << QStringLiteral("a quote inside a field");
        // C3 begins a character of two bytes, and 28 can't be the second.
        QTest::newRow("invalid utf-8") << QByteArray("a\r\nb\r\n\xC3\x28\r\n") << 3 << QStringLiteral("invalid UTF-8");
        QTest::newRow("overlong utf-8 after lone CR line ends") << QByteArray("a\rb\r\xC0\xAF") << 3
                                                                << QStringLiteral("invalid UTF-8");
        // The line is the one the bad byte is on, not the one where the quoted field begins.
        QTest::newRow("invalid utf-8 inside a quoted field")
            << QByteArray("\"a\nb\xFF\"\n") << 2 << QStringLiteral("invalid UTF-8");
        // D800 is the first half of a pair and is followed by CR, not by a second half.
        QTest::newRow("utf-16 with an unpaired surrogate")
            << utf16File(QStringLiteral("a\r\nb") + QChar(0xD800) + QStringLiteral("\r\n")) << 2
            << QStringLiteral("invalid UTF-16");
        QTest::newRow("utf-16 cut in a character") << utf16File(QStringLiteral("a\r\nb")).chopped(1) << 2
                                                   << QStringLiteral("middle of a UTF-16 character");
    }

    void badFileNamesItsFirstWrongLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, reason);
        try {
            CsvFile::parse(file);
            // Reached when parse returns normally; QFAIL records the failure and leaves the test.
            QFAIL("the file was read");
        } catch (const ImportFileError &e) {
            QCOMPARE(e.line(), line);
            // The rows may give just a part of the message, so it is searched, and the whole of it
            // is printed on a mismatch.
            QVERIFY2(e.reason().contains(reason), qPrintable(e.reason()));
        }
    }

    // As a .reg file does, a file goes into the group of its name, which keeps its
    // place, letter case and subgroups; its items are then the file's.
    void groupOfTheSameNameTakesTheFilesItems()
    {
        GroupStore::SaveGroupData({"Phones"}, {"old 1", "old 2", "old 3"});
        GroupStore::SaveGroupData({"Phones", "Work"}, {"inner"});
        GroupStore::SaveGroupData({"Other"}, {"other"});
        // The import asks for phones in lower case and gets back the name under which the group is
        // stored.
        QCOMPARE(GroupImport::write(QStringLiteral("phones"), {{1, "new 1"}, {2, "new 2"}}), QStringLiteral("Phones"));
        QStringList items;
        GroupStore::LoadGroupData({"Phones"}, items);
        QCOMPARE(items, (QStringList{"new 1", "new 2"}));
        // Three items were there and two replace them, so a Data2 left over from the old list
        // would show here.
        QCOMPARE(StoreFixture::valueEntries(GroupStore::groupKeyPath({"Phones"})),
                 (QStringList{"Data0=new 1", "Data1=new 2"}));
        // One Phones key, with no second one in lower case beside it.
        QCOMPARE(StoreFixture::keyNames(GroupStore::GroupsRoot), (QStringList{"Other", "Phones"}));
        QCOMPARE(StoreFixture::keyNames(GroupStore::groupKeyPath({"Phones"})), QStringList{"Work"});
        items.clear();
        GroupStore::LoadGroupData({"Phones", "Work"}, items);
        QCOMPARE(items, QStringList{"inner"});
    }

    void textTooLongForTheStoreWritesNothing()
    {
        GroupStore::SaveGroupData({"Big"}, {"kept"});
        // The letter takes two bytes in UTF-8 as in UTF-16, so half the limit and one more
        // character goes past it either way: for a limit of 10, 6 characters need 12 bytes.
        const QString tooLong(TRegistry::MaxValueSize / 2 + 1, QChar(u'ж'));
        try {
            GroupImport::write(QStringLiteral("Big"), {{1, "fits"}, {2, "fits too"}, {7, tooLong}});
            QFAIL("the text was stored");
        } catch (const ImportFileError &e) {
            QCOMPARE(e.line(), 7);
            QVERIFY2(e.reason().contains(QStringLiteral("longer than the store's limit")), qPrintable(e.reason()));
        }
        QStringList items;
        GroupStore::LoadGroupData({"Big"}, items);
        QCOMPARE(items, QStringList{"kept"});
    }

    void cancelledWritesNothing()
    {
        QList<ImportItem> items;
        for (int i = 0; i < 2500; ++i)
            items.append({i + 1, QString::number(i)});
        QList<qsizetype> asked;
        try {
            GroupImport::write(QStringLiteral("Many"), items, [&](qsizetype done, qsizetype total) {
                // Notes each call and lets the import go on until 2000 are done. A wrong total
                // stops it at the first call, which the check of the recorded calls then shows.
                asked << done;
                return total == 2500 && done < 2000;
            });
            QFAIL("not cancelled");
        } catch (const RegImportCancelled &) {
        }
        // Asked before the first item and after each thousand; the answer at 2000 is no, so there
        // is no call for 2500.
        QCOMPARE(asked, (QList<qsizetype>{0, 1000, 2000}));
        QVERIFY(!StoreFixture::keyExists(GroupStore::groupKeyPath({"Many"})));
    }

    void groupNamedAfterTheFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("suffix dropped") << "/home/u/phones.csv" << "phones";
        QTest::newRow("only the last suffix") << "/tmp/base.match.yml" << "base.match";
        QTest::newRow("no suffix") << "relative/Notes" << "Notes";
        // Dropping the suffix would leave an empty name, so the file name is kept whole.
        QTest::newRow("nothing before the suffix") << "/tmp/.csv" << ".csv";
        // A backslash separates the parts of a key path, so it is replaced by an underscore.
        QTest::newRow("a backslash no group name can carry") << "/tmp/a\\b.csv" << "a_b";
    }

    void groupNamedAfterTheFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(GroupImport::groupName(path), name);
    }
};

// Runs with a QCoreApplication, so no display is needed. The class is declared in this .cpp, which
// is why its moc output is included after it.
QTEST_GUILESS_MAIN(TstCsvFile)
#include "tst_csv_file.moc"
