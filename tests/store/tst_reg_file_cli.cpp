/*
 * Runs the command line tool as a child process and checks its exit status, its output streams,
 * the files it writes and the store it leaves. runTool passes arguments and standard input to the
 * process and returns a TRun, which the tests compare with what RegFile and dumpTree yield inside
 * the test process. Child and test work on one store, so a dump needed for comparison is taken
 * before the store is replaced or changed. TFifoReader drains a FIFO while the tool writes, and
 * asNobody supplies the command prefix that drops root's rights.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

#include "reg_file.h"
#include "reg_file_samples.h"
#include "store_fixture.h"
#include "store_test_case.h"

using namespace RegFileSamples;
using namespace StoreFixture;

namespace {

QString regPath()
{
    // A set but empty variable counts as unset. The fallback is relative to the test binary and
    // needs the application object to exist already.
    const QByteArray fromEnv = qgetenv("VELLORA_REG_PATH");
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv);
    // Run by hand from the build tree.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../src/tools/vellora-reg");
}

// The tests expect 0, 1 or 2, so the two negative codes can't pass for a result: -1 stays when the
// process didn't start, -2 marks one that crashed.
struct TRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// `program` runs the tool as another user would ("setpriv", its options).
TRun runTool(const QStringList &args, const QByteArray &input = QByteArray(), const QStringList &asUser = {})
{
    QProcess process;
    if (asUser.isEmpty())
        process.start(regPath(), args);
    else
        process.start(asUser.first(), asUser.mid(1) + QStringList{regPath()} + args);
    // The waits below have no time limit of their own, so a tool that hangs is stopped by the test
    // runner's timeout, if there is one.
    TRun run;
    if (!process.waitForStarted(-1))
        return run;
    process.write(input);
    // The tool sees end of input once the written bytes are delivered. Without this, an import
    // from "-" would wait for more input while the test waits for it to end.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    // QProcess gathers both streams while it waits, so a long export can't fill the pipe and stall
    // the tool before this point.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that can't be opened apart from an empty one in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct stat statOf(const QString &path)
{
    // Zeroed first, so a failed lstat leaves mode 0, which matches no file type. lstat describes a
    // symbolic link itself, not its target.
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Reads a FIFO while the tool writes into it. The FIFO is held open for writing as
// well, so that neither side ever waits for the other: a tool that replaces the FIFO
// instead of writing into it leaves the reader with nothing, not hanging.
class TFifoReader {
public:
    // O_RDWR lets the open return at once, with no other side present, and O_CLOEXEC keeps this
    // descriptor out of the tool, which has to open the FIFO by its path.
    explicit TFifoReader(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC)),
          m_thread([this] { run(); })
    {
    }
    ~TFifoReader()
    {
        // The thread must be over before the descriptor it polls is closed. This also covers a
        // test that returned early, since destroying a joinable std::thread ends the program.
        finish();
        ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    // Once the writer has ended: everything it wrote.
    QByteArray finish()
    {
        // The flag lets run() stop at the first empty poll. m_data is touched by the thread alone
        // until the join, so it needs no lock, and a second call finds nothing to join and returns
        // the same bytes.
        m_writerDone = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_data;
    }

private:
    void run()
    {
        char buffer[65536];
        for (;;) {
            pollfd p{m_fd, POLLIN, 0};
            // Read before the poll on purpose. If the flag was already set and the poll then finds
            // nothing, the FIFO is drained; read after the poll, it could be set just after bytes
            // arrived, and they would be lost.
            const bool done = m_writerDone;
            if (m_fd < 0 || ::poll(&p, 1, 20) <= 0) {
                if (done)
                    return;
                // Nothing came within 20 ms but the writer may still be running, so a pause in its
                // output doesn't end the reading. End of file can't serve as the signal, because
                // this object holds a write end itself.
                continue;
            }
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0)
                m_data.append(buffer, n);
        }
    }

    // Members are initialised in the order declared here. The thread comes last because run() uses
    // the descriptor, the flag and the data as soon as it starts.
    int m_fd;
    std::atomic<bool> m_writerDone{false};
    QByteArray m_data;
    std::thread m_thread;
};

// Runs the tool as nobody, when this test may: as root, with setpriv at hand.
QStringList asNobody()
{
    // An empty list means "run as the current user" to runTool, so a caller that needs the other
    // user has to test for it and skip.
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return {};
    // The user id equals the one unusableStoreIsNamed gives the store's files to. Clearing the
    // groups keeps root's supplementary groups from granting access.
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
            QStringLiteral("--clear-groups")};
}

} // namespace

// The vellora-reg tool, run as a user runs it.
class TstRegFileCli : public TStoreTestCase {
    Q_OBJECT

private slots:
    void cliHelp()
    {
        // Both spellings have to succeed and print to standard output, with nothing on standard
        // error.
        for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const TRun run = runTool({option});
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.startsWith("Usage: vellora-reg export [--utf16] [KEY] [FILE|-]\n"), run.out.constData());
            QVERIFY(run.out.contains("import FILE|-"));
            // An example of "-" each way.
            QVERIFY(run.out.contains("' - | gzip"));
            QVERIFY(run.out.contains("| vellora-reg import -\n"));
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
        // The expected bytes come from RegFile in this process, so the test pins the tool to the
        // library's output, encoding included, and not to a fixed text.
        QCOMPARE(readFile(file), RegFile::exportReg(QString(), RegFile::Encoding::Utf16));

        run = runTool({QStringLiteral("export"), QStringLiteral("Software\\Mixed Case\\deeper")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, RegFile::exportReg(QStringLiteral("Software\\Mixed Case\\deeper")));

        // A failed export leaves the file it would have replaced alone.
        run = runTool({QStringLiteral("export"), QStringLiteral("No\\Such\\Key"), file});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("vellora-reg: The key \"HKEY_CURRENT_USER\\No\\Such\\Key\" does not exist\n"));
        QCOMPARE(readFile(file), RegFile::exportReg(QString(), RegFile::Encoding::Utf16));
        // The listing also shows that the failed export left no temporary file beside the target.
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("all.reg")});

        // Into an empty store, from the file and from standard input.
        const QStringList original = dumpTree();
        // The dump has to be taken before this call, since the old store is gone afterwards.
        freshStore();
        run = runTool({QStringLiteral("import"), file});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(run.err.isEmpty());
        QCOMPARE(dumpTree(), original);

        run = runTool({QStringLiteral("import"), QStringLiteral("-")},
                      reg5(QStringLiteral("[HKCU\\FromStdin]\n\"v\"=\"1\"\n")));
        QCOMPARE(run.exitCode, 0);
        // The import should add the key line and the value line and leave the rest alone. Both
        // lists are sorted because the dump places the new key by its own order, not at the end.
        const QStringList added{QStringLiteral("[FromStdin]"), QStringLiteral("FromStdin|v=\"1\"")};
        QStringList now = dumpTree();
        QStringList expected = original + added;
        now.sort();
        expected.sort();
        QCOMPARE(now, expected);
    }

    void cliErrors_data()
    {
        // Status 2 stands for a wrong command line and 1 for a command that was understood but
        // failed. The error column is a part of the message, so rows that end in ": " leave the
        // system's wording open.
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
        // The empty KEY argument keeps the path in the FILE position.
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
        // The store holds data beforehand, so the comparison at the end would show lost entries as
        // well as added ones.
        const QStringList before = dumpTree();
        const TRun run = runTool(args, input);
        QCOMPARE(run.exitCode, exitCode);
        // One line feed in total, at the end, means exactly one line of error output, without
        // usage text or a second message.
        QVERIFY2(run.err.startsWith("vellora-reg: ") && run.err.endsWith('\n') && run.err.count('\n') == 1,
                 run.err.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(error), run.err.constData());
        QVERIFY(run.out.isEmpty());
        QCOMPARE(dumpTree(), before);
    }

    void exportIntoSpecialFiles_data()
    {
        // The value selects the setup and, for the first, second and last rows, is also the name
        // of the entry made in the temporary folder.
        QTest::addColumn<QString>("target");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("character device") << QStringLiteral("device");
        QTest::newRow("/dev/stdout") << QStringLiteral("/dev/stdout");
        QTest::newRow("\"-\" alone: the whole store to standard output") << QStringLiteral("-");
        QTest::newRow("existing regular file of mode 0644") << QStringLiteral("file");
    }

    // A FIFO was replaced by a plain file while its reader waited, /dev/stdout was
    // refused, "-" alone was taken for a key, and files came out 0644.
    void exportIntoSpecialFiles()
    {
        QFETCH(QString, target);
        writeOddStore();
        QTemporaryDir files;
        const QString key = QStringLiteral("Software\\Mixed Case");
        const QString path = files.path() + QLatin1Char('/') + target;
        const QByteArray native = QFile::encodeName(path);
        std::unique_ptr<TFifoReader> reader;
        QByteArray expected = RegFile::exportReg(key);
        QStringList args{QStringLiteral("export"), key, path};
        if (target == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
            // Opened before the tool starts, because opening a FIFO for writing normally blocks
            // until there is a reader.
            reader = std::make_unique<TFifoReader>(path);
            QVERIFY(reader->isOpen());
        } else if (target == QLatin1String("device")) {
            // Creating a device node takes a privilege that an ordinary user lacks, so the row is
            // skipped there and not failed.
            if (::mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("no right to make a device node here");
        } else if (target == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
            file.close();
            // Set explicitly, because the mode of a newly created file depends on the umask.
            // Ending at 0600 then proves that the tool narrowed it.
            QCOMPARE(::chmod(native.constData(), 0644), 0);
        } else if (target == QLatin1String("-")) {
            args = QStringList{QStringLiteral("export"), QStringLiteral("-")};
            expected = RegFile::exportReg();
        } else {
            // Replaces the path inside the temporary folder with the literal one.
            args[2] = target;
        }
        // Taken before the run, to be compared with the type found afterwards. For "/dev/stdout"
        // and "-" the path doesn't exist and the value goes unused.
        const mode_t kind = statOf(path).st_mode & S_IFMT;

        const TRun run = runTool(args);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(run.err.isEmpty());
        if (target == QLatin1String("fifo")) {
            QCOMPARE(reader->finish(), expected);
        } else if (target == QLatin1String("file")) {
            QCOMPARE(readFile(path), expected);
            QCOMPARE(statOf(path).st_mode & 07777, mode_t(0600));
        } else if (target != QLatin1String("device")) {
            QCOMPARE(run.out, expected);
        }
        // These two targets have no entry in the temporary folder to check.
        if (target.startsWith(QLatin1Char('/')) || target == QLatin1String("-"))
            return;
        QCOMPARE(statOf(path).st_mode & S_IFMT, kind);
        // QDir::System is needed for FIFOs and device nodes to be listed. A single entry means no
        // temporary file stayed behind.
        QCOMPARE(QDir(files.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{target});
    }

    // Replaced aside and renamed, the shell's file lost what ">>" was to keep.
    void exportToStdoutAppendedToAFile()
    {
        writeOddStore();
        QTemporaryDir files;
        const QString path = files.path() + QStringLiteral("/log.reg");
        {
            // The inner scope closes the file, so its text is on disk before the tool appends.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept\n");
        }
        QProcess process;
        // Gives the child a standard output opened for appending, as the shell does for ">>".
        process.setStandardOutputFile(path, QIODevice::Append);
        process.start(regPath(), {QStringLiteral("export"), QStringLiteral("Software"), QStringLiteral("/dev/stdout")});
        QVERIFY(process.waitForFinished(-1));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(readFile(path), QByteArray("kept\n") + RegFile::exportReg(QStringLiteral("Software")));
    }

    void unusableStoreIsNamed_data()
    {
        // The test fills "%1" with the config folder, and an empty error goes with success.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::newRow("config folder not writable") << QStringLiteral("config") << 1
                                                    << QStringLiteral("Cannot create the folder \"%1/Halvernsoft\" for "
                                                                      "the store: ")
                                                           + systemMessage(EACCES);
        // An owner may change the mode of a folder even without write permission on it, so the
        // tool can restore 0700 itself. In the next row the folder belongs to root, and the same
        // change fails with EPERM.
        QTest::newRow("store folder read-only, the user's own") << QStringLiteral("read-only") << 0 << QString();
        QTest::newRow("store folder read-only, of another user")
            << QStringLiteral("foreign folder") << 1
            << QStringLiteral("Cannot make the folder \"%1/Halvernsoft/Vellora Manager\" of the store private (mode "
                              "0700): ")
                   + systemMessage(EPERM);
    }

    // Run as nobody, since root passes every permission; "No such file or directory"
    // and "attempt to write a readonly database" named neither the cause nor the file.
    void unusableStoreIsNamed()
    {
        QFETCH(QString, setup);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        const QStringList nobody = asNobody();
        if (nobody.isEmpty())
            QSKIP("needs root and setpriv to run the tool as another user");
        const QString config = home().path() + QStringLiteral("/config");
        const QString folder = config + QStringLiteral("/Halvernsoft/Vellora Manager");
        const auto native = [](const QString &path) { return QFile::encodeName(path); };
        // The other user has to pass through the home to reach the config folder at all.
        QCOMPARE(::chmod(native(home().path()).constData(), 0755), 0);
        if (setup == QLatin1String("config")) {
            QVERIFY(QDir().mkpath(config));
            // The folder belongs to root and gives others no write permission, so creating a
            // folder inside it fails with EACCES.
            QCOMPARE(::chmod(native(config).constData(), 0755), 0);
        } else {
            writeSeed();
            // Ends this process's own connections before the files change owner and the tool opens
            // them.
            StoreDatabase::closeAll();
            // chown affects one entry at a time, so the folders on the way and the database are
            // each named.
            for (const QString &path : {config, config + QStringLiteral("/Halvernsoft"), folder,
                                        StoreDatabase::defaultPath()})
                QCOMPARE(::chown(native(path).constData(), 65534, 65534), 0);
            if (setup == QLatin1String("foreign folder"))
                QCOMPARE(::chown(native(folder).constData(), 0, 0), 0);
            QCOMPARE(::chmod(native(folder).constData(), 0555), 0);
        }
        const TRun run = runTool({QStringLiteral("import"), QStringLiteral("-")},
                                 reg5(QStringLiteral("[HKCU\\New]\n\"v\"=\"1\"\n")), nobody);
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode == 0) {
            QVERIFY2(run.err.isEmpty(), run.err.constData());
            // The import has to leave the folder private as well as succeed, although it began at
            // 0555.
            QCOMPARE(statOf(folder).st_mode & 07777, mode_t(0700));
            QCOMPARE(valueEntries(QStringLiteral("\\New")), QStringList{"v=1"});
        } else {
            QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("vellora-reg: ") + error.arg(config) + QLatin1Char('\n'));
        }
    }
};

// Creates a QCoreApplication without a GUI, which regPath needs for its fallback.
QTEST_GUILESS_MAIN(TstRegFileCli)
#include "tst_reg_file_cli.moc"
