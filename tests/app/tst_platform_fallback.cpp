/*
 * Checks how a start picks its platform: which plugins are found, what is decided for a given
 * session, and how the program ends when it can't start. The plugin tests fill a temporary
 * directory with links to Qt's installed plugins, so a missing plugin is just a link that isn't
 * made. The session is handed to the decision as a value, so the rows don't depend on the desktop
 * the tests run in. The last test starts the real executable in an environment of its own and
 * reads its exit status and error output.
 */
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform_fallback.h"

using PlatformFallback::TEnvironment;

namespace {

const QString QtPlatforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");

} // namespace

// A start whose platform plugin is missing: on X11 instead, or a message and exit 1,
// never Qt's abort.
class TstPlatformFallback : public QObject {
    Q_OBJECT

private slots:
    // A QSKIP in here skips the whole class, not one test: without the real plugin files there is
    // nothing to link to.
    void initTestCase()
    {
        for (const char *plugin : {"libqxcb.so", "libqwayland-generic.so"})
            if (!QFile::exists(QtPlatforms + QLatin1Char('/') + QLatin1String(plugin)))
                QSKIP(qPrintable(QStringLiteral("needs Qt's %1 in %2").arg(QLatin1String(plugin), QtPlatforms)));
    }

    // The real plugins, each found by the platform its metadata names, not its file.
    void pluginsAreFoundByTheirKeys_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("found");
        QTest::newRow("xcb") << QStringLiteral("libqxcb.so") << QStringLiteral("xcb") << true;
        QTest::newRow("wayland") << QStringLiteral("libqwayland-generic.so") << QStringLiteral("wayland") << true;
        // The row above finds the same plugin as "wayland", so the key has to match whatever its
        // case.
        QTest::newRow("case of the key") << QStringLiteral("libqwayland-generic.so") << QStringLiteral("Wayland") << true;
        QTest::newRow("xcb is no wayland") << QStringLiteral("libqxcb.so") << QStringLiteral("wayland") << false;
    }

    void pluginsAreFoundByTheirKeys()
    {
        QFETCH(QString, file);
        QFETCH(QString, platform);
        QFETCH(bool, found);
        QTemporaryDir dir;
        // The link has a neutral name, so a search that went by file name would fail. The
        // temporary directory removes the link at the end, not the plugin it points to.
        QVERIFY(QFile::link(QtPlatforms + QLatin1Char('/') + file, dir.filePath(QStringLiteral("plugin.so"))));
        QCOMPARE(PlatformFallback::hasPlatformPlugin(platform, {dir.path()}), found);
    }

    // The first six columns are the input, the last three the expected decision. An empty
    // useInstead with canStart true leaves the choice to Qt; with canStart false there is no
    // platform to start on, and the message says why.
    void decision_data()
    {
        QTest::addColumn<QString>("qpaPlatform");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("platformArgument");
        QTest::addColumn<QStringList>("plugins");
        QTest::addColumn<QString>("useInstead");
        QTest::addColumn<bool>("canStart");
        QTest::addColumn<QString>("message");
        const QStringList both{"libqxcb.so", "libqwayland-generic.so"};
        const QStringList xcbOnly{"libqxcb.so"};
        const QString toX11 = QStringLiteral("the Qt platform plugin \"wayland\" is missing (Debian package qt6-wayland): "
                                             "starting on X11 (DISPLAY=:5) instead, where only X11 programs can be "
                                             "typed into");
        QTest::newRow("Wayland session with its plugin")
            << QString() << "wayland" << "wayland-0" << ":5" << false << both << QString() << true << QString();
        QTest::newRow("Wayland session without it, X display") << QString() << "wayland" << "wayland-0" << ":5" << false
                                                               << xcbOnly << "xcb" << true << toX11;
        QTest::newRow("WAYLAND_DISPLAY alone, without it") << QString() << QString() << "wayland-0" << ":5" << false
                                                           << xcbOnly << "xcb" << true << toX11;
        QTest::newRow("QT_QPA_PLATFORM=wayland without it") << "wayland" << QString() << QString() << ":5" << false
                                                            << xcbOnly << "xcb" << true << toX11;
        QTest::newRow("without it, no X display")
            << QString() << "wayland" << "wayland-0" << QString() << false << xcbOnly << QString() << false
            << QStringLiteral("the Qt platform plugin \"wayland\" is missing (Debian package qt6-wayland), and there "
                              "is no X display (DISPLAY) to start on instead");
        QTest::newRow("no plugin for X either")
            << QString() << "wayland" << "wayland-0" << ":5" << false << QStringList() << QString() << false
            << QStringLiteral("the Qt platform plugin \"wayland\" is missing (Debian package qt6-wayland), and so is "
                              "the one for X11 (\"xcb\")");
        // Wayland's plugin is missing here too, but the list already names xcb as the next one to
        // try, so nothing is replaced or reported.
        QTest::newRow("a list Qt falls back through itself")
            << "wayland;xcb" << "wayland" << "wayland-0" << ":5" << false << xcbOnly << QString() << true << QString();
        // The message names "nosuch" without ":size=1", so the options are cut off before the
        // lookup is reported. The Debian package and the limit on typing are mentioned for
        // wayland, not here.
        QTest::newRow("unknown platform, options after its name")
            << "nosuch:size=1" << QString() << QString() << ":5" << false << both << "xcb" << true
            << QStringLiteral("the Qt platform plugin \"nosuch\" is missing: starting on X11 (DISPLAY=:5) instead");
        // Same input as the row that moves to X11, except for the flag: a platform given on the
        // command line is left alone.
        QTest::newRow("-platform on the command line")
            << QString() << "wayland" << "wayland-0" << ":5" << true << xcbOnly << QString() << true << QString();
        QTest::newRow("X11 session") << QString() << "x11" << QString() << ":5" << false << xcbOnly << QString() << true
                                     << QString();
    }

    void decision()
    {
        QFETCH(QString, qpaPlatform);
        QFETCH(QString, sessionType);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, display);
        QFETCH(bool, platformArgument);
        QFETCH(QStringList, plugins);
        QTemporaryDir dir;
        for (const QString &plugin : plugins)
            QVERIFY(QFile::link(QtPlatforms + QLatin1Char('/') + plugin, dir.filePath(plugin)));
        // Filled by position: the first four members are all strings here, so a swapped pair would
        // still compile and only show up as wrong decisions.
        const TEnvironment env{qpaPlatform, sessionType, waylandDisplay, display, platformArgument};
        const PlatformFallback::TDecision decision = PlatformFallback::decide(env, {dir.path()});
        QTEST(decision.useInstead, "useInstead");
        QTEST(decision.canStart, "canStart");
        QTEST(decision.message, "message");
    }

    // The program itself: the message and status 1 where Qt would abort.
    void programEndsWithTheReason()
    {
        QTemporaryDir home;
        QProcess program;
        // Starts out empty, so the child inherits neither DISPLAY nor WAYLAND_DISPLAY from the
        // desktop running the test.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nosuch"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VELLORA_MANAGER_PATH), QStringList());
        QVERIFY(program.waitForFinished(30000));
        // An abort would be reported as CrashExit, and the exit code means something only after a
        // normal exit, so this comes first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // Compares the whole error output, so a further line from Qt would fail the test as well.
        QCOMPARE(program.readAllStandardError(),
                 QByteArray("vellora-manager: the Qt platform plugin \"nosuch\" is missing, and there is no X display "
                            "(DISPLAY) to start on instead\n"));
    }
};

// Without a GUI application the test loads no platform plugin itself and runs without a display.
QTEST_GUILESS_MAIN(TstPlatformFallback)
#include "tst_platform_fallback.moc"
