#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include "data_list.h"
#include "dock.h"
#include "dockable_toolbar.h"
#include "groups_tree.h"
#include "main_window.h"
#include "recording_dialogs.h"
#include "registry.h"
#include "temp_home.h"
#include "window_fixture.h"

using namespace GroupStore;

namespace {

void select(QListWidget *list, const QList<int> &rows, int focused)
{
    list->clearSelection();
    list->setCurrentRow(focused, QItemSelectionModel::NoUpdate);
    for (int row : rows)
        list->item(row)->setSelected(true);
}

} // namespace

class TstDataCommands : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<TTempHome>();
        m_dialogs = std::make_unique<TRecordingDialogs>();
        {
            TRegistry reg;
            reg.CreateKey(GroupsRoot);
        }
        writeGroup({"Letters"}, {"A", "B", "C"});
        writeGroup({"Other"}, {});
    }
    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        m_home.reset();
    }

    void newData_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("confirmed") << "Jane" << int(Qt::Key_Return) << "Jane";
        QTest::newRow("confirmed empty") << "" << int(Qt::Key_Return) << "";
        QTest::newRow("escape") << "Jane" << int(Qt::Key_Escape) << "<New Data>";
    }
    void newData()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, caption);
        TfrmMain &w = window();
        select(w.ltvData, {0}, 0);
        w.mitNewDataClick();
        QCOMPARE(w.ltvData->count(), 4);
        QCOMPARE(w.ltvData->item(3)->text(), QStringLiteral("<New Data>"));
        // Only the new item's flag was set; the others keep theirs.
        QVERIFY(w.ltvData->item(3)->isSelected());
        QVERIFY(w.ltvData->item(0)->isSelected());
        QVERIFY(w.ltvData->isEditing());
        QVERIFY(answerEditor(w.ltvData, typed, Qt::Key(key)));
        QCOMPARE(w.ltvData->item(3)->text(), caption);
        // Only the moments of saving reach the store.
        QCOMPARE(storedItems({"Letters"}), (QStringList{"A", "B", "C"}));
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Other"}));
        QCOMPARE(storedItems({"Letters"}), (QStringList{"A", "B", "C", caption}));
    }

    void editDataEditsTheFocusedItem()
    {
        TfrmMain &w = window();
        select(w.ltvData, {0, 2}, 1);
        w.mitEditDataClick();
        QVERIFY(answerEditor(w.ltvData, "b2"));
        QCOMPARE(w.DataItems(), (QStringList{"A", "b2", "C"}));
        select(w.ltvData, {0, 2}, 1);
        w.mitConfirmDelete->setChecked(false);
        w.mitDeleteDataClick();
        QCOMPARE(w.DataItems(), QStringList{"b2"});
    }

    void deleteData_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("confirmed") << true << true << QStringList{"B"};
        QTest::newRow("refused") << true << false << QStringList{"A", "B", "C"};
        QTest::newRow("without asking") << false << false << QStringList{"B"};
    }
    void deleteData()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, answer);
        QFETCH(QStringList, left);
        TfrmMain &w = window();
        w.mitConfirmDelete->setChecked(confirm);
        m_dialogs->answerYes = answer;
        select(w.ltvData, {0, 2}, 0);
        w.mitDeleteDataClick();
        QCOMPARE(m_dialogs->questions,
                 confirm ? QStringList{"Are you sure you want to delete all selected data?"} : QStringList());
        QCOMPARE(w.DataItems(), left);
        if (!answer && confirm)
            QCOMPARE(w.ltvData->selectedItems().size(), 2);
        QCOMPARE(storedItems({"Letters"}), (QStringList{"A", "B", "C"}));
    }

    void deleteWithoutSelectionAsksNothing()
    {
        TfrmMain &w = window();
        w.ltvData->clearSelection();
        w.mitDeleteDataClick();
        QVERIFY(m_dialogs->questions.isEmpty());
        QCOMPARE(w.ltvData->count(), 3);
    }

    void selectAll()
    {
        TfrmMain &w = window();
        w.tevGroups->setFocus();
        w.mitSelectAllDataClick();
        QCOMPARE(w.ltvData->selectedItems().size(), 3);
        QVERIFY(w.ltvData->hasFocus());
    }

    void menuEnablingComesWhenTheMenuOpens_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("selectFirst");
        QTest::addColumn<bool>("editDelete");
        QTest::addColumn<bool>("selectAllItem");
        QTest::newRow("selection") << "Letters" << true << true << true;
        QTest::newRow("no selection") << "Letters" << false << false << true;
        QTest::newRow("empty list") << "Other" << false << false << false;
    }
    void menuEnablingComesWhenTheMenuOpens()
    {
        QFETCH(QString, group);
        QFETCH(bool, selectFirst);
        QFETCH(bool, editDelete);
        QFETCH(bool, selectAllItem);
        TfrmMain &w = window();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {group}));
        if (selectFirst)
            select(w.ltvData, {0}, 0);
        else
            w.ltvData->clearSelection();
        for (QMenu *menu : {w.mitData, w.pomData}) {
            const bool main = menu == w.mitData;
            QAction *edit = main ? w.mitEditData : w.pitEditData;
            // Start from the opposite state, so that the opening visibly sets it.
            edit->setEnabled(!editDelete);
            menu->popup(QPoint(0, 0));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QCOMPARE(edit->isEnabled(), editDelete);
            QCOMPARE((main ? w.mitDeleteData : w.pitDeleteData)->isEnabled(), editDelete);
            QCOMPARE((main ? w.mitSelectAllData : w.pitSelectAllData)->isEnabled(), selectAllItem);
            QVERIFY((main ? w.mitNewData : w.pitNewData)->isEnabled());
            menu->close();
        }
    }

    void buttonsFollowTheList()
    {
        TfrmMain &w = window();
        QVERIFY(!w.tbbEditData->isEnabled());
        QVERIFY(!w.tbbDeleteData->isEnabled());
        select(w.ltvData, {1}, 1);
        QVERIFY(w.tbbEditData->isEnabled());
        QVERIFY(w.tbbDeleteData->isEnabled());
        // The menu items follow only when their menu opens.
        w.mitDataClick(w.mitData);
        w.ltvData->clearSelection();
        QVERIFY(!w.tbbEditData->isEnabled());
        QVERIFY(w.mitEditData->isEnabled());
        w.mitConfirmDelete->setChecked(false);
        w.mitSelectAllDataClick();
        w.mitDeleteDataClick();
        QCOMPARE(w.ltvData->count(), 0);
        QVERIFY(!w.tbbSelectAllData->isEnabled());
        w.mitNewDataClick();
        QVERIFY(w.tbbSelectAllData->isEnabled());
    }

    void shortcutsRunTheMenuEnablingFirst()
    {
        TfrmMain &w = window();
        w.ltvData->setFocus();
        // An earlier opening left Edit Data enabled; with nothing selected now, F2 does nothing.
        select(w.ltvData, {0}, 0);
        w.mitDataClick(w.mitData);
        w.ltvData->clearSelection();
        QTest::keyClick(&w, Qt::Key_F2);
        QVERIFY(!w.ltvData->isEditing());
        w.mitConfirmDelete->setChecked(false);
        QTest::keyClick(&w, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w.ltvData->count(), 3);
        // With a selection they act, also when the menu item was left disabled.
        w.mitDataClick(w.mitData);
        QVERIFY(!w.mitEditData->isEnabled());
        select(w.ltvData, {2}, 2);
        QTest::keyClick(&w, Qt::Key_F2);
        QVERIFY(w.ltvData->isEditing());
        QVERIFY(answerEditor(w.ltvData, "c", Qt::Key_Escape));
        QTest::keyClick(&w, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(w.DataItems(), (QStringList{"A", "B"}));
        // Ctrl+Ins always adds.
        w.ltvData->clearSelection();
        QTest::keyClick(&w, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(w.ltvData->count(), 3);
        QVERIFY(w.ltvData->isEditing());
    }

    void columnSpansTheList()
    {
        TfrmMain &w = window();
        auto check = [&] {
            QTRY_COMPARE(w.ltvData->visualItemRect(w.ltvData->item(0)).width(), w.ltvData->viewport()->width());
        };
        check();
        w.resize(800, 500);
        check();
        w.splGroupsData->setSizes({300, 300});
        check();
        w.tbrOptions->dockTo(w.dckListViewLeft, 1);
        check();
        w.tbrEditData->floatAt(QPoint(10, 10));
        check();
    }

    void largeGroupLoadsScrollsAndSaves()
    {
        QStringList many;
        for (int i = 0; i < 10000; ++i)
            many << QStringLiteral("item %1").arg(i);
        writeGroup({"Big"}, many);
        TfrmMain &w = window();
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Big"}));
        QCOMPARE(w.ltvData->count(), 10000);
        w.ltvData->scrollToBottom();
        QCOMPARE(w.ltvData->verticalScrollBar()->value(), w.ltvData->verticalScrollBar()->maximum());
        w.ltvData->item(9999)->setText(QStringLiteral("last"));
        w.tevGroups->setCurrentItem(findNode(w.tevGroups, {"Other"}));
        const QStringList stored = storedItems({"Big"});
        QCOMPARE(stored.size(), 10000);
        QCOMPARE(stored.last(), QStringLiteral("last"));
        QCOMPARE(stored.at(5000), QStringLiteral("item 5000"));
    }

private:
    TfrmMain &window()
    {
        m_window = std::make_unique<TfrmMain>();
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("the window did not become active");
        m_window->tevGroups->setCurrentItem(findNode(m_window->tevGroups, {"Letters"}));
        return *m_window;
    }

    std::unique_ptr<TTempHome> m_home;
    std::unique_ptr<TRecordingDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_window;
};

QTEST_MAIN(TstDataCommands)
#include "tst_data_commands.moc"
