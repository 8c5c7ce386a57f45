/*
 * Checks how the data list copies to and pastes from the clipboard, by sending keys and menu
 * commands to a real main window and comparing the list, the store and the clipboard. Before each
 * test init writes the groups Texts and Odd to an emptied store and opens the window on Texts with
 * the focus in the list; cleanup destroys it. Plain text is pasted as one item a line, while the
 * program's own format carries item boundaries that text can't. The remaining tests cover when
 * Copy and Paste do nothing, and when the clipboard must stay as it is.
 */
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "data_list.h"
#include "find_bar.h"
#include "groups_tree.h"
#include "main_window.h"
#include "signal_wait.h"
#include "status_bar.h"
#include "window_fixture.h"

namespace {

// The format that marks items copied from the program. The tests look only for its presence and
// compare its content through what a paste gives.
const QString kDataListType = QStringLiteral("application/x-vellora-data-list");

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// The rows must exist, since item() gives null for others. The current row isn't set here.
void selectRows(QListWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    for (int row : rows)
        list->item(row)->setSelected(true);
}

// What the list's group holds once it is saved, as leaving it saves it.
QStringList savedItems(TfrmMain &frm)
{
    const TfrmMainUi &w = frm.ui();
    // When the command can't be run, this gives a list that no test expects, so the caller's
    // comparison fails and shows why.
    if (!choose(w.mitRefreshGroup))
        return {"<not saved>"};
    return storedItems(TfrmMain::groupPath(w.tevGroups->currentItem()));
}

// Texts that splitting, trimming or a text conversion would change: three kinds of line break, a
// byte order mark, a NUL, outer blanks, nothing at all, and characters beyond 16 bits.
// copiesMatches counts on " blank " being the one item here with an "a".
QStringList oddItems()
{
    return {QStringLiteral("two\nlines"), QStringLiteral("cr\r\nlf"), QStringLiteral("lone\rcr"),
            QString(QChar(0xFEFF)) + QStringLiteral("bom"), QString(QStringLiteral("nul") + QChar(0)),
            QStringLiteral(" blank "), QString(), QStringLiteral("😀 東京")};
}

} // namespace

class TstClipboard : public QObject {
    Q_OBJECT

private slots:
    // The groups are written before the window opens, so that it loads them. The clipboard
    // outlives the fixture and is cleared, or one test's text would reach the next.
    void init()
    {
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        writeGroup({"Texts"}, {"Alpha", "Beta"});
        writeGroup({"Odd"}, oddItems());
        TfrmMain &frm = m_fixture->window(TWindowFixture::TShown::Active);
        frm.ui().tevGroups->setCurrentItem(findNode(frm.ui().tevGroups, {"Texts"}));
        frm.ui().ltvData->setFocus();
        clipboard()->clear();
    }
    void cleanup() { m_fixture.reset(); }

