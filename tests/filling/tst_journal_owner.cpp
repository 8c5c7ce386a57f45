// A start obeys only a journal of this user's own, in a private folder of this
// user's own, left by a delivery that is gone, and no larger than a delivery
// writes; any other journal is left alone or set aside, and the keyboard stays.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "input_methods/input_method.h"
#include "input_method_daemons.h"
#include "keymap_journal.h"
#include "x11/x11_queries.h"
#include "x11_test_case.h"

#include <xcb/xcb.h>

namespace {

// Giving a file to another user needs root's rights. Without them plant() returns false and the
// row fails at its QVERIFY.
constexpr uid_t Nobody = 65534;
// The keysym of ë; Latin-1 keysyms equal their character codes. It is the "eb" in the journal
// lines below.
constexpr quint32 Ediaeresis = 0xeb;

// How a journal is planted. Apart from Own, each value changes exactly one circumstance, the
// owner, the folder's mode or the lock, while the content stays one that would be restored.
enum class TPlant { Own, FileOfNobody, FolderOfNobody, FolderOpen, LiveWriter };
// Restored: applied and deleted. LeftAlone: nothing applied, the file stays where it is. SetAside:
// nothing applied, the file is renamed with ".rejected" added.
enum class TAfter { Restored, LeftAlone, SetAside };

// Reserves the whole size up front, as the largest row is big: with a three-digit keycode a line
// has 14 bytes, and 300,000 of them make 4.2 MB.
QByteArray repeated(const QByteArray &line, int times)
{
    QByteArray out;
    out.reserve(line.size() * times);
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

} // namespace

// At global scope, since the macro cannot stand inside the namespace that holds the two enums.
Q_DECLARE_METATYPE(TPlant)
Q_DECLARE_METATYPE(TAfter)

class TstJournalOwner : public TX11TestCase {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keymapJournal_data();
    void keymapJournal();
    void inputMethodJournal_data();
    void inputMethodJournal();
    void liveDeliveryKeepsTypingWhileAnotherStartRuns();

private:
    // plant() changes this folder's owner and mode, so the journal paths have to lie directly in
    // it; init() makes it anew for each row.
    QString folder() const { return m_session->tempPath() + QStringLiteral("/vellora-manager"); }
    quint8 spareKeycode() const;
    void bind(quint8 keycode, quint32 keysym);
    // Writes the journal and makes its owner, folder or writer what the row says.
    bool plant(const QString &path, const QByteArray &content, TPlant how);
    // The process that holds the lock in a LiveWriter row, otherwise null. It is started and
    // stopped through the session.
    QProcess *m_holder = nullptr;
};

void TstJournalOwner::init()
{
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
    // Also clears a ".rejected" file of an earlier row, which the LeftAlone rows would take for
    // their own.
    QDir(folder()).removeRecursively();
    QVERIFY(QDir().mkpath(folder()));
    // mkpath() follows the umask, which commonly gives 0755, the very mode the FolderOpen rows
    // expect to be refused.
    QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0700), 0);
}

// Runs after failed rows too, so it undoes all that a row may have left: the lock holder is
// stopped, the folder is taken back from nobody before it is removed, and setting the layout again
// clears a spare key that is still bound.
void TstJournalOwner::cleanup()
{
    if (m_holder)
        m_session->stop(m_holder);
    m_holder = nullptr;
    ::chown(QFile::encodeName(folder()).constData(), ::getuid(), ::getgid());
    QDir(folder()).removeRecursively();
    QVERIFY(m_session->setLayout(QStringLiteral("us")));
}

