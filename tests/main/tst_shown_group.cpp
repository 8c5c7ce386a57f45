#include <QTest>
#include <QTreeWidgetItem>

#include "data_list.h"
#include "group_store.h"
#include "raw_store.h"
#include "recording_dialogs.h"
#include "shown_group.h"
#include "temp_home.h"

namespace {

class TRecordingHost : public ShownGroup::Host {
public:
    QTreeWidgetItem *current = nullptr;
    bool drag = false;
    QStringList statuses;
    QTreeWidgetItem *currentNode() const override { return current; }
    bool dragging() const override { return drag; }
    void showStatus(const QString &text) override { statuses.append(text); }
};

QStringList listed(const TDataList &list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(list.item(i)->text());
    return items;
}

// Another program's commit, through a connection of its own: into group G
// (Data0 becomes what Data1 holds), or into a key elsewhere.
void writeAsAnotherProgram(bool intoTheGroup)
{
    TRawStore other;
    QVERIFY(other.exec(intoTheGroup
                           ? "UPDATE vals SET data = (SELECT data FROM vals AS v WHERE v.key = vals.key AND v.name = "
                             "'Data1') WHERE name = 'Data0' AND key = (SELECT id FROM keys WHERE name = 'G')"
                           : "INSERT INTO keys(parent, name, fold) VALUES(NULL, 'Elsewhere', 'elsewhere')"));
}

} // namespace

class TstShownGroup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<TTempHome>();
        GroupStore::SaveGroupData({QStringLiteral("G")}, {QStringLiteral("a"), QStringLiteral("b")});
        m_host = std::make_unique<TRecordingHost>();
        m_list = std::make_unique<TDataList>();
        m_node = std::make_unique<QTreeWidgetItem>(QStringList{QStringLiteral("G")});
        m_host->current = m_node.get();
        m_shown = std::make_unique<ShownGroup>(m_list.get(), nullptr, *m_host);
        m_shown->show(m_node.get());
        QCOMPARE(listed(*m_list), (QStringList{"a", "b"}));
        QCOMPARE(m_shown->loads(), 1);
    }
    void cleanup()
    {
        m_shown.reset();
        m_node.reset();
        m_list.reset();
        m_host.reset();
        m_home.reset();
    }

    // A change of another program to the shown group is followed when nothing of
    // the user's is pending, asked about when something is, and left alone during
    // a drag or when the other program wrote elsewhere.
    void followsAnotherWriter_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("intoTheGroup");
        QTest::addColumn<bool>("dragging");
        QTest::addColumn<bool>("keepMine");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("questions");
        const QStringList mine{"a"}, ours{"a", "b"}, theirs{"b", "b"};
        QTest::newRow("elsewhere") << false << false << false << false << ours << 0;
        QTest::newRow("elsewhere, pending") << true << false << false << false << mine << 0;
        QTest::newRow("theirs") << false << true << false << false << theirs << 0;
        QTest::newRow("theirs during a drag") << false << true << true << false << ours << 0;
        QTest::newRow("theirs, pending, keep mine") << true << true << false << true << mine << 1;
        QTest::newRow("theirs, pending, take theirs") << true << true << false << false << theirs << 1;
    }
    void followsAnotherWriter()
    {
        QFETCH(bool, pending);
        QFETCH(bool, intoTheGroup);
        QFETCH(bool, dragging);
        QFETCH(bool, keepMine);
        QFETCH(QStringList, shown);
        QFETCH(int, questions);
        TRecordingDialogs dialogs;
        dialogs.answerYes = keepMine;
        if (pending)
            delete m_list->takeItem(1);
        writeAsAnotherProgram(intoTheGroup);
        m_host->drag = dragging;

        m_shown->followStore();
        QCOMPARE(listed(*m_list), shown);
        QCOMPARE(dialogs.questions.size(), questions);
        const bool reloaded = shown == QStringList{"b", "b"};
        QCOMPARE(m_shown->loads(), reloaded ? 2 : 1);
        QCOMPARE(m_host->statuses,
                 reloaded ? QStringList{QStringLiteral("\"G\" was reloaded: another program changed it.")} : QStringList());
        // Once followed or answered, the same change is neither asked about again
        // nor in the way of a save; after a drag it is still to be followed.
        QCOMPARE(m_shown->maySave(m_node.get(), true), !dragging);
        QCOMPARE(dialogs.questions.size(), questions);
    }

    // Whether the list may overwrite the store's copy at a save.
    void saveOverAnotherWriter_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("intoTheGroup");
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<bool>("keepMine");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<int>("questions");
        QTest::newRow("written elsewhere") << true << false << true << false << true << 0;
        // Nothing of the user's would be kept, only the other program's undone.
        QTest::newRow("theirs, nothing pending") << false << true << true << true << false << 0;
        QTest::newRow("theirs, pending, no asking") << true << true << false << true << false << 0;
        QTest::newRow("theirs, pending, keep mine") << true << true << true << true << true << 1;
        QTest::newRow("theirs, pending, take theirs") << true << true << true << false << false << 1;
    }
    void saveOverAnotherWriter()
    {
        QFETCH(bool, pending);
        QFETCH(bool, intoTheGroup);
        QFETCH(bool, mayAsk);
        QFETCH(bool, keepMine);
        QFETCH(bool, saves);
        QFETCH(int, questions);
        TRecordingDialogs dialogs;
        dialogs.answerYes = keepMine;
        if (pending)
            delete m_list->takeItem(1);
        writeAsAnotherProgram(intoTheGroup);
        QCOMPARE(m_shown->maySave(m_node.get(), mayAsk), saves);
        QCOMPARE(dialogs.questions.size(), questions);
        if (questions)
            QVERIFY(dialogs.questions.first().startsWith(
                QStringLiteral("Another program changed \"G\" in the store since it was shown here")));
    }

    // Another group than the shown one is not the list's to judge; a forgotten
    // node leaves nothing behind.
    void otherNodesAndForgetting()
    {
        QTreeWidgetItem other(QStringList{QStringLiteral("Other")});
        writeAsAnotherProgram(true);
        QVERIFY(m_shown->maySave(&other, false));
        m_shown->forget(&other);
        QCOMPARE(m_shown->node(), m_node.get());
        m_shown->forget(m_node.get());
        QCOMPARE(m_shown->node(), nullptr);
        QCOMPARE(m_shown->loads(), 0);
        QVERIFY(m_shown->baseline().isEmpty());
        QVERIFY(m_shown->maySave(m_node.get(), false));
    }

private:
    std::unique_ptr<TTempHome> m_home;
    std::unique_ptr<TRecordingHost> m_host;
    std::unique_ptr<TDataList> m_list;
    std::unique_ptr<QTreeWidgetItem> m_node;
    std::unique_ptr<ShownGroup> m_shown;
};

QTEST_MAIN(TstShownGroup)
#include "tst_shown_group.moc"
