/*
 * Drives the program's main window through Qt Test to check finding text across all groups:
 * opening the find bar, matching, going to a match, leaving again, and typing matches out by drag.
 * The test rows start from the same small store of four groups, written before the window is shown
 * with Work as the current group. Most tests open the bar, type a query through a helper that
 * waits for the matches model to stop filling, then compare the rows shown as plain strings.
 * Several tests write to the store over a second SQLite connection, or watch it from there, to
 * check what the window notices and what it leaves untouched.
 */
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "caption_panel.h"
#include "data_list.h"
#include "find_bar.h"
#include "groups_tree.h"
#include "main_window.h"
#include "picker.h"
#include "raw_store.h"
#include "signal_wait.h"
#include "status_bar.h"
#include "window_fixture.h"

namespace {

// The cast gives null for any other model class, and callers use the result directly, so the view
// has to hold a TFindMatchesModel itself and not a proxy over one.
TFindMatchesModel *matchesOf(const TfrmMainUi &w)
{
    return qobject_cast<TFindMatchesModel *>(w.lvwFound->model());
}

// Types the query into the find bar (in place of what it held) and waits for the
// matches to fill.
bool findText(const TfrmMainUi &w, const QString &query)
{
    // With the old text selected, the first key typed replaces it. An empty query has no key to do
    // that, so Delete clears the selection instead.
    w.pnlFind->edit()->selectAll();
    if (query.isEmpty())
        QTest::keyClick(w.pnlFind->edit(), Qt::Key_Delete);
    else
        QTest::keyClicks(w.pnlFind->edit(), query);
    const QDeadlineTimer deadline(5000);
    // qWait runs the event loop between checks, so keys and timers are handled while waiting.
    // After five seconds the loop gives up, and the return value reports the failure.
    while (matchesOf(w)->isFilling() && !deadline.hasExpired())
        QTest::qWait(5);
    // The text is compared as well, so a key the editor dropped or changed fails the caller
    // instead of passing with matches for another query.
    return !matchesOf(w)->isFilling() && w.pnlFind->edit()->text() == query;
}

// The rows shown, as "data | group".
QStringList shownRows(const TfrmMainUi &w)
{
    QStringList rows;
    const QAbstractItemModel *model = w.lvwFound->model();
    // Column 0 holds the matched text and column 1 the path of the group it lies in. A top-level
    // group has no parent path, so its row ends in a bare separator, as in "Müller family | ".
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + QStringLiteral(" | ") + model->index(row, 1).data().toString();
    return rows;
}

// Replaces the selection with the given rows, adding them one at a time in the order listed, so a
// test can pick rows backwards. The row numbers count within the matches now shown.
void selectFound(const TfrmMainUi &w, const QList<int> &rows)
{
    QItemSelectionModel *selection = w.lvwFound->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(w.lvwFound->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The other connection's view of the store's version: it moves with every commit
// of the program's.
qint64 storeVersion(TRawStore &raw)
{
    sqlite3_stmt *statement = nullptr;
    qint64 version = -1;
    // SQLite changes data_version for commits made by other connections, not by this one. Two
    // readings can therefore be compared only when both come from the same raw connection. If the
    // statement can't be prepared or yields no row, the result stays -1.
    if (sqlite3_prepare_v2(raw.handle(), "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data supplies
// the rows for the slot of the same name, and init and cleanup run around each row, so no test
// sees another's changes.
class TstFind : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The fixture comes first, then the emptied store, then the groups, and the window last,
        // so it comes up on a filled store. The items are chosen for the queries below: accents,
        // capitals, a subgroup and a line break.
        m_fixture.emplace();
        TWindowFixture::emptyStore();
        writeGroup({"People"}, {"Jürgen Müller", "Ann Smith", "zoë"});
        writeGroup({"People", "Clients"}, {"Acme MULLER GmbH", "Bob"});
        writeGroup({"Work"}, {"muller@example.org", "Report", "Line one\nline two"});
        writeGroup({"Müller family"}, {"Anna", "Ben"});
        TfrmMain &frm = m_fixture->window(TWindowFixture::TShown::Active);
        // Work is the group shown when a test starts. The tests that return to the list, save an
        // open edit or count its items rely on its three items.
        frm.ui().tevGroups->setCurrentItem(findNode(frm.ui().tevGroups, {"Work"}));
    }
    void cleanup() { m_fixture.reset(); }

    void opensFromEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        // The values are object names looked up with findChild. The empty one stands for the
        // shortcut, which is pressed as a key and not chosen as an action.
        QTest::newRow("Data menu") << "mitFindData";
        QTest::newRow("data popup") << "pitFindData";
        QTest::newRow("Data toolbar") << "tbbFindData";
        QTest::newRow("Ctrl+F") << "";
    }
    void opensFromEveryControl()
    {
        QFETCH(QString, control);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        // Focus starts in the list, so the later check that it is in the find bar's editor shows
        // that opening moved it there.
        w.ltvData->setFocus();
        if (control.isEmpty()) {
            QTest::keyClick(&frm, Qt::Key_F, Qt::ControlModifier);
        } else {
            auto *item = frm.findChild<QAction *>(control);
            QVERIFY(!item->statusTip().isEmpty());
            QVERIFY(choose(item));
        }
        QVERIFY(w.pnlFind->isVisible());
        QVERIFY(w.lvwFound->isVisible());
        QVERIFY(!w.ltvData->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.pnlFind->edit());
        QCOMPARE(w.mitFindData->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    }

    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("rows");
        // The expected order matters, as the rows are compared as a list. The group whose own name
        // matches comes first, ahead of the items found inside groups.
        QTest::newRow("any case, accents ignored")
            << "muller"
            << QStringList{"Müller family | ", "Jürgen Müller | People", "Acme MULLER GmbH | People\\Clients",
                           "muller@example.org | Work"};
        QTest::newRow("capitals and accents typed") << "ZOË" << QStringList{"zoë | People"};
        QTest::newRow("a group's name") << "clien" << QStringList{"Clients | People"};
        QTest::newRow("a match in a subgroup") << "bob" << QStringList{"Bob | People\\Clients"};
        // The item is stored with a line break but shown on one row with a space in its place,
        // while the query still matches across the break.
        QTest::newRow("across a line break") << "one\nline" << QStringList{"Line one line two | Work"};
        QTest::newRow("nothing found") << "xyz" << QStringList{};
    }
    void matches()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, rows);
        const TfrmMainUi &w = m_fixture->current().ui();
        QVERIFY(choose(w.mitFindData));
        // The line editor takes no line break: the query is set as a paste would.
        if (query.contains('\n')) {
            w.pnlFind->edit()->setText(query);
            QTRY_VERIFY(!matchesOf(w)->isFilling());
        } else {
            QVERIFY(findText(w, query));
        }
        QCOMPARE(shownRows(w), rows);
        // The count has three wordings: none, exactly one, and a number. The four rows for
        // "muller" give "4 matches".
        QCOMPARE(w.pnlFind->countText(),
                 rows.isEmpty() ? QStringLiteral("No matches")
                 : rows.size() == 1 ? QStringLiteral("1 match")
                                    : QStringLiteral("%1 matches").arg(rows.size()));
    }

    // A narrower query after a wider one, and back.
    void queryNarrowsAndWidens()
    {
        const TfrmMainUi &w = m_fixture->current().ui();
        QVERIFY(choose(w.mitFindData));
        QVERIFY(findText(w, "an"));
        QCOMPARE(shownRows(w), (QStringList{"Anna | Müller family", "Ann Smith | People"}));
        // The keys go in directly because findText would replace the text. "an" grows to "anna",
        // which drops Ann Smith, and two Backspaces bring back "an" and both rows.
        QTest::keyClicks(w.pnlFind->edit(), "na");
        QTRY_VERIFY(!matchesOf(w)->isFilling());
        QCOMPARE(shownRows(w), (QStringList{"Anna | Müller family"}));
        QTest::keyClick(w.pnlFind->edit(), Qt::Key_Backspace);
        QTest::keyClick(w.pnlFind->edit(), Qt::Key_Backspace);
        QTRY_VERIFY(!matchesOf(w)->isFilling());
        QCOMPARE(shownRows(w), (QStringList{"Anna | Müller family", "Ann Smith | People"}));
    }

    void escapeReturnsToTheGroupShown_data()
    {
        QTest::addColumn<bool>("fromMatches");
        QTest::newRow("from the find bar") << false;
        QTest::newRow("from the matches") << true;
    }
    void escapeReturnsToTheGroupShown()
    {
        QFETCH(bool, fromMatches);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        // Report is selected before the bar opens, so the end of the test can check that Escape
        // brings back the selection along with the group.
        w.ltvData->item(1)->setSelected(true);
        QVERIFY(choose(w.mitFindData));
        QVERIFY(findText(w, "b"));
        QCOMPARE(w.pnlDataView->caption(), QStringLiteral("Found in all groups"));
        if (fromMatches) {
            // Down moves focus from the editor to the matches. The Escape below goes to whichever
            // widget has focus, so both rows of the test share it.
            QTest::keyClick(w.pnlFind->edit(), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), w.lvwFound);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.pnlFind->isVisible());
        QVERIFY(!w.lvwFound->isVisible());
        QVERIFY(w.ltvData->isVisible());
        QCOMPARE(w.tevGroups->currentItem(), findNode(w.tevGroups, {"Work"}));
        QCOMPARE(w.pnlDataView->caption(), QStringLiteral("Data in Work"));
        QCOMPARE(frm.DataItems(), (QStringList{"muller@example.org", "Report", "Line one\nline two"}));
        QCOMPARE(w.ltvData->selectedItems(), QList<QListWidgetItem *>{w.ltvData->item(1)});
        QCOMPARE(QApplication::focusWidget(), w.ltvData);
    }