    void pastesEachLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("one line") << "Gamma" << QStringList{"Gamma"};
        QTest::newRow("several lines") << "one\ntwo\nthree" << QStringList{"one", "two", "three"};
        // A line end closes its line: the last one adds no empty item, whereas an empty line
        // between two others does.
        QTest::newRow("CR LF line ends") << "one\r\ntwo\r\n" << QStringList{"one", "two"};
        QTest::newRow("a lone CR") << "one\rtwo" << QStringList{"one", "two"};
        QTest::newRow("an empty line in between") << "one\n\nthree" << QStringList{"one", "", "three"};
        QTest::newRow("blanks and tabs kept") << "  a\tb  " << QStringList{"  a\tb  "};
    }
    void pastesEachLine()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, added);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        clipboard()->setText(text);
        QTest::keyClick(&frm, Qt::Key_V, Qt::ControlModifier);
        // The list and the store are compared with the same value, so a paste that shows correctly
        // but is saved wrongly fails too.
        const QStringList expected = QStringList{"Alpha", "Beta"} + added;
        QCOMPARE(frm.DataItems(), expected);
        // The new items are the selection, ready to be dragged.
        QCOMPARE(w.ltvData->selectedItems().size(), added.size());
        QVERIFY(w.ltvData->item(2)->isSelected());
        QCOMPARE(savedItems(frm), expected);
    }

    void emptyClipboardAddsNothing_data()
    {
        QTest::addColumn<QString>("content");
        // This row leaves the clipboard as init cleared it; the content column names a case, not
        // the text itself.
        QTest::newRow("nothing") << "";
        QTest::newRow("no text") << "image";
        QTest::newRow("empty text") << "empty";
    }
    void emptyClipboardAddsNothing()
    {
        QFETCH(QString, content);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        if (content == QLatin1String("image")) {
            auto *mime = new QMimeData;
            // The length is given because the bytes are data, not a string. The clipboard takes
            // ownership of the object.
            mime->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
            clipboard()->setMimeData(mime);
        } else if (content == QLatin1String("empty")) {
            // Text is present but empty: Paste stays enabled, adds nothing and explains itself in
            // the status bar.
            clipboard()->setText(QString());
        }
        QVERIFY(openMenu(w.mitData));
        w.mitData->close();
        QCOMPARE(w.mitPasteData->isEnabled(), content == QLatin1String("empty"));
        // Called directly, without choose, so that the rows with a disabled item also get this far
        // and show that nothing is added.
        QVERIFY(QMetaObject::invokeMethod(w.mitPasteData, "trigger"));
        QCOMPARE(frm.DataItems(), (QStringList{"Alpha", "Beta"}));
        if (content == QLatin1String("empty"))
            QCOMPARE(w.stbManager->panelText(0), QStringLiteral("The clipboard holds no text to paste."));
    }

    // Copied from the program, items come back exactly, line breaks and all; other
    // programs get one item a line.
    void copyAndPasteRoundTrip()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        const QStringList odd = oddItems();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Odd"}));
        QCOMPARE(frm.DataItems(), odd);
        // Picked from the last to the first: copied in the list's order.
        w.ltvData->clearSelection();
        for (int row = int(odd.size()) - 1; row >= 0; --row)
            w.ltvData->item(row)->setSelected(true);
        w.ltvData->setFocus();
        QTest::keyClick(&frm, Qt::Key_C, Qt::ControlModifier);
        const QMimeData *mime = clipboard()->mimeData();
        QVERIFY(mime);
        // In plain text the boundaries are lost: "two\nlines" looks like two items. The paste
        // below can restore the eight items only from the other format.
        QCOMPARE(mime->text(), odd.join('\n'));
        QVERIFY(mime->hasFormat(kDataListType));

        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Texts"}));
        w.ltvData->setFocus();
        QTest::keyClick(&frm, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(frm.DataItems(), QStringList({"Alpha", "Beta"}) + odd);
        QCOMPARE(savedItems(frm), QStringList({"Alpha", "Beta"}) + odd);
    }

    void copyTakesTheSelectionOnly()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        // A marker: if Copy wrote anything with no selection, this text would be gone.
        clipboard()->setText(QStringLiteral("before"));
        w.ltvData->clearSelection();
        QVERIFY(openMenu(w.mitData));
        w.mitData->close();
        QVERIFY(!w.mitCopyData->isEnabled());
        w.ltvData->setFocus();
        QTest::keyClick(&frm, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard()->text(), QStringLiteral("before"));
        selectRows(w.ltvData, {1});
        QTest::keyClick(&frm, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard()->text(), QStringLiteral("Beta"));
    }

    // With the find bar open, Copy takes the selected matches in the order shown.
    void copiesMatches()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        QVERIFY(choose(w.mitFindData));
        QTest::keyClicks(w.pnlFind->edit(), QStringLiteral("a"));
        // The matches are "Alpha", "Beta" and " blank ", from both groups.
        QTRY_COMPARE(w.lvwFound->model()->rowCount(), 3);
        // Selected as 2, then 0, yet the text must begin with row 0, " blank ", from the group
        // Odd.
        QItemSelectionModel *selection = w.lvwFound->selectionModel();
        for (int row : {2, 0})
            selection->select(w.lvwFound->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        w.lvwFound->setFocus();
        QTest::keyClick(&frm, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard()->text(), QStringLiteral(" blank \nBeta"));
    }

    // In an open editor and in the find bar, the keys are the editor's own.
    void editorsKeepTheirClipboardKeys_data()
    {
        QTest::addColumn<bool>("findBar");
        QTest::newRow("in-place editor") << false;
        QTest::newRow("find bar") << true;
    }
    void editorsKeepTheirClipboardKeys()
    {
        QFETCH(bool, findBar);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        // With a row selected, a Copy taken by the window would put "Alpha" and the program's
        // format on the clipboard, which the checks below would notice.
        selectRows(w.ltvData, {0});
        QLineEdit *editor = nullptr;
        if (findBar) {
            QVERIFY(choose(w.mitFindData));
            editor = w.pnlFind->edit();
        } else {
            w.ltvData->setCurrentRow(0);
            QVERIFY(choose(w.mitEditData));
            editor = openEditor(w.ltvData);
        }
        QVERIFY(editor);
        editor->setText(QStringLiteral("typed words"));
        // Position 6, length 5: the "words" of "typed words".
        editor->setSelection(6, 5);
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard()->text(), QStringLiteral("words"));
        QVERIFY(!clipboard()->mimeData()->hasFormat(kDataListType));
        clipboard()->setText(QStringLiteral("one\ntwo"));
        editor->setCursorPosition(0);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // Only the start is compared; how the editor shows the line break is left open. Had the
        // list taken the paste, it would hold four items.
        QVERIFY(editor->text().startsWith(QLatin1String("one")));
        QCOMPARE(w.ltvData->count(), 2);
    }

    // Typing data into another window neither reads nor writes the clipboard.
    void typingLeavesTheClipboardAlone()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        clipboard()->setText(QStringLiteral("the user's own"));
        // Made after setText, so that this test's own change isn't counted.
        QSignalSpy changed(clipboard(), &QClipboard::dataChanged);
        selectRows(w.ltvData, {0, 1});
        QSignalSpy finished(frm.fillingJob(), &FillingJob::finished);
        frm.ltvDataEndDrag(w.ltvData, QPoint(900, 700));
        QVERIFY(waitForSignals(finished, 1, 10000));
        // Tab comes between the items, with none after the last.
        QCOMPARE(m_fixture->recording->log,
                 (QStringList{"click 900,700", "text Alpha", "key Tab", "text Beta", "finish"}));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(clipboard()->text(), QStringLiteral("the user's own"));
    }

private:
    // Optional, so that init can build a new fixture for each test and cleanup can destroy it.
    std::optional<TWindowFixture> m_fixture;
};

QTEST_MAIN(TstClipboard)
#include "tst_clipboard.moc"
