/*
 * Checks the dialog that edits one list item as long or many-lined text. Text goes in through
 * setText(), is changed in the real editor by keys, paste or undo, and comes back through text(),
 * where it must match to the character. Takes() is tested apart, as it decides from the text alone
 * which items the dialog is for. Each test makes its own dialog and shows it before typing, so
 * rows share nothing but the clipboard.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "long_text_dialog.h"

namespace {

// The special character is passed apart because a C string ends at NUL and a Latin-1 string can't
// hold U+2028 or U+2029.
QString withChar(const char *before, char16_t c, const char *after)
{
    return QLatin1String(before) + QChar(c) + QLatin1String(after);
}

} // namespace

class TstLongTextDialog : public QObject {
    Q_OBJECT

private slots:
    void takes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("takes");
        QTest::newRow("short, one line") << "plain" << false;
        // The limit itself is still short: LongItem characters are refused two rows below, and one
        // more is taken.
        QTest::newRow("long, one line") << QString(TLongTextDialog::LongItem + 1, QLatin1Char('x')) << true;
        QTest::newRow("as long as the limit") << QString(TLongTextDialog::LongItem, QLatin1Char('x')) << false;
        QTest::newRow("LF") << "a\nb" << true;
        QTest::newRow("CR LF") << "a\r\nb\r\n" << true;
        QTest::newRow("lone CR") << "a\rb" << true;
        // An edit could not tell these breaks apart again: they stay in place.
        QTest::newRow("LF and CR LF mixed") << "a\nb\r\nc" << false;
        // A QTextDocument treats U+2029 as a paragraph break of its own, so it could not be told
        // from the LF beside it.
        QTest::newRow("a paragraph separator") << withChar("a", 0x2029, "b\nc") << false;
    }
    void takes()
    {
        QFETCH(QString, text);
        QFETCH(bool, takes);
        QCOMPARE(TLongTextDialog::Takes(text), takes);
    }

    // What the dialog hands back: the item unchanged when nothing was typed, and
    // with exactly the typed change otherwise, its own line breaks, no-break spaces,
    // NUL and byte order marks kept.
    void keepsTheTextExact_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("LF, ending in one") << "first\nsecond\n";
        QTest::newRow("CR LF") << "first\r\nsecond";
        QTest::newRow("lone CR") << "first\rsecond\r\r";
        // QTextDocument's plain text turns no-break spaces into blanks and U+2028 into LF, so a
        // dialog that returned it unchanged would fail here. The emoji takes two QChars.
        QTest::newRow("odd characters") << QString(QChar(0xFEFF)) + withChar("no-break", 0xA0, "space\n")
                + withChar("nul", 0, "\n") + withChar("line", 0x2028, "separator\ttab 😀");
        QString megabyte;
        // Words run from "word0 " to "word999 " and then start over, until there are at least
        // 1000000 characters.
        for (int i = 0; megabyte.size() < 1000000; ++i)
            megabyte += QStringLiteral("word%1 ").arg(i % 1000);
        QTest::newRow("a megabyte on one line") << megabyte;
        // The first emoji takes offsets 999 and 1000, so a cut after 1000 characters would part
        // its two halves. The second, after a blank, takes 1002 and 1003.
        QTest::newRow("characters of two halves in a long line")
            << QString(999, QLatin1Char('x')) + QStringLiteral("😀 😀") + QString(1500, QLatin1Char('y'));
        QTest::newRow("a long run with no place to break")
            << QStringLiteral("before ") + QString(20000, QLatin1Char('r')) + QStringLiteral(" after\nnext");
        QTest::newRow("a long line between short ones") << "short\r\n" + QString(2500, QLatin1Char('l')) + "\r\nend";
    }
    void keepsTheTextExact()
    {
        QFETCH(QString, text);
        TLongTextDialog dialog;
        dialog.setText(text);
        // Compared before anything is shown or typed: loading alone must not change the text.
        QCOMPARE(dialog.text(), text);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPlainTextEdit *editor = dialog.editor();
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, QStringLiteral("!?"));
        QCOMPARE(dialog.text(), text + QStringLiteral("!?"));
        editor->moveCursor(QTextCursor::Start);
        QTest::keyClick(editor, Qt::Key_Delete);
        // mid(1) matches one press of Delete because each row starts with a character of a single
        // QChar. The "!?" typed before must still be there.
        QCOMPARE(dialog.text(), text.mid(1) + QStringLiteral("!?"));
    }

    // A line break typed into the text is one of the item's own kind.
    void typedLineBreaksFollowTheItem_data()
    {
        QTest::addColumn<QString>("text");
        // The whole text expected afterwards, not the keys: each row gets Return and then "c" at
        // its end.
        QTest::addColumn<QString>("typed");
        QTest::newRow("CR LF") << "a\r\nb" << "a\r\nb\r\nc";
        QTest::newRow("lone CR") << "a\rb" << "a\rb\rc";
        // With no break to copy, the typed one is a plain LF.
        QTest::newRow("long, no breaks") << QString(3000, QLatin1Char('x')) << QString(3000, QLatin1Char('x')) + "\nc";
    }
    void typedLineBreaksFollowTheItem()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        TLongTextDialog dialog;
        dialog.setText(text);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.editor()->moveCursor(QTextCursor::End);
        QTest::keyClick(dialog.editor(), Qt::Key_Return);
        QTest::keyClick(dialog.editor(), Qt::Key_C);
        QCOMPARE(dialog.text(), typed);
    }

    // The editor shows a line of the item as one paragraph, wrapped where a word
    // ends: no break the item does not hold, and no word cut at the edge.
    void wrapsBetweenWordsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QString words;
        // Zero to six letters "o" vary the word lengths, as in "w9oo ", so word ends don't fall at
        // regular distances. Each word is followed by a blank.
        for (int i = 0; words.size() < 6000; ++i)
            words += QStringLiteral("w%1%2 ").arg(i).arg(QString(i % 7, QLatin1Char('o')));
        QTest::newRow("one long line") << words;
        QTest::newRow("long lines, CR LF") << words + "\r\n\r\n" + words;
        QTest::newRow("lone CR") << "short\r" + words;
    }
    void wrapsBetweenWordsOnly()
    {
        QFETCH(QString, text);
        TLongTextDialog dialog;
        dialog.setText(text);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTextDocument *document = dialog.editor()->document();
        // LF and CR are counted one by one, and each CR LF pair, counted twice, is taken off once.
        // Two pairs give 2 + 2 - 2 + 1 = 3 paragraphs, the middle one empty.
        QCOMPARE(document->blockCount(), int(text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')))
                     - int(text.count(QStringLiteral("\r\n"))) + 1);
        int wrapped = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QTextLayout *layout = block.layout();
            if (layout->lineCount() == 0)
                continue; // not laid out: out of sight
            // Leaves out the last line of a paragraph, which ends with the paragraph and not at a
            // wrap.
            for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                // One past the line's last character, so end - 1 must be the blank that the line
                // was wrapped at.
                const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
                QVERIFY2(block.text().at(end - 1) == QLatin1Char(' '),
                         qPrintable(QStringLiteral("line %1 ends inside \"%2\"").arg(i).arg(block.text().mid(end - 6, 12))));
                ++wrapped;
            }
        }
        // Without this the test would pass when no paragraph was laid out or none was wrapped.
        QVERIFY(wrapped > 10);
    }

    // Edits in a long line land exactly where they were made.
    void editsInALongLine_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("at"); // an offset in the item
        QTest::addColumn<QString>("expected");
        // The same 3500 characters are built again in the test itself, so both must change
        // together. The letter changes at 1000, 2000 and 3000, which shows an edit that lands off
        // at those offsets.
        const QString line = QString(1000, QLatin1Char('a')) + QString(1000, QLatin1Char('b'))
            + QString(1000, QLatin1Char('c')) + QString(500, QLatin1Char('d'));
        QTest::newRow("Return") << "return" << 1500 << line.left(1500) + "\n" + line.mid(1500);
        QTest::newRow("lines pasted") << "paste" << 2500 << line.left(2500) + "x\ny\nz" + line.mid(2500);
        // Backspace at 1000 removes the last "a", at offset 999, and the "z" takes its place.
        QTest::newRow("Backspace, then a letter") << "backspace" << 1000 << line.left(999) + "z" + line.mid(1000);
        // Removes offsets 900 to 2099: 100 "a", all 1000 "b" and 100 "c".
        QTest::newRow("a deletion") << "delete" << 900 << line.left(900) + line.mid(2100);
        QTest::newRow("a deletion, undone") << "undo" << 900 << line;
    }
    void editsInALongLine()
    {
        QFETCH(QString, edit);
        QFETCH(int, at);
        QFETCH(QString, expected);
        const QString line = QString(1000, QLatin1Char('a')) + QString(1000, QLatin1Char('b'))
            + QString(1000, QLatin1Char('c')) + QString(500, QLatin1Char('d'));
        TLongTextDialog dialog;
        dialog.setText(line);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPlainTextEdit *editor = dialog.editor();
        editor->setFocus();
        QTextCursor cursor = editor->textCursor();
        // An offset in the item serves as a document position because the line is one paragraph
        // with nothing added to it.
        cursor.setPosition(at);
        // textCursor() returned a copy, so a move has no effect on the editor until the cursor is
        // set back.
        editor->setTextCursor(cursor);
        if (edit == QLatin1String("return")) {
            QTest::keyClick(editor, Qt::Key_Return);
        } else if (edit == QLatin1String("paste")) {
            auto *data = new QMimeData;
            // Holds a CR LF and a lone CR, yet both must come out as LF, the kind used for an item
            // without breaks.
            data->setText(QStringLiteral("x\r\ny\rz"));
            QClipboard *clipboard = QGuiApplication::clipboard();
            // The clipboard takes ownership of the data, so it is not deleted here.
            clipboard->setMimeData(data);
            editor->paste();
        } else if (edit == QLatin1String("backspace")) {
            QTest::keyClick(editor, Qt::Key_Backspace);
            // Checked between the two keys too, as the text must be exact after each edit and not
            // just at the end.
            QCOMPARE(dialog.text(), line.left(999) + line.mid(1000));
            QTest::keyClick(editor, Qt::Key_Z);
        } else {
            // Shared by "delete" and "undo". The anchor stays at 900, so 900 to 2100 is selected,
            // and a single undo must bring all of it back.
            cursor.setPosition(2100, QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
            QTest::keyClick(editor, Qt::Key_Delete);
            if (edit == QLatin1String("undo"))
                editor->undo();
        }
        QCOMPARE(dialog.text(), expected);
    }

    void keyboardTakesOrLeavesTheText_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        // Takes Ctrl because a plain Return types a line break.
        QTest::newRow("Ctrl+Return takes") << int(Qt::ControlModifier) << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Escape leaves") << int(Qt::NoModifier) << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void keyboardTakesOrLeavesTheText()
    {
        QFETCH(int, modifiers);
        QFETCH(int, key);
        QFETCH(int, result);
        TLongTextDialog dialog;
        dialog.setText(QStringLiteral("a\nb"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.editor()->setFocus();
        // Tab is typed into the text at the start, where the cursor stands after loading, instead
        // of moving the focus.
        QTest::keyClick(dialog.editor(), Qt::Key_Tab);
        QTest::keyClick(dialog.editor(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
        // The typed tab is still in text() after Escape, so a caller must go by result() to know
        // whether to keep the text.
        QCOMPARE(dialog.text(), QStringLiteral("\ta\nb"));
    }
};

QTEST_MAIN(TstLongTextDialog)
#include "tst_long_text_dialog.moc"
