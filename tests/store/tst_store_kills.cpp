// SIGKILL at random moments while groups are saved and while a big .reg file is
// imported: afterwards the store always opens and passes its integrity check, every
// group holds exactly its old or its new list, and the import is there whole or not
// at all.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include "group_store.h"
#include "kill_lists.h"
#include "registry.h"
#include "store_database.h"
#include "store_test_case.h"

namespace {

QString programPath(const char *variable, const QString &besideTheTest)
{
    const QByteArray fromEnv = qgetenv(variable);
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv);
    // Run by hand from the build tree.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + besideTheTest;
}

// Seeded from the clock unless VELLORA_KILL_SEED is given, and named, so that a run
// that fails can be made again.
QRandomGenerator &randomMoments()
{
    static QRandomGenerator random = [] {
        bool given = false;
        const quint32 seed = qEnvironmentVariable("VELLORA_KILL_SEED").toUInt(&given);
        const quint32 used = given ? seed : quint32(QDateTime::currentMSecsSinceEpoch());
        qInfo("kill moments from seed %u (VELLORA_KILL_SEED)", used);
        return QRandomGenerator(used);
    }();
    return random;
}

// Opened afresh, as the next start of the program would after the kill.
void reopenAndCheckIntegrity()
{
    StoreDatabase::closeAll();
    TRegistry reg;
    reg.checkIntegrity();
    reg.commit();
}

void killAfter(QProcess &process, int microseconds)
{
    QThread::usleep(ulong(microseconds));
    process.kill();
    process.waitForFinished(-1);
}

const QString ImportedKey = QStringLiteral("\\Software\\Imported");
constexpr int ImportedKeys = 250;
constexpr int ImportedValues = 40;

QString importedText(int key, int value)
{
    return QStringLiteral("\uFEFFtext %1 of key %2, with a quote \" and a backslash \\").arg(value).arg(key);
}

// One text of 1 MB in the first key, so that the import writes big pages too.
QString bigText()
{
    return QString(1024 * 1024, QChar(0x00e9));
}

QByteArray bigImport()
{
    QString file = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n");
    for (int key = 0; key < ImportedKeys; ++key) {
        file += QStringLiteral("[HKEY_CURRENT_USER\\Software\\Imported\\Key %1]\r\n").arg(key);
        for (int value = 0; value < ImportedValues; ++value) {
            QString text = importedText(key, value);
            text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            file += QStringLiteral("\"Data%1\"=\"%2\"\r\n").arg(value).arg(text);
        }
        if (key == 0)
            file += QStringLiteral("\"Big\"=\"") + bigText() + QStringLiteral("\"\r\n");
        file += QStringLiteral("\r\n");
    }
    return file.toUtf8();
}

// How many of the imported keys are there; each one that is there must be whole.
int importedKeysFound()
{
    TRegistry reg;
    int found = 0;
    for (int key = 0; key < ImportedKeys; ++key) {
        if (!reg.OpenKey(ImportedKey + QStringLiteral("\\Key %1").arg(key), false))
            continue;
        ++found;
        const std::vector<RegValue> values = reg.getValues();
        if (values.size() != size_t(ImportedValues + (key == 0 ? 1 : 0)))
            qFatal("key %d holds %zu values", key, values.size());
        for (const RegValue &value : values) {
            const QString expected = value.name == QLatin1String("Big")
                ? bigText()
                : importedText(key, GroupStore::dataValueIndex(value.name));
            if (value.type != RegType::String || value.data != expected.toUtf8())
                qFatal("key %d holds a value %s that was not imported as written", key, qPrintable(value.name));
        }
    }
    reg.commit();
    return found;
}

} // namespace

