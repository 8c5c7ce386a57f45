#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "reg_file.h"
#include "reg_file_samples.h"
#include "store_fixture.h"
#include "store_test_case.h"

using namespace RegFileSamples;
using namespace StoreFixture;

namespace {

QString regPath()
{
    const QByteArray fromEnv = qgetenv("VELLORA_REG_PATH");
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv);
    // Run by hand from the build tree.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../src/tools/vellora-reg");
}

struct TRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

TRun runTool(const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess process;
    process.start(regPath(), args);
    TRun run;
    if (!process.waitForStarted(-1))
        return run;
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// The vellora-reg tool, run as a user runs it.
class TstRegFileCli : public TStoreTestCase {
    Q_OBJECT

private slots:
    void cliHelp()
    {
        for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const TRun run = runTool({option});
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.startsWith("Usage: vellora-reg export [--utf16] [KEY] [FILE|-]\n"), run.out.constData());
            QVERIFY(run.out.contains("import FILE|-"));
            QVERIFY(run.out.contains("Exit status"));
            QVERIFY(run.err.isEmpty());
        }
    }

    void cliExportImport()
    {
        writeOddStore();
        // Outside the home, which the second half of the test replaces.
        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString dir = files.path();
        const QString file = dir + QStringLiteral("/all.reg");

        TRun run = runTool({QStringLiteral("export"), QStringLiteral("--utf16"), QStringLiteral("HKCU"), file});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        QCOMPARE(readFile(file), RegFile::Export(QString(), RegFile::Encoding::Utf16));

        run = runTool({QStringLiteral("export"), QStringLiteral("Software\\Mixed Case\\deeper")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, RegFile::Export(QStringLiteral("Software\\Mixed Case\\deeper")));

        // A failed export leaves the file it would have replaced alone.
        run = runTool({QStringLiteral("export"), QStringLiteral("No\\Such\\Key"), file});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("vellora-reg: The key \"HKEY_CURRENT_USER\\No\\Such\\Key\" does not exist\n"));
        QCOMPARE(readFile(file), RegFile::Export(QString(), RegFile::Encoding::Utf16));
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("all.reg")});

        // Into an empty store, from the file and from standard input.
        const QStringList original = dumpTree();
        freshStore();
        run = runTool({QStringLiteral("import"), file});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(run.err.isEmpty());
        QCOMPARE(dumpTree(), original);

        run = runTool({QStringLiteral("import"), QStringLiteral("-")},
                      reg5(QStringLiteral("[HKCU\\FromStdin]\n\"v\"=\"1\"\n")));
        QCOMPARE(run.exitCode, 0);
        const QStringList added{QStringLiteral("[FromStdin]"), QStringLiteral("FromStdin|v=\"1\"")};
        QStringList now = dumpTree();
        QStringList expected = original + added;
        now.sort();
        expected.sort();
        QCOMPARE(now, expected);
    }

    void cliErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");

        QTest::newRow("no command") << QStringList() << QByteArray() << 2 << QStringLiteral("missing command");
        QTest::newRow("unknown command") << QStringList{QStringLiteral("frob")} << QByteArray() << 2
                                         << QStringLiteral("unknown command \"frob\"");
        QTest::newRow("import without file") << QStringList{QStringLiteral("import")} << QByteArray() << 2
                                             << QStringLiteral("import takes one FILE");
        QTest::newRow("unknown export option") << QStringList{QStringLiteral("export"), QStringLiteral("--utf8")}
                                               << QByteArray() << 2 << QStringLiteral("unknown option \"--utf8\"");
        QTest::newRow("import of a missing file")
            << QStringList{QStringLiteral("import"), QStringLiteral("/nonexistent/x.reg")} << QByteArray() << 1
            << QStringLiteral("/nonexistent/x.reg: ");
        QTest::newRow("malformed file on standard input")
            << QStringList{QStringLiteral("import"), QStringLiteral("-")}
            << reg5(QStringLiteral("[HKCU\\Written]\n\"a\"=\"1\"\n\"b\"=hex:zz\n")) << 1
            << QStringLiteral("standard input: line 5: bad hex byte \"zz\"");
        QTest::newRow("export into a missing folder")
            << QStringList{QStringLiteral("export"), QString(), QStringLiteral("/nonexistent/dir/out.reg")}
            << QByteArray() << 1 << QStringLiteral("/nonexistent/dir/out.reg: ");
    }

    void cliErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        writeSeed();
        const QStringList before = dumpTree();
        const TRun run = runTool(args, input);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith("vellora-reg: ") && run.err.endsWith('\n') && run.err.count('\n') == 1,
                 run.err.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
        QVERIFY(run.out.isEmpty());
        QCOMPARE(dumpTree(), before);
    }

};

QTEST_GUILESS_MAIN(TstRegFileCli)
#include "tst_reg_file_cli.moc"