    void goesToAMatch_data()
    {
        // A row of -1 means Return is pressed in the find bar with no match picked. An item of -1
        // means the match is a group, so no item is expected to be selected.
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("group");
        QTest::addColumn<int>("item");
        QTest::newRow("Return in the find bar: the first") << "muller" << -1 << "return" << QStringList{"Müller family"} << -1;
        // Row 2 of the "muller" matches is "Acme MULLER GmbH", the first item of Clients, hence
        // item 0 there.
        QTest::newRow("Return on a match in a subgroup")
            << "muller" << 2 << "return" << QStringList{"People", "Clients"} << 0;
        QTest::newRow("double click on a match") << "muller" << 1 << "double click" << QStringList{"People"} << 0;
        QTest::newRow("a match in the group shown") << "report" << 0 << "return" << QStringList{"Work"} << 1;
        QTest::newRow("a subgroup by its name") << "clients" << 0 << "double click" << QStringList{"People", "Clients"} << -1;
    }
    void goesToAMatch()
    {
        QFETCH(QString, query);
        QFETCH(int, row);
        QFETCH(QString, how);
        QFETCH(QStringList, group);
        QFETCH(int, item);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        QVERIFY(choose(w.mitFindData));
        QVERIFY(findText(w, query));
        if (row < 0) {
            QTest::keyClick(w.pnlFind->edit(), Qt::Key_Return);
        } else {
            const QModelIndex at = w.lvwFound->model()->index(row, 0);
            w.lvwFound->setCurrentIndex(at);
            if (how == QLatin1String("return")) {
                QTest::keyClick(w.lvwFound, Qt::Key_Return);
            } else {
                // A double click is sent to the viewport, whose coordinates visualRect uses.
                const QPoint centre = w.lvwFound->visualRect(at).center();
                QTest::mouseDClick(w.lvwFound->viewport(), Qt::LeftButton, {}, centre);
            }
        }
        QVERIFY(!w.pnlFind->isVisible());
        QVERIFY(w.ltvData->isVisible());
        QCOMPARE(TfrmMain::groupPath(w.tevGroups->currentItem()), group);
        QStringList stored;
        // The list is compared with the whole group as stored, so going to a match has to show all
        // its items and not just those that matched.
        GroupStore::LoadGroupData(group, stored);
        QCOMPARE(frm.DataItems(), stored);
        // Going to a group leaves the focus in the tree with nothing selected. Going to an item
        // selects it, makes it current and puts the focus in the list.
        if (item < 0) {
            QVERIFY(w.ltvData->selectedItems().isEmpty());
            QCOMPARE(QApplication::focusWidget(), w.tevGroups);
        } else {
            QCOMPARE(w.ltvData->selectedItems(), QList<QListWidgetItem *>{w.ltvData->item(item)});
            QCOMPARE(w.ltvData->currentRow(), item);
            QCOMPARE(QApplication::focusWidget(), w.ltvData);
        }
    }

