/*
 * Brings the settings database into states in which it can't be used, such as damaged pages, junk
 * contents, a full disk or a link, FIFO or file in its way, and checks the exact error and that
 * nothing on disk was changed. errorOf turns a thrown store error into text, while readAll, modeOf
 * and dumpTree take what is there before and after. Some tests cover stores that do work and check
 * that their modes are narrowed and a link is followed. StoreDatabase::closeAll comes before a
 * file is compared or replaced where an open connection could still matter.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "damaged_store.h"
#include "group_store.h"
#include "raw_store.h"
#include "reg_file.h"
#include "reg_file_samples.h"
#include "registry.h"
#include "store_database.h"
#include "store_fixture.h"
#include "store_test_case.h"

using namespace StoreFixture;
using namespace RegFileSamples;

namespace {

// Gives the file name as the bytes that POSIX calls take. The array is a temporary, so constData()
// may be used within the same call but not kept.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// A file that can't be opened gives a marker and not an empty array, so a missing file differs
// from an empty one. A folder gives the marker too.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// lstat looks at a link itself and does not follow it. The mask keeps the setuid, setgid and
// sticky bits besides the permissions, and -1 for a missing path can't equal any masked mode.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// The message of the store error that `action` throws; empty when it throws none.
QString errorOf(const std::function<void()> &action)
{
    // Only ERegistryException is caught; an exception of another type goes on to the caller. When
    // nothing is thrown the empty result fails the message checks, so a store wrongly accepted is
    // noticed.
    try {
        action();
    } catch (const ERegistryException &e) {
        return e.message();
    }
    return QString();
}

} // namespace

// Stores that can't be used as they are, and what is done with them.
class TstStoreFaults : public TStoreTestCase {
    Q_OBJECT

private slots:
    void damagedStoreIsRefusedAndKept_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("import") << true;
        QTest::newRow("export") << false;
    }

    // Export always refused a damaged file; import wrote into it and said nothing.
    void damagedStoreIsRefusedAndKept()
    {
        QFETCH(bool, import);
        DamagedStore::writeManyPages(QStringLiteral("\\Groups\\G"), 80, 20);
        DamagedStore::damageMiddlePage();
        const QString path = StoreDatabase::defaultPath();
        // Taken after the damage was done and before the store is used again, so the comparison at
        // the end covers whatever import or export did.
        const QByteArray damaged = readAll(path);
        const QString message = errorOf([import] {
            if (import)
                RegFile::importReg(reg5(QStringLiteral("[HKCU\\New]\n\"v\"=\"1\"\n")));
            else
                RegFile::exportReg();
        });
        // The words in the parentheses are left open: only the text before them and the ending are
        // checked.
        QVERIFY2(message.startsWith(QStringLiteral("Cannot use the store \"%1\": the file is damaged (").arg(path)),
                 qPrintable(message));
        QVERIFY2(message.endsWith(QStringLiteral("; it was left as it is")), qPrintable(message));
        // Closing first means that anything a connection writes while it closes is in the file
        // before it is compared. A journal left behind would also be a sign of a write that was
        // begun.
        StoreDatabase::closeAll();
        QCOMPARE(readAll(path), damaged);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
    }

    // Once a read met the damage, no write goes into the file: neither a save that
    // would have fitted nor one of settings elsewhere in it.
    void damagedStoreTakesNoMoreWrites()
    {
        DamagedStore::writeManyPages(QStringLiteral("\\Groups\\G"), 80, 20);
        DamagedStore::damageMiddlePage();
        const QByteArray damaged = readAll(StoreDatabase::defaultPath());
        // The export reads through the store and so meets the bad page. The save below comes after
        // it without a closeAll, as the refusal rests on what this read found.
        const QString found = errorOf([] { RegFile::exportReg(); });
        QVERIFY2(found.contains(QStringLiteral("the file is damaged")), qPrintable(found));
        // This key has nothing to do with the damaged groups. The message says "Cannot save to"
        // and has no reason in parentheses, unlike the one for the damage when it is first met.
        const QString refused = errorOf([] {
            TRegistry reg;
            reg.OpenKey(QStringLiteral("\\Software\\Settings"), true);
            reg.WriteString(QStringLiteral("v"), QStringLiteral("1"));
            reg.commit();
        });
        QCOMPARE(refused, QStringLiteral("Cannot save to the store \"%1\": the file is damaged; it was left as it is")
                              .arg(StoreDatabase::defaultPath()));
        StoreDatabase::closeAll();
        QCOMPARE(readAll(StoreDatabase::defaultPath()), damaged);
    }

    void fullDiskIsNamed_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("save of a group") << false;
        QTest::newRow("import") << true;
    }

    // "Failed to set data for 'Data31'" alone said neither where nor why.
    void fullDiskIsNamed()
    {
        QFETCH(bool, import);
        // The store must have its tables before the limit is set, and this key gives the final
        // comparison something to hold.
        writeKey(QStringLiteral("\\Seed"), {QStringLiteral("v=1")});
        const QStringList before = dumpTree();
        // The store may grow by two pages only, as on a disk that is full.
        sqlite3 *db = StoreDatabase::forCurrentUser().handle();
        // SQLite keeps this limit for the connection and not in the file, so the code under test
        // has to use this same handle; a closeAll in between would lift it. 8 is the limit for the
        // whole file, so a store that needs more pages for its tables would leave less than the
        // two.
        QCOMPARE(sqlite3_exec(db, "PRAGMA max_page_count = 8", nullptr, nullptr, nullptr), SQLITE_OK);
        QStringList items;
        // 64 items of 4000 characters make 256,000. With SQLite's default pages of 4096 bytes the
        // whole file may hold 8 * 4096 = 32,768 bytes, so the writing fails within the first
        // items.
        for (int i = 0; i < 64; ++i)
            items << QString(4000, QLatin1Char('x'));
        QString file = Header + QStringLiteral("[HKEY_CURRENT_USER\\G]\r\n");
        // The values get the names Data0, Data1 and so on, as the error of a group save has them
        // too, so one pattern serves both rows.
        for (int i = 0; i < items.size(); ++i)
            file += QStringLiteral("\"Data%1\"=\"%2\"\r\n").arg(i).arg(items[i]);
        const QString message = errorOf([&] {
            if (import)
                RegFile::importReg(file.toUtf8());
            else
                GroupStore::SaveGroupData({"G"}, items);
        });
        // The number of the value is left open, because it depends on how the pages fill up. The
        // path is escaped, as a dot in it would otherwise match any character.
        QVERIFY2(QRegularExpression(QStringLiteral("^Failed to set data for 'Data\\d+' in the store \"%1\": the disk is "
                                                   "full$")
                                        .arg(QRegularExpression::escape(StoreDatabase::defaultPath())))
                     .match(message)
                     .hasMatch(),
                 qPrintable(message));
        // The items that still fitted must be gone again, along with their key: a failed save or
        // import leaves the tree as it was.
        QCOMPARE(dumpTree(), before);
    }

    // The walk went back to the parent for ever when a child's name led there.
    void unreachableKeyNameEndsTheExport()
    {
        writeKey(QStringLiteral("\\Parent"), {QStringLiteral("v=1")});
        {
            TRawStore raw;
            // Adds a child with an empty name below Parent directly in the table. The block ends
            // the raw access before the export starts.
            QVERIFY(raw.exec("INSERT INTO keys(parent, name, fold) SELECT id, '', '' FROM keys WHERE name = 'Parent'"));
        }
        const QString message = errorOf([] { RegFile::exportReg(); });
        // The message names the parent, since the child has no path that could be shown.
        QCOMPARE(message, QStringLiteral("A key below \"HKEY_CURRENT_USER\\Parent\" has a name that is empty or holds "
                                         "\"\\\", which no key path can carry"));
    }

    void storeFileIsPrivate()
    {
        makeKeys({QStringLiteral("\\A")});
        const QFileInfo file(StoreDatabase::defaultPath());
        QVERIFY(file.exists());
        QCOMPARE(file.path(), home().path() + QStringLiteral("/config/Halvernsoft/Vellora Manager"));
        // The file must be 0600, and both its folder and the folder above that 0700, so that no
        // other user can list or enter them.
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(file.filePath()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
        QCOMPARE(::stat(QFile::encodeName(file.path()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(file.path()).path()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
    }

    void damagedStoreIsReportedAndKept()
    {
        // A connection still open would go on with the old file; the store has to be opened afresh
        // to meet the junk.
        StoreDatabase::closeAll();
        const QString path = StoreDatabase::defaultPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes without the SQLite header. Here the constructor of TRegistry already has to
        // throw, while the damaged page in the tests above is met by an import or export.
        const QByteArray junk(4096, 'J');
        file.write(junk);
        file.close();
        try {
            TRegistry reg;
            QFAIL("opened a damaged store");
        } catch (const ERegistryException &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot use the store \"%1\": the file is damaged (file is not a "
                                                 "database); it was left as it is")
                                      .arg(path));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), junk);
    }

    void existingStoreIsMadePrivate()
    {
        const QString path = StoreDatabase::defaultPath();
        const QString folder = QFileInfo(path).path();
        QVERIFY(QDir().mkpath(folder));
        // The modes are set with chmod because those given at creation depend on the umask. Both
        // must start out wider than what is expected at the end.
        QVERIFY(::chmod(native(folder).constData(), 0755) == 0);
        {
            QFile file(path);
            // The file stays empty, which SQLite takes for a new database, so the write below
            // succeeds.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(::chmod(native(path).constData(), 0644) == 0);
        writeKey(QStringLiteral("\\K"), {QStringLiteral("v=1")});
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(path), mode_t(0600));
    }

    void linkToTheUsersOwnFileIsFollowed()
    {
        const QString path = StoreDatabase::defaultPath();
        const QString target = home().path() + QStringLiteral("/elsewhere.sqlite");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(::chmod(native(target).constData(), 0644) == 0);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The target exists, is empty and belongs to the user running the test, which sets it
        // apart from the links refused in the next test.
        QVERIFY(QFile::link(target, path));
        writeKey(QStringLiteral("\\K"), {QStringLiteral("v=1")});
        StoreDatabase::closeAll();
        // The link must still be a link, not replaced by a new file, and both the mode and the
        // database header must have arrived at its target. Reading the value afterwards opens the
        // store through the link once more.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(modeOf(target), mode_t(0600));
        QVERIFY(readAll(target).startsWith("SQLite format 3"));
        QCOMPARE(valueEntries(QStringLiteral("\\K")), QStringList{"v=1"});
    }

    void unusableStorePathIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // The reason is the end of the expected message. The system's own words for ENOENT come
        // from systemMessage and are not spelled out, as they can vary with the platform.
        QTest::newRow("dangling link") << QStringLiteral("dangling") << QStringLiteral("which can't be used (%1); no store was made there").arg(systemMessage(ENOENT));
        QTest::newRow("link to somebody else's file") << QStringLiteral("foreign") << QStringLiteral("which belongs to another user");
        QTest::newRow("link to a folder") << QStringLiteral("folder") << QStringLiteral("which is not a regular file");
        QTest::newRow("link to a FIFO") << QStringLiteral("fifo") << QStringLiteral("which is not a regular file");
    }

    // No file but the user's own store is ever turned into a database.
    void unusableStorePathIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = StoreDatabase::defaultPath();
        const QString target = home().path() + QStringLiteral("/target");
        // "dangling" has no branch here: its target is never made, so the link leads nowhere.
        if (kind == QLatin1String("foreign")) {
            // Only root may give a file away. Past this check the test runs as user 0, so the new
            // owner is somebody else.
            if (::geteuid() != 0)
                QSKIP("giving a file to another user takes root");
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("somebody's notes");
            file.close();
            QVERIFY(::chown(native(target).constData(), 65534, 65534) == 0);
            QVERIFY(::chmod(native(target).constData(), 0644) == 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(target));
        } else if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(native(target).constData(), 0600) == 0);
        }
        // Opening a FIFO for reading waits until somebody opens it for writing, so its contents
        // are never read here.
        const bool fifo = kind == QLatin1String("fifo");
        const QByteArray before = fifo ? QByteArray() : readAll(target);
        // For the dangling link the contents are "<missing>" and the mode is -1, and both must be
        // the same afterwards, which shows that no file was made at the target.
        const mode_t mode = modeOf(target);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::link(target, path));

        const QString message = errorOf([] { TRegistry reg; });
        QCOMPARE(message, QStringLiteral("The store \"%1\" is a link to \"%2\", %3").arg(path, target, reason));
        QCOMPARE(modeOf(target), mode);
        if (!fifo)
            QCOMPARE(readAll(target), before);
        // Shows that no other file, such as a journal, was left beside the target. QDir::System is
        // needed for the FIFO to be listed, and the names come sorted, so "config" is first.
        QCOMPARE(QDir(home().path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 (kind == QLatin1String("dangling") ? QStringList{"config"} : QStringList{"config", "target"}));
    }

    void storeThatIsNoRegularFileIsRefused()
    {
        const QString path = StoreDatabase::defaultPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The FIFO is at the store's own path this time, so the message mentions no link.
        QVERIFY(::mkfifo(native(path).constData(), 0600) == 0);
        QCOMPARE(errorOf([] { TRegistry reg; }), QStringLiteral("The store \"%1\" is not a regular file").arg(path));
    }

    void folderInTheWayIsNamed()
    {
        const QString config = home().path() + QStringLiteral("/config");
        QVERIFY(QDir().mkpath(config));
        {
            // A plain file stands where a folder is needed, so making the store's folder below it
            // fails with ENOTDIR. The message has to name this path and not the deeper folder that
            // was wanted.
            QFile file(config + QStringLiteral("/Halvernsoft"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(errorOf([] { TRegistry reg; }),
                 QStringLiteral("Cannot create the folder \"%1/Halvernsoft\" for the store: %2")
                     .arg(config, systemMessage(ENOTDIR)));
    }
};

// Makes a QCoreApplication without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TstStoreFaults)
#include "tst_store_faults.moc"
