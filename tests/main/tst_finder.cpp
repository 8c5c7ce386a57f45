/*
 * Drives a real Finder with a find bar, a matches view and a plain widget standing for the list,
 * over a small store in a temporary home. The tests type a query, wait until the matches are
 * filled, then select, go or close. What Finder asks of the window lands in a recording host as
 * short words, and comparing that list checks both which calls came and their order.
 */
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

#include "find_bar.h"
#include "finder.h"
#include "group_store.h"
#include "recording_dialogs.h"
#include "temp_home.h"

namespace {

// Writes down what finding asked of the window, in order.
class TRecordingHost : public Finder::Host {
public:
    // Grows over the whole test; tests that care about one step clear it just before that step.
    QStringList asked;
    // Runs inside goTo when set, letting a test look at the finder, or call it, in the middle of
    // going.
    std::function<void()> whileGoing;
    void saveListInto(TFindMatchesModel *) override { asked << QStringLiteral("save"); }
    void findingChanged(bool finding) override { asked << (finding ? QStringLiteral("finding") : QStringLiteral("list")); }
    void goTo(const GroupPath &path, int item, const QString &text) override
    {
        // A group is asked for with item -1 and no text, which leaves a blank at the end: "go Veg
        // -1 ".
        asked << QStringLiteral("go %1 %2 %3").arg(path.join(QLatin1Char('/'))).arg(item).arg(text);
        if (whileGoing)
            whileGoing();
    }
    void focusList() override { asked << QStringLiteral("focus list"); }
    void foundSelectionChanged() override {}
};

} // namespace

class TstFinder : public QObject {
    Q_OBJECT

private slots:
    // The home comes first because the groups are saved into its store. The finder comes last, as
    // it is given the bar, the view, the list and the host.
    void init()
    {
        m_home = std::make_unique<TTempHome>();
        GroupStore::SaveGroupData({QStringLiteral("Fruit")}, {QStringLiteral("apple"), QStringLiteral("banana")});
        GroupStore::SaveGroupData({QStringLiteral("Fruit"), QStringLiteral("Pies")}, {QStringLiteral("apple pie")});
        GroupStore::SaveGroupData({QStringLiteral("Veg")}, {QStringLiteral("carrot")});
        m_bar = std::make_unique<TFindBar>();
        m_view = std::make_unique<TFindMatches>();
        m_list = std::make_unique<QWidget>();
        // The closed state, from which each test starts.
        m_bar->hide();
        m_view->hide();
        m_host = std::make_unique<TRecordingHost>();
        m_finder = std::make_unique<Finder>(m_bar.get(), m_view.get(), m_list.get(), *m_host, nullptr);
    }
    // The reverse of init: the finder goes before the widgets and the host it was given, and the
    // home goes last.
    void cleanup()
    {
        m_finder.reset();
        m_host.reset();
        m_list.reset();
        m_view.reset();
        m_bar.reset();
        m_home.reset();
    }

    // Opening saves the list first, so that what it holds is searched; opening
    // again only selects the text.
    void openSavesFirst()
    {
        QVERIFY(!m_finder->finding());
        m_finder->open();
        QVERIFY(m_finder->finding());
        QVERIFY(!m_bar->isHidden() && !m_view->isHidden());
        QVERIFY(m_list->isHidden());
        m_finder->open();
        // One "save" and one "finding" for two calls: the second open asked nothing of the host.
        QCOMPARE(m_host->asked, (QStringList{"save", "finding"}));
    }

