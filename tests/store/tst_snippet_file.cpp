// The match files of text expanders: each "replace:" text an item, the entries without
// one counted, bad YAML refused at its first wrong line.

#include <QTest>

#include "reg_file_samples.h"
#include "snippet_file.h"

using namespace RegFileSamples;

// Feeds small YAML files to SnippetFile::parse and checks both outcomes: the texts it returns with
// the count of entries left out, or the line and reason of the ImportFileError it throws. Both
// tests are table driven: Qt Test runs a slot once for each row made by the function of the same
// name ending in _data, and QFETCH takes the row's values by column name. An expected item begins
// with the line of its "replace:" key, counted from 1, which can be counted off in the row's
// string literals.
class TstSnippetFile : public QObject {
    Q_OBJECT

private slots:
    void readsTheReplaceTexts_data()
    {
        // A row streams its values in the order of these columns and with exactly their types,
        // which is why the counts are written qsizetype(0) and not 0. QFETCH must repeat the same
        // names and types.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("items"); // "line: text", line breaks shown
        QTest::addColumn<qsizetype>("leftOut");

        QTest::newRow("triggers, variables and other keys are not carried")
            << QByteArray("# a comment\n"
                          "global_vars:\n"
                          "  - name: me\n"
                          "    type: echo\n"
                          "    params: {echo: Ann}\n"
                          "matches:\n"
                          "  - trigger: \":sig\"\n"
                          "    replace: \"Best regards,\\nAnn\"\n"
                          "  - triggers: [\":hi\", \":hello\"]\n"
                          "    replace: Hello {{me}}\n"
                          "    word: true\n"
                          "  - regex: \":d(?P<n>\\\\d+)\"\n"
                          "    replace: \"n={{n}}\"\n"
                          "    vars:\n"
                          "      - name: today\n"
                          "        type: date\n"
                          "        params: {format: \"%Y\"}\n")
            << QStringList{"8: Best regards,\\nAnn", "10: Hello {{me}}", "13: n={{n}}"} << qsizetype(0);
        // Five entries are counted: form, image_path, markdown, html and the one whose "replace:"
        // is ~, the YAML null. A null is no text and raises leftOut, while the empty string "" in
        // the next row is an item.
        QTest::newRow("forms, images and rich text left out and counted")
            << QByteArray("matches:\n"
                          "  - trigger: \":form\"\n"
                          "    form: |\n"
                          "      Hi [[name]]\n"
                          "  - trigger: \":cat\"\n"
                          "    image_path: \"$CONFIG/cat.png\"\n"
                          "  - trigger: \":kept\"\n"
                          "    replace: kept\n"
                          "  - trigger: \":md\"\n"
                          "    markdown: \"**bold**\"\n"
                          "  - trigger: \":html\"\n"
                          "    html: \"<b>x</b>\"\n"
                          "  - trigger: \":nothing\"\n"
                          "    replace: ~\n")
            << QStringList{"8: kept"} << qsizetype(5);
        // A | block keeps its line breaks and one at the end, >- folds lines into one and drops
        // the last break, and '' inside single quotes is one quote. A block's item has the line of
        // the | or >- sign, so the first is 3 and not 4. 0042 keeps its zeros because it is taken
        // as text, never as a number, and a U+FEFF written inside a text stays there.
        QTest::newRow("block, folded and quoted texts as YAML reads them")
            << QByteArray("matches:\n"
                          "  - trigger: a\n"
                          "    replace: |\n"
                          "      Street 1\n"
                          "      12345 Town\n"
                          "  - trigger: b\n"
                          "    replace: >-\n"
                          "      one\n"
                          "      line\n"
                          "  - trigger: c\n"
                          "    replace: \"\\ttab, \\\"quote\\\", caf\\u00e9\"\n"
                          "  - trigger: d\n"
                          "    replace: '  it''s blank around  '\n"
                          "  - trigger: e\n"
                          "    replace: \"\"\n"
                          "  - trigger: f\n"
                          "    replace: 0042\n"
                          "  - {trigger: g, replace: \"\\uFEFFmark first\"}\n")
            << QStringList{"3: Street 1\\n12345 Town\\n", "7: one line", QStringLiteral("11: \ttab, \"quote\", café"),
                           "13:   it's blank around  ", "15: ", "17: 0042", QStringLiteral("18: \uFEFFmark first")}
            << qsizetype(0);
        // A carriage return left in the text would show up in the comparison, as only the line
        // feed is rewritten there; the block must come out with bare line feeds.
        QTest::newRow("CR LF line ends") << QByteArray("matches:\r\n  - trigger: a\r\n    replace: |\r\n      x\r\n      y\r\n")
                                         << QStringList{"3: x\\ny\\n"} << qsizetype(0);
        QTest::newRow("lone CR line ends") << QByteArray("matches:\r  - trigger: a\r    replace: b\r  - form: c\r")
                                           << QStringList{"3: b"} << qsizetype(1);
        // The emoji lies outside the 16-bit range, so this row also covers a surrogate pair.
        QTest::newRow("utf-16 with byte order mark")
            << utf16File(QStringLiteral("matches:\r\n  - trigger: a\r\n    replace: Grüße \U0001F600\r\n"))
            << QStringList{QStringLiteral("3: Grüße \U0001F600")} << qsizetype(0);
        // The mark must not become part of the first key, or "matches" would not be found.
        QTest::newRow("utf-8 byte order mark")
            << QByteArray("\xEF\xBB\xBFmatches:\n  - replace: caf\xC3\xA9\n") << QStringList{QStringLiteral("2: café")}
            << qsizetype(0);
        QTest::newRow("an empty list") << QByteArray("matches: []\n") << QStringList{} << qsizetype(0);
        // "matches:" with no value is null and passes for an empty list. Any other value that is
        // not a list is an error, as the row "matches not a list" shows.
        QTest::newRow("a list with nothing in it") << QByteArray("imports:\n  - other.yml\nmatches:\n")
                                                   << QStringList{} << qsizetype(0);
    }

