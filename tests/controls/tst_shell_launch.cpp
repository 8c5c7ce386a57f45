#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

#include <memory>

#include "recording_launcher.h"
#include "shell_launch.h"
#include "temp_home.h"
#include "x_session.h"

namespace {

// An empty permission set leaves the file with the mode it was created with; the handler script
// passes its own because it must be executable. A short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &text, QFile::Permissions permissions = {})
{
    // The result needs no check: without the folder, the open below fails.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    // Hands the buffered text to the system, so the file is complete before its mode changes.
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

} // namespace

// The launches for real: GIO finds the handlers this test installs in its own XDG
// folders, inside a private X session. The launches through a stand-in launcher
// need none of it.
class TstShellLaunch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Before anything asks GIO: it reads the XDG folders once.
        m_home = std::make_unique<TTempHome>();
        const QString root = m_home->path();
        qputenv("XDG_CONFIG_DIRS", (root + QStringLiteral("/etc")).toLocal8Bit());
        // Only for the MIME database, which tells a page's type by its name.
        qputenv("XDG_DATA_DIRS", "/usr/share");
        // The script fills received.part and renames it as its last step, so a file found under
        // this name is never half written.
        m_received = root + QStringLiteral("/received");
        m_handler = root + QStringLiteral("/bin/handler");
        // What the desktop runs: the number of arguments, each of them, and the
        // display it was started on.
        QVERIFY(writeFile(m_handler,
                          "#!/bin/sh\n"
                          "printf '%s\\n' \"$DISPLAY\" \"$#\" \"$@\" > '" + m_received.toUtf8() + ".part'\n"
                          "mv '" + m_received.toUtf8() + ".part' '" + m_received.toUtf8() + "'\n",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Exec without quotes: the path has no blanks, and GIO names the
        // executable by the Exec line's first word as it is written.
        QVERIFY(writeFile(root + QStringLiteral("/data/applications/vellora-test-handler.desktop"),
                          "[Desktop Entry]\nType=Application\nName=Test handler\nNoDisplay=true\n"
                          "Exec=" + m_handler.toUtf8() + " %u\n"
                          "MimeType=x-scheme-handler/http;x-scheme-handler/mailto;text/html;text/plain;\n"));
        // The two schemes and text/html decide the rows of opensTargetWithItsHandler, text/plain
        // decides which program LaunchTextEditor finds.
        QVERIFY(writeFile(root + QStringLiteral("/config/mimeapps.list"),
                          "[Default Applications]\n"
                          "x-scheme-handler/http=vellora-test-handler.desktop\n"
                          "x-scheme-handler/mailto=vellora-test-handler.desktop\n"
                          "text/html=vellora-test-handler.desktop\n"
                          "text/plain=vellora-test-handler.desktop\n"));
        // Serves two tests: opened by its URL it reaches the handler, and given as a bare path it
        // is a program without the execute bit.
        m_page = root + QStringLiteral("/help/index.html");
        QVERIFY(writeFile(m_page, "<html><body>Contents</body></html>\n"));
        m_unknownFile = root + QStringLiteral("/data.vellora-unknown");
        // The zero bytes keep the content from being taken for plain text, which has a handler
        // here.
        QVERIFY(writeFile(m_unknownFile, QByteArray(64, '\0')));

        // A skip in initTestCase skips all test functions of the class.
        if (!TXSession::xvfbInstalled())
            QSKIP("Xvfb is not installed");
        m_session = std::make_unique<TXSession>();
        QVERIFY2(m_session->isRunning(), qPrintable(m_session->error()));
        // GIO works inside this process, so the process itself has to point at the private
        // session's bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                m_session->environment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).toLocal8Bit());
    }
    void cleanupTestCase()
    {
        // The session ends first, while the home folder its programs may still use exists.
        m_session.reset();
        m_home.reset();
    }
    // Without this, waitForHandler would return at once with the record of the previous row.
    void init() { QFile::remove(m_received); }

    // The handler gets the target as one argument, exactly as it was given.
    void opensTargetWithItsHandler_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("arguments");
        // The blank, ampersand, quotes and fragment would arrive split or altered if the target
        // went through a shell or were encoded on the way.
        const QString web = QStringLiteral("http://www.example.org/a b?x=1&y='2'#top");
        const QString mail = QStringLiteral("mailto:author@example.org?subject=[VLR] <Write subject here>");
        const QString page = QUrl::fromLocalFile(m_page).toString(QUrl::FullyEncoded);
        QTest::newRow("web address") << web << QStringList{web};
        QTest::newRow("only the web prefix") << "http://" << QStringList{"http://"};
        QTest::newRow("mail link") << mail << QStringList{mail};
        // GIO hands a local page to its handler by its path.
        QTest::newRow("page by its type") << page << QStringList{m_page};
        // Started without a target, %u expands to nothing, so the script counts 0 arguments.
        QTest::newRow("application") << "vellora-test-handler.desktop" << QStringList();
        QTest::newRow("program") << m_handler << QStringList();
    }
    void opensTargetWithItsHandler()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, arguments);
        const int code = ShellLaunch(target);
        // Codes above 32 mean success, as with ShellExecute on Windows.
        QVERIFY2(code > 32, qPrintable(QString::number(code)));
        // For the web address this is the display, "1" and the address; for the program it is the
        // display and "0".
        const QStringList expected = QStringList{QString::fromLatin1(m_session->display()),
                                                 QString::number(arguments.size())}
            + arguments;
        QCOMPARE(waitForHandler(), expected);
    }

    void textEditorIsTheHandlerOfPlainText()
    {
        const TEditorLaunch launch = LaunchTextEditor();
        QVERIFY2(launch.code > 32, qPrintable(QString::number(launch.code)));
        // The program is named by the script's full path from the Exec line, not by the entry's
        // Name.
        QCOMPARE(launch.program, m_handler);
        QCOMPARE(waitForHandler(), (QStringList{QString::fromLatin1(m_session->display()), "0"}));
    }

    void refusedTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("code");
        QTest::newRow("scheme without a handler") << "vellora-unhandled:thing" << LaunchCode::NoAssociation;
        QTest::newRow("file of a type without a handler")
            << QUrl::fromLocalFile(m_unknownFile).toString() << LaunchCode::NoAssociation;
        // The name alone would give text/html, which has a handler, so NotFound has to come from
        // the file being absent.
        QTest::newRow("missing file") << QUrl::fromLocalFile(m_home->path() + "/missing.html").toString()
                                      << LaunchCode::NotFound;
        QTest::newRow("missing program") << "vellora-no-such-program" << LaunchCode::NotFound;
        QTest::newRow("program that is not executable") << m_page << LaunchCode::NotFound;
        QTest::newRow("application not installed") << "vellora-not-installed.desktop" << LaunchCode::NotFound;
        QTest::newRow("nothing") << "" << LaunchCode::NotFound;
    }
    void refusedTargets()
    {
        QFETCH(QString, target);
        QFETCH(int, code);
        QCOMPARE(ShellLaunch(target), code);
    }

    // The text editor through a stand-in launcher: what was tried, and what a
    // desktop without one reports.
    void textEditorThroughTheLauncher_data()
    {
        QTest::addColumn<QString>("editorTarget");
        QTest::addColumn<QString>("editorName");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("program");
        QTest::newRow("started") << "ed.desktop" << "ed" << LaunchCode::Launched << LaunchCode::Launched
                                 << QStringList{"ed.desktop"} << "ed";
        QTest::newRow("refused") << "ed.desktop" << "ed" << LaunchCode::NotFound << LaunchCode::NotFound
                                 << QStringList{"ed.desktop"} << "ed";
        QTest::newRow("unnamed") << "ed.desktop" << "" << LaunchCode::AccessDenied << LaunchCode::AccessDenied
                                 << QStringList{"ed.desktop"} << "ed.desktop";
        QTest::newRow("none") << "" << "" << LaunchCode::Launched << LaunchCode::NoAssociation << QStringList()
                              << "text editor";
    }
    void textEditorThroughTheLauncher()
    {
        QFETCH(QString, editorTarget);
        QFETCH(QString, editorName);
        QFETCH(int, answer);
        QFETCH(int, code);
        QFETCH(QStringList, opened);
        QFETCH(QString, program);
        TRecordingLauncher launcher;
        launcher.editor = {editorTarget, editorName};
        launcher.answer = answer;
        const TEditorLaunch launch = LaunchTextEditor();
        QCOMPARE(launch.code, code);
        QCOMPARE(launch.program, program);
        QCOMPARE(launcher.opened, opened);
    }

private:
    // Failures come back as a marker text in the list, so the caller's QCOMPARE prints the reason.
    QStringList waitForHandler()
    {
        QFile file(m_received);
        if (!QTest::qWaitFor([&] { return file.exists(); }, 15000))
            return {QStringLiteral("<the handler did not run>")};
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<unreadable>")};
        QString text = QString::fromUtf8(file.readAll());
        // Drops the newline after the last line, or split would add an empty entry: "D\n0\n" must
        // give two entries, not three.
        text.chop(1);
        return text.split(QLatin1Char('\n'));
    }

    // Declared before m_session and so destroyed after it, the same order as in cleanupTestCase.
    std::unique_ptr<TTempHome> m_home;
    std::unique_ptr<TXSession> m_session;
    QString m_received;
    QString m_handler;
    QString m_page;
    QString m_unknownFile;
};

// No GUI application is needed, and none could connect yet: the X session is started later, in
// initTestCase.
QTEST_GUILESS_MAIN(TstShellLaunch)
#include "tst_shell_launch.moc"