    void countsAsTyped_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("nothing typed") << "" << "" << 0;
        QTest::newRow("one item") << "carrot" << "1 match" << 1;
        QTest::newRow("items in a group and its subgroup") << "apple" << "2 matches" << 2;
        // Only the group Pies matches, whatever the case of its letters; the item "apple pie" has
        // no "pies" in it.
        QTest::newRow("a group's name") << "pies" << "1 match" << 1;
        QTest::newRow("none") << "quince" << "No matches" << 0;
    }
    void countsAsTyped()
    {
        QFETCH(QString, query);
        QFETCH(QString, count);
        QFETCH(int, rows);
        m_finder->open();
        m_bar->edit()->setText(query);
        // Runs the event loop until the model has finished filling, so that the count and the rows
        // compared are the final ones.
        QTRY_VERIFY(!m_finder->matches()->isFilling());
        QCOMPARE(m_bar->countText(), count);
        QCOMPARE(m_finder->matches()->rowCount(), rows);
    }

    // Closed text changes search nothing.
    void closedBarDoesNotSearch()
    {
        m_bar->edit()->setText(QStringLiteral("apple"));
        // No signal tells that a search did not start, so the event loop gets a little time in
        // which a wrong one would show.
        QTest::qWait(20);
        QCOMPARE(m_finder->matches()->rowCount(), 0);
        QCOMPARE(m_bar->countText(), QString());
    }

    // The selected rows in the order shown; a group's row brings all its data.
    void foundTexts_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("nothing selected") << "apple" << QList<int>{} << QStringList{};
        // Row 1 is selected before row 0, yet the texts come by row.
        QTest::newRow("in the order shown") << "apple" << QList<int>{1, 0} << QStringList{"apple", "apple pie"};
        // The group's own two items, without "apple pie" from its subgroup.
        QTest::newRow("a group") << "fruit" << QList<int>{0} << QStringList{"apple", "banana"};
    }
    void foundTexts()
    {
        QFETCH(QString, query);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, texts);
        m_finder->open();
        m_bar->edit()->setText(query);
        QTRY_VERIFY(!m_finder->matches()->isFilling());
        // Select without Clear adds each row to those already selected.
        for (int row : selected)
            m_view->selectionModel()->select(m_finder->matches()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(m_finder->foundTexts(), texts);
    }

    // Going to a match closes the bar first, then asks the window for the current
    // match's group and item, or the first's; a group chosen on the way keeps it so.
    void goesToTheMatch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("going");
        // -1 leaves the view without a current row set by the test, so the first match is
        // expected.
        QTest::newRow("the first") << "apple" << -1 << "go Fruit 0 apple";
        // Row 1 is "apple pie", which is item 0 within its own group Pies, so the item number is
        // not the row number.
        QTest::newRow("the current") << "apple" << 1 << "go Fruit/Pies 0 apple pie";
        QTest::newRow("a group") << "veg" << -1 << "go Veg -1 ";
    }
    void goesToTheMatch()
    {
        QFETCH(QString, query);
        QFETCH(int, current);
        QFETCH(QString, going);
        m_finder->open();
        m_bar->edit()->setText(query);
        QTRY_VERIFY(!m_finder->matches()->isFilling());
        if (current >= 0)
            m_view->setCurrentIndex(m_finder->matches()->index(current, 0));
        // Starts as true, so the check below also fails if goTo was never called.
        bool findingWhileGoing = true;
        // Acts as a window that reports the newly chosen group while still inside goTo. The
        // expected list holds a single "list", so this must not close a second time.
        m_host->whileGoing = [&] {
            findingWhileGoing = m_finder->finding();
            m_finder->groupChosen();
        };
        // Drops the "save" and "finding" left by opening.
        m_host->asked.clear();
        m_finder->goToFound();
        QVERIFY(!findingWhileGoing);
        QCOMPARE(m_host->asked, (QStringList{"list", going}));
    }

    // With nothing to go to, finding stays open and the host is asked nothing, not even to show
    // the list again.
    void noMatchGoesNowhere()
    {
        m_finder->open();
        m_bar->edit()->setText(QStringLiteral("quince"));
        QTRY_VERIFY(!m_finder->matches()->isFilling());
        m_host->asked.clear();
        m_finder->goToFound();
        QVERIFY(m_finder->finding());
        QVERIFY(m_host->asked.isEmpty());
    }

    // Escape gives the keys back to the list; choosing a group only closes.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("Escape in the bar") << "bar" << QStringList{"list", "focus list"};
        QTest::newRow("Escape in the matches") << "view" << QStringList{"list", "focus list"};
        QTest::newRow("close button") << "button" << QStringList{"list", "focus list"};
        QTest::newRow("a group chosen") << "group" << QStringList{"list"};
    }
    void closing()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, asked);
        m_finder->open();
        m_host->asked.clear();
        // Four ways to close, one result for the widgets; they differ only in whether the list is
        // given the focus.
        if (how == QLatin1String("bar"))
            m_bar->onEscape();
        else if (how == QLatin1String("view"))
            m_view->onEscape();
        else if (how == QLatin1String("button"))
            m_bar->closeButton()->click();
        else
            m_finder->groupChosen();
        QVERIFY(!m_finder->finding());
        QVERIFY(m_bar->isHidden() && m_view->isHidden());
        QVERIFY(!m_list->isHidden());
        QCOMPARE(m_host->asked, asked);
        // Closed, nothing more happens.
        m_finder->groupChosen();
        // Both calls find it closed already, so neither may add another "list" or "focus list".
        m_finder->close();
        QCOMPARE(m_host->asked, asked);
    }

private:
    // Declared in the order init makes them, so that members still set at destruction also go in
    // reverse, the finder first.
    std::unique_ptr<TTempHome> m_home;
    std::unique_ptr<TFindBar> m_bar;
    std::unique_ptr<TFindMatches> m_view;
    std::unique_ptr<QWidget> m_list;
    std::unique_ptr<TRecordingHost> m_host;
    std::unique_ptr<Finder> m_finder;
};

QTEST_MAIN(TstFinder)
#include "tst_finder.moc"