// Searches from the highest keycode down for one without any keysym, the kind of key a delivery
// can borrow. 0 means none was found; X keycodes start at 8, so it cannot be mistaken for a key.
quint8 TstJournalOwner::spareKeycode() const
{
    const std::vector<quint32> core = m_session->coreKeymap();
    const auto reply = connectDisplay(m_session->display());
    const xcb_setup_t *setup = xcb_get_setup(reply.get());
    // The core map is one flat list with the same number of keysyms for each keycode. With
    // keycodes 8 to 255 there are 248 rows, so 1736 entries give 7 per row, and keycode 255 starts
    // at 247 * 7 = 1729.
    const int per = int(core.size()) / (setup->max_keycode - setup->min_keycode + 1);
    for (int kc = setup->max_keycode; kc >= setup->min_keycode; --kc) {
        const auto row = core.begin() + (kc - setup->min_keycode) * per;
        if (std::all_of(row, row + per, [](quint32 s) { return s == 0; }))
            return quint8(kc);
    }
    return 0;
}

// Sets the plain and the shifted keysym of one key to the same value; 0 empties the key.
void TstJournalOwner::bind(quint8 keycode, quint32 keysym)
{
    const XConnection c = connectDisplay(m_session->display());
    const xcb_keysym_t syms[2] = {keysym, keysym};
    xcb_change_keyboard_mapping(c.get(), 1, keycode, 2, syms);
    // xcb only queues the request. Without waiting for the server, the next read of the map, over
    // another connection, could still see the old one.
    roundTrip(c.get());
}

// Returns false if any step fails, so a row cannot pass because its journal was never set up as
// intended.
bool TstJournalOwner::plant(const QString &path, const QByteArray &content, TPlant how)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    // Closing writes out what QFile still buffers, before the owner changes or another process
    // opens the file.
    file.close();
    const QByteArray name = QFile::encodeName(path);
    const QByteArray dir = QFile::encodeName(folder());
    switch (how) {
    case TPlant::Own:
        return true;
    case TPlant::FileOfNobody:
        return ::chown(name.constData(), Nobody, Nobody) == 0;
    case TPlant::FolderOfNobody:
        return ::chown(name.constData(), Nobody, Nobody) == 0 && ::chown(dir.constData(), Nobody, Nobody) == 0;
    case TPlant::FolderOpen:
        return ::chmod(dir.constData(), 0755) == 0;
    case TPlant::LiveWriter:
        // Another process holds the lock, as a delivery of another instance does.
        m_holder = m_session->start(QStringLiteral(FILLING_CRASH_HELPER), {QStringLiteral("--hold"), path});
        // Waits for the helper's word that it has the lock; a restore that ran earlier would find
        // the journal free.
        return m_holder->waitForReadyRead(10000) && m_holder->readAll().trimmed() == "held";
    }
    return false;
}

void TstJournalOwner::keymapJournal_data()
{
    QTest::addColumn<QByteArray>("line"); // %1 is the bound spare keycode
    QTest::addColumn<int>("times");
    QTest::addColumn<TPlant>("how");
    QTest::addColumn<TAfter>("after");

    // Keycode, keysyms to put back, keysyms the delivery had bound, in hexadecimal: the key was
    // empty and now carries ë on both levels.
    const QByteArray bound = "%1 0,0 eb,eb\n";
    QTest::newRow("own, writer gone") << bound << 1 << TPlant::Own << TAfter::Restored;
    QTest::newRow("own, same line 200 times") << bound << 200 << TPlant::Own << TAfter::Restored;
    QTest::newRow("file of nobody") << bound << 1 << TPlant::FileOfNobody << TAfter::LeftAlone;
    QTest::newRow("folder and file of nobody") << bound << 1 << TPlant::FolderOfNobody << TAfter::LeftAlone;
    QTest::newRow("folder mode 0755") << bound << 1 << TPlant::FolderOpen << TAfter::LeftAlone;
    QTest::newRow("live writer holds the lock") << bound << 1 << TPlant::LiveWriter << TAfter::LeftAlone;
    QTest::newRow("300,000 lines") << bound << 300000 << TPlant::Own << TAfter::SetAside;
    // The first line is a good one, yet it must not be applied either: a journal is taken whole or
    // not at all.
    QTest::newRow("garbage") << QByteArray("%1 0,0 eb,eb\n\x01\xff zz\n") << 1 << TPlant::Own << TAfter::SetAside;
    // Keys of the layout, as the lines of a journal planted to change them.
    QTest::newRow("a made z") << QByteArray("38 7a,5a 61,41\n") << 1 << TPlant::Own << TAfter::SetAside;
    // The last group is what the us layout has on the key now (s and S), so comparing that with
    // the current map would not stop the line. It is refused because it would change a key of the
    // layout itself.
    QTest::newRow("s made Return") << QByteArray("39 ff0d 73,53\n") << 1 << TPlant::Own << TAfter::SetAside;
    QTest::newRow("q left empty") << QByteArray("24 0 71,51\n") << 1 << TPlant::Own << TAfter::SetAside;
}