    void readsTheReplaceTexts()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, items);
        QFETCH(qsizetype, leftOut);
        const Snippets snippets = SnippetFile::parse(file);
        QStringList got;
        // The text is put in last, so a %1 within it is not taken for a place to fill.
        // QString(item.text) makes a copy, since replace() changes the string it is called on and
        // the item is const.
        for (const ImportItem &item : snippets.items)
            got << QStringLiteral("%1: %2").arg(item.line).arg(QString(item.text).replace(QLatin1Char('\n'), QLatin1String("\\n")));
        QCOMPARE(got, items);
        QCOMPARE(snippets.leftOut, leftOut);
    }

    void badFileNamesItsFirstWrongLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("reason");

        const QByteArray good = "matches:\n  - trigger: a\n    replace: b\n";
        QTest::newRow("indentation out of place") << QByteArray(good + "   bad: c\n") << 4
                                                  << QStringLiteral("bad YAML: end of sequence not found");
        QTest::newRow("tab for indentation") << QByteArray("matches:\n\t- trigger: a\n") << 2
                                             << QStringLiteral("bad YAML: illegal block entry");
        QTest::newRow("flow list never closed") << QByteArray(good + "  - trigger: [a, b\n    replace: x\n") << 5
                                                << QStringLiteral("bad YAML: end of sequence flow not found");
        QTest::newRow("a colon in a plain text") << QByteArray(good + "  - trigger: c\n    replace: d: e\n") << 5
                                                 << QStringLiteral("bad YAML: illegal map value");
        QTest::newRow("quote left open at the end") << QByteArray(good + "  - trigger: c\n    replace: \"open\n") << 5
                                                    << QStringLiteral("bad YAML: illegal EOF in scalar");
        QTest::newRow("undefined alias") << QByteArray(good + "  - replace: *nowhere\n") << 4
                                         << QStringLiteral("bad YAML: the referenced anchor is not defined");
        // C3 begins a two-byte character, but 28 is a plain "(" and can't continue it. The reason
        // has no "bad YAML" in front, unlike those of the rows above.
        QTest::newRow("invalid utf-8") << QByteArray(good + "  - replace: caf\xC3\x28\n") << 4
                                       << QStringLiteral("invalid UTF-8");
        QTest::newRow("no matches list") << QByteArray("# only\nglobal_vars: []\n") << 2
                                         << QStringLiteral("no \"matches:\" list");
        QTest::newRow("empty file") << QByteArray() << 1 << QStringLiteral("no \"matches:\" list");
        QTest::newRow("not a map") << QByteArray("- replace: a\n") << 1 << QStringLiteral("no \"matches:\" list");
        QTest::newRow("matches not a list") << QByteArray("imports: []\nmatches: text\n") << 2
                                            << QStringLiteral("\"matches:\" is not a list");
        QTest::newRow("an entry that is no map") << QByteArray(good + "  - just text\n") << 4
                                                 << QStringLiteral("an entry of \"matches:\" is not a map");
        // A list is refused with its line, whereas a null "replace:" is merely counted as left
        // out.
        QTest::newRow("a replace that is a list") << QByteArray(good + "  - trigger: c\n    replace: [x, y]\n") << 5
                                                  << QStringLiteral("\"replace:\" holds no text");
    }

    void badFileNamesItsFirstWrongLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, reason);
        try {
            SnippetFile::parse(file);
            // Reached only when parse() threw nothing. Without it a bad file that is accepted
            // would pass the test.
            QFAIL("the file was read");
        } catch (const ImportFileError &e) {
            // Only the beginning is compared, so more words may follow the expected reason. On a
            // mismatch the whole reason is printed.
            QVERIFY2(e.reason().startsWith(reason), qPrintable(e.reason()));
            QCOMPARE(e.line(), line);
        }
    }
};

// No application object is made, so parse() has to work without one.
QTEST_APPLESS_MAIN(TstSnippetFile)
#include "tst_snippet_file.moc"