class TstStoreKills : public TStoreTestCase {
    Q_OBJECT

private slots:
    void killedSavesLeaveEachGroupOldOrNew()
    {
        for (int group = 0; group < KillLists::GroupCount; ++group)
            GroupStore::SaveGroupData(KillLists::Path(group), KillLists::List(group, false));
        StoreDatabase::closeAll();

        const QString driver = programPath("VELLORA_SAVE_DRIVER", QStringLiteral("group_saving_driver"));
        constexpr int Kills = 300;
        int seenOld = 0;
        int seenNew = 0;
        for (int kill = 0; kill < Kills; ++kill) {
            QProcess saver;
            saver.start(driver, {});
            QVERIFY2(saver.waitForStarted(-1), qPrintable(saver.errorString()));
            QVERIFY2(saver.waitForReadyRead(30000), "the saving driver never got its first save in");
            QCOMPARE(saver.readLine().trimmed(), QByteArray("ready"));
            killAfter(saver, int(randomMoments().bounded(25000)));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

            reopenAndCheckIntegrity();
            const QList<GroupTreeNode> tree = GroupStore::LoadGroupTree();
            QCOMPARE(tree.size(), KillLists::GroupCount / 2 + 1);
            for (int group = 0; group < KillLists::GroupCount; ++group) {
                QStringList items;
                GroupStore::LoadGroupData(KillLists::Path(group), items);
                const bool isOld = items == KillLists::List(group, false);
                const bool isNew = items == KillLists::List(group, true);
                QVERIFY2(isOld || isNew, qPrintable(QStringLiteral("kill %1 left group %2 with %3 items, neither "
                                                                   "its old list nor its new one")
                                                        .arg(kill)
                                                        .arg(group)
                                                        .arg(items.size())));
                (isOld ? seenOld : seenNew)++;
            }
            StoreDatabase::closeAll();
        }
        qInfo("%d kills while saving, all survived; groups found old %d times, new %d times", Kills, seenOld, seenNew);
        // Both outcomes, or the kills never fell among the saves.
        QVERIFY(seenOld > 0 && seenNew > 0);
    }

    void killedImportIsWholeOrAbsent()
    {
        const QString file = home().path() + QStringLiteral("/big.reg");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bigImport());
        out.close();
        const QString tool = programPath("VELLORA_REG_PATH", QStringLiteral("../../src/tools/vellora-reg"));
        {
            // Something of the user's own, which no kill may touch.
            TRegistry reg;
            reg.OpenKey(QStringLiteral("\\Software\\Own"), true);
            reg.WriteString(QStringLiteral("Data0"), QStringLiteral("mine"));
            reg.commit();
        }
        StoreDatabase::closeAll();

        // One import uninterrupted tells how long the kills have to fall into.
        QElapsedTimer timer;
        timer.start();
        QProcess whole;
        whole.start(tool, {QStringLiteral("import"), file});
        QVERIFY(whole.waitForFinished(-1));
        QCOMPARE(whole.exitCode(), 0);
        const qint64 duration = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
        QCOMPARE(importedKeysFound(), ImportedKeys);

        constexpr int Kills = 120;
        int whole_ = 0;
        int none = 0;
        for (int kill = 0; kill < Kills; ++kill) {
            {
                TRegistry reg;
                reg.DeleteKey(ImportedKey);
                reg.commit();
            }
            StoreDatabase::closeAll();
            QProcess importer;
            importer.start(tool, {QStringLiteral("import"), file});
            QVERIFY2(importer.waitForStarted(-1), qPrintable(importer.errorString()));
            // A few fall after the end, where the import must be whole.
            killAfter(importer, int(randomMoments().bounded(quint64(duration * 11 / 10))));

            reopenAndCheckIntegrity();
            const int found = importedKeysFound();
            QVERIFY2(found == 0 || found == ImportedKeys,
                     qPrintable(QStringLiteral("kill %1 left %2 of the %3 imported keys").arg(kill).arg(found).arg(ImportedKeys)));
            (found ? whole_ : none)++;
            TRegistry reg;
            QVERIFY(reg.OpenKey(QStringLiteral("\\Software\\Own"), false));
            QCOMPARE(reg.ReadString(QStringLiteral("Data0")), QStringLiteral("mine"));
            reg.commit();
        }
        qInfo("%d kills while importing (one import takes %lld ms), all survived; import whole %d times, absent %d "
              "times",
              Kills, duration / 1000, whole_, none);
        QVERIFY(whole_ > 0 && none > 0);
    }
};

QTEST_GUILESS_MAIN(TstStoreKills)
#include "tst_store_kills.moc"