void TstJournalOwner::keymapJournal()
{
    QFETCH(QByteArray, line);
    QFETCH(int, times);
    QFETCH(TPlant, how);
    QFETCH(TAfter, after);

    // Two maps to compare with: this one from before the binding, which a restore must bring back,
    // and "rebound" below, which must stay when the journal is not obeyed.
    const std::vector<quint32> user = m_session->coreKeymap();
    const quint8 spare = spareKeycode();
    QVERIFY(spare != 0);
    // What a killed delivery leaves: the spare key still bound to ë.
    bind(spare, Ediaeresis);
    const std::vector<quint32> rebound = m_session->coreKeymap();
    QCOMPARE(m_session->keycodeOf(Ediaeresis), spare);

    const QString journal = keymapJournalPath(m_session->display());
    // Rows without %1 name their keycode themselves and pass through unchanged.
    const QByteArray content = repeated(line.replace("%1", QByteArray::number(spare)), times);
    QVERIFY(plant(journal, content, how));

    const int restored = restoreLeftoverKeymap(m_session->display());
    switch (after) {
    case TAfter::Restored:
        QCOMPARE(restored, 1); // once, however often the line stands
        QVERIFY(m_session->coreKeymap() == user);
        QVERIFY(!QFileInfo::exists(journal));
        break;
    case TAfter::LeftAlone:
        QCOMPARE(restored, 0);
        QVERIFY(m_session->coreKeymap() == rebound);
        QVERIFY(QFileInfo::exists(journal));
        QVERIFY(!QFileInfo::exists(journal + QStringLiteral(".rejected")));
        break;
    case TAfter::SetAside: {
        QCOMPARE(restored, 0);
        QVERIFY(m_session->coreKeymap() == rebound);
        QVERIFY(!QFileInfo::exists(journal));
        QFile aside(journal + QStringLiteral(".rejected"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // Same size as planted: the file was moved aside whole, not cut or rewritten.
        QCOMPARE(aside.size(), qint64(content.size()));
        // Gone from the journal's place: the next start does not read it again.
        QCOMPARE(restoreLeftoverKeymap(m_session->display()), 0);
        break;
    }
    }
    // In the rows that restored nothing the spare key still carries ë.
    bind(spare, 0);
}

void TstJournalOwner::inputMethodJournal_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TPlant>("how");
    QTest::addColumn<TAfter>("after");

    const QByteArray russian = "ibus xkb:ru::rus\n";
    QTest::newRow("own, writer gone") << russian << TPlant::Own << TAfter::Restored;
    QTest::newRow("file of nobody") << russian << TPlant::FileOfNobody << TAfter::LeftAlone;
    QTest::newRow("folder and file of nobody") << russian << TPlant::FolderOfNobody << TAfter::LeftAlone;
    QTest::newRow("folder mode 0755") << russian << TPlant::FolderOpen << TAfter::LeftAlone;
    QTest::newRow("live writer holds the lock") << russian << TPlant::LiveWriter << TAfter::LeftAlone;
    // 3 << 20 is 3,145,728 bytes of name, far more than an engine's name needs.
    QTest::newRow("3 MB engine name") << "ibus " + QByteArray(3 << 20, 'x') + '\n' << TPlant::Own << TAfter::SetAside;
    // Each line would be good by itself; the journal holds a single one.
    QTest::newRow("two lines") << russian + russian << TPlant::Own << TAfter::SetAside;
    QTest::newRow("unknown framework") << QByteArray("evil xkb:ru::rus\n") << TPlant::Own << TAfter::SetAside;
}

void TstJournalOwner::inputMethodJournal()
{
    QFETCH(QByteArray, content);
    QFETCH(TPlant, how);
    QFETCH(TAfter, after);

    TIBusDaemon ibus(*m_session);
    QVERIFY2(ibus.isRunning(), qPrintable(ibus.error()));
    // Shows that the daemon takes the engine the journal names. Going on to us then makes a
    // restore visible as a change.
    QVERIFY(ibus.setEngine(QStringLiteral("xkb:ru::rus")));
    QVERIFY(ibus.setEngine(QStringLiteral("xkb:us::eng")));
    const QString journal = inputMethodJournalPath(m_session->display());
    QVERIFY(plant(journal, content, how));

    const bool restored = restoreLeftoverInputMethod(m_session->display());
    // The row's expectation gives all four answers. Restored: true, Russian engine, neither file.
    // LeftAlone: false, us engine, journal in place. SetAside: false, us engine, only the
    // ".rejected" file.
    QCOMPARE(restored, after == TAfter::Restored);
    QCOMPARE(ibus.engine(), after == TAfter::Restored ? QStringLiteral("xkb:ru::rus") : QStringLiteral("xkb:us::eng"));
    QCOMPARE(QFileInfo::exists(journal), after == TAfter::LeftAlone);
    QCOMPARE(QFileInfo::exists(journal + QStringLiteral(".rejected")), after == TAfter::SetAside);
    if (after == TAfter::SetAside)
        QVERIFY(!restoreLeftoverInputMethod(m_session->display()));
}

// Two stores on one display: the second start runs while the first types.
void TstJournalOwner::liveDeliveryKeepsTypingWhileAnotherStartRuns()
{
    // a and b are on the us layout, ë and 東 are not: they need borrowed keys, and so a journal for
    // the second start to come upon.
    const QString text = QStringLiteral("aë東b");
    QStringList items;
    for (int i = 0; i < 20; ++i)
        items << text;
    // One text is 7 bytes in UTF-8 (1 + 2 + 3 + 1), so twenty with 19 tabs make 159. The helper is
    // handed the text once; the twenty here must match how often it types it.
    const QByteArray expected = items.join(QLatin1Char('\t')).toUtf8();
    const std::vector<quint32> user = m_session->coreKeymap();
    const QString journal = keymapJournalPath(m_session->display());

    TXtermCapture xterm(*m_session, expected.size());
    QVERIFY2(xterm.isReady(), qPrintable(xterm.error()));
    QProcessEnvironment env = m_session->environment();
    // Both helpers get the same runtime folder and so meet at the same journal.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_session->tempPath());
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(FILLING_CRASH_HELPER),
                {QString::number(xterm.center().x()), QString::number(xterm.center().y()), text});
    QVERIFY(first.waitForStarted());
    // Also ends when the helper does, so that a helper that quit early is reported at once by the
    // next check and not after ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(journal) || first.state() == QProcess::NotRunning, 10000);
    QVERIFY2(QFileInfo::exists(journal), "the delivery ended before the second start");

    // A store of its own, as another instance would have; the runtime folder and the display stay
    // shared.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_session->tempPath() + QStringLiteral("/second-store"));
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(FILLING_CRASH_HELPER), {QStringLiteral("--restore")});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitCode(), 0);
    // Nothing was restored. The exit code is 0 all the same: a journal in use is no error.
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("0 0"));
    const QByteArray said = second.readAllStandardError();
    QCOMPARE(said.count("left alone"), 1);
    QVERIFY2(said.contains(QFile::encodeName(journal)), said.constData());

    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    // Had the second start emptied the borrowed keys, ë and 東 would be missing or wrong from that
    // point on.
    QCOMPARE(QString::fromUtf8(xterm.read()), QString::fromUtf8(expected));
    // The first delivery cleans up after itself as if the second had never run.
    QVERIFY(m_session->coreKeymap() == user);
    QVERIFY(!QFileInfo::exists(journal));
}

QTEST_GUILESS_MAIN(TstJournalOwner)
#include "tst_journal_owner.moc"