    // An item being edited is saved as the bar opens, as leaving the group would save
    // it, and is found.
    void openEditIsSavedFirst()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        w.ltvData->setCurrentRow(1);
        QVERIFY(choose(w.mitEditData));
        QLineEdit *editor = openEditor(w.ltvData);
        QVERIFY(editor);
        // The text is set without Return, so the edit is still open when Ctrl+F is pressed and
        // opening the bar has to commit it.
        editor->setText(QStringLiteral("Überweisung"));
        QTest::keyClick(&frm, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(w.pnlFind->isVisible());
        QCOMPARE(storedItems({"Work"}), (QStringList{"muller@example.org", "Überweisung", "Line one\nline two"}));
        QVERIFY(findText(w, "uberw"));
        QCOMPARE(shownRows(w), QStringList{"Überweisung | Work"});
    }

    // Finding and going about the matches writes nothing; only the save of the
    // list shown as the bar opens does, as a group change would.
    void findingWritesNothing()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        TRawStore raw;
        QVERIFY(choose(w.mitFindData));
        // Taken after the bar has opened, since opening saves the list shown and may move the
        // version. The same connection reads it again at the end.
        const qint64 opened = storeVersion(raw);
        // The queries widen, narrow, go empty and find nothing, so each kind of change to the
        // matches is covered by the one version check.
        for (const char *query : {"m", "mu", "muller", "", "zz", "people"})
            QVERIFY(findText(w, query));
        selectFound(w, {0});
        QVERIFY(choose(w.mitSelectAllData));
        QCOMPARE(w.lvwFound->selectionModel()->selectedRows().size(), w.lvwFound->model()->rowCount());
        QTest::keyClick(w.pnlFind->edit(), Qt::Key_Escape);
        QCOMPARE(storeVersion(raw), opened);
    }

    // Another program's write shows with the next key typed.
    void storeChangesShowInTheMatches()
    {
        const TfrmMainUi &w = m_fixture->current().ui();
        QVERIFY(choose(w.mitFindData));
        QVERIFY(findText(w, "zz"));
        QCOMPARE(shownRows(w), QStringList{});
        {
            // The block ends the raw connection's life before the next key is typed. The new item
            // is attached to Work by looking up its id in keys.
            TRawStore raw;
            QVERIFY(raw.exec("INSERT INTO vals(key, name, fold, type, data) SELECT id, 'Data3', 'data3', 1, "
                             "CAST('Pizzazz' AS BLOB) FROM keys WHERE name = 'Work'"));
        }
        // The query becomes "zza", which "Pizzazz" contains. The row can appear only if the search
        // sees the item added since "zz" found nothing.
        QTest::keyClick(w.pnlFind->edit(), Qt::Key_A);
        QTRY_VERIFY(!matchesOf(w)->isFilling());
        QCOMPARE(shownRows(w), QStringList{"Pizzazz | Work"});
    }

    // The library is read ahead, and again after a write, while nothing is open: the
    // picker then lists its rows as it opens, the write among them, with no reading
    // left to wait for.
    void pickerOpensOnTheReadingMadeAhead_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("nothing written since") << "";
        QTest::newRow("this program wrote") << "this";
        QTest::newRow("another program wrote") << "other";
    }
    void pickerOpensOnTheReadingMadeAhead()
    {
        QFETCH(QString, writer);
        TfrmMain &frm = m_fixture->current();
        QTRY_VERIFY_WITH_TIMEOUT(matchesOf(frm.ui())->libraryIsCurrent(), 5000);
        if (writer == QLatin1String("this")) {
            // The group's whole list is passed again with Zoltán added.
            writeGroup({"People"}, {"Jürgen Müller", "Ann Smith", "zoë", "Zoltán"});
        } else if (writer == QLatin1String("other")) {
            TRawStore raw;
            QVERIFY(raw.exec("INSERT INTO vals(key, name, fold, type, data) SELECT id, 'Data3', 'data3', 1, "
                             "CAST('Zoltán' AS BLOB) FROM keys WHERE name = 'People'"));
        }
        if (!writer.isEmpty()) {
            // Checked right after the write, with no wait in between: the reading has to count as
            // out of date at once, and becomes current again only after the wait below.
            QVERIFY(!matchesOf(frm.ui())->libraryIsCurrent());
            QTRY_VERIFY_WITH_TIMEOUT(matchesOf(frm.ui())->libraryIsCurrent(), 5000);
        }
        frm.ShowPicker();
        TFindMatchesModel *rows = frm.picker()->model();
        QVERIFY(!rows->isFilling());
        // Four is the number of groups init writes. The added item creates no group, so the count
        // is the same for all three rows of the test.
        QCOMPARE(rows->rowCount(), 4);
        frm.picker()->query()->setText(QStringLiteral("zoltan"));
        // No event loop runs between setting the text and this check, so the search has to be
        // complete by the time setText returns.
        QVERIFY(!rows->isFilling());
        QCOMPARE(rows->rowCount(), writer.isEmpty() ? 0 : 1);
        if (!writer.isEmpty())
            QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("Zoltán"));
        QTest::keyClick(frm.picker()->query(), Qt::Key_Escape);
    }

    // The rows shown stand for the reading they were found in while the library is
    // read again behind them; the next key searches the new reading.
    void matchesStandWhileTheLibraryIsReadAgain()
    {
        const TfrmMainUi &w = m_fixture->current().ui();
        QVERIFY(choose(w.mitFindData));
        QVERIFY(findText(w, "mull"));
        const QStringList before = shownRows(w);
        QCOMPARE(before.size(), 4);
        {
            TRawStore raw;
            // This removes the items but leaves the groups in keys. After the next key the query
            // is "mulle", and the group named Müller family is the one match left of the four.
            QVERIFY(raw.exec("DELETE FROM vals"));
        }
        QVERIFY(!matchesOf(w)->libraryIsCurrent());
        QTRY_VERIFY_WITH_TIMEOUT(matchesOf(w)->libraryIsCurrent(), 5000);
        QCOMPARE(shownRows(w), before);
        QTest::keyClick(w.pnlFind->edit(), Qt::Key_E);
        QTRY_VERIFY(!matchesOf(w)->isFilling());
        QCOMPARE(shownRows(w), QStringList{"Müller family | "});
    }

    // While matches stand in for the list, the list's edit commands are off; a group
    // picked in the tree closes the bar and shows that group.
    void listCommandsWhileFinding()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        // An item of the hidden list is selected, so a delete command that still reached the list
        // would have something to remove. The count of three after Ctrl+Delete shows that it did
        // not.
        w.ltvData->item(0)->setSelected(true);
        QVERIFY(choose(w.mitFindData));
        QVERIFY(findText(w, "a"));
        selectFound(w, {0});
        QVERIFY(openMenu(w.mitData));
        w.mitData->close();
        QVERIFY(!w.mitEditData->isEnabled());
        QVERIFY(!w.mitDeleteData->isEnabled());
        QVERIFY(w.mitCopyData->isEnabled());
        QVERIFY(!w.tbbDeleteData->isEnabled());
        w.mitConfirmDelete->setChecked(false);
        QTest::keyClick(&frm, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(frm.DataItems().size(), 3);
        // People is picked because Work is already current, and setting a tree's current item to
        // the same one signals no change.
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"People"}));
        QVERIFY(!w.pnlFind->isVisible());
        QVERIFY(w.ltvData->isVisible());
        QCOMPARE(frm.DataItems(), storedItems({"People"}));
    }

    // Selected matches are typed in the order shown, whatever order they were picked
    // in; a group's row brings all of its data.
    void dragTypesMatchesInTheirOrder_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("typed");
        const QString click = QStringLiteral("click 900,700");
        // Rows 3, 1 and 2 are typed as 1, 2, 3. Tab goes between items and not after the last one.
        QTest::newRow("picked backwards")
            << QList<int>{3, 1, 2} << QStringList{click, "text Jürgen Müller", "key Tab", "text Acme MULLER GmbH",
                                                  "key Tab", "text muller@example.org", "finish"};
        // Row 0 is the group Müller family, which expands to Anna and Ben in its place, followed
        // by the item from row 3.
        QTest::newRow("a group's row")
            << QList<int>{0, 3} << QStringList{click, "text Anna", "key Tab", "text Ben", "key Tab",
                                               "text muller@example.org", "finish"};
    }
    void dragTypesMatchesInTheirOrder()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, typed);
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        QVERIFY(choose(w.mitFindData));
        QVERIFY(findText(w, "muller"));
        selectFound(w, selected);
        // The spy is attached before the drop, so a finish signal sent early is not missed.
        QSignalSpy finished(frm.fillingJob(), &FillingJob::finished);
        // The drop point is in screen coordinates and has to lie outside the program's window,
        // where a drop types nothing. It is also the point of the click that opens the expected
        // log.
        frm.ltvDataEndDrag(w.lvwFound, QPoint(900, 700));
        QVERIFY(waitForSignals(finished, 1, 10000));
        QCOMPARE(m_fixture->recording->log, typed);
        // The bar stays open on its matches.
        QVERIFY(w.lvwFound->isVisible());
        QCOMPARE(shownRows(w).size(), 4);
    }

    void dropOnTheOwnWindowTypesNothing()
    {
        TfrmMain &frm = m_fixture->current();
        const TfrmMainUi &w = frm.ui();
        QVERIFY(choose(w.mitFindData));
        QVERIFY(findText(w, "muller"));
        selectFound(w, {1});
        // The centre of the matches view is turned into a screen position, so the drop lands on
        // the window the drag came from.
        frm.ltvDataEndDrag(w.lvwFound, w.lvwFound->mapToGlobal(w.lvwFound->rect().center()));
        QVERIFY(!frm.fillingJob()->isRunning());
        // Time for the recording backend to note a click or a key, had a delivery started: none may.
        QTest::qWait(50);
        QVERIFY(m_fixture->recording->log.isEmpty());
        QCOMPARE(w.stbManager->panelText(0), QString());
    }

private:
    // Optional so that init can build a new fixture and cleanup can destroy it for each row, while
    // the test object itself lives through the whole run.
    std::optional<TWindowFixture> m_fixture;
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TstFind)
#include "tst_find.moc"
