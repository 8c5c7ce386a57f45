// One window per store, with real starts of the program on a private X server with
// openbox: a second start brings the first window forward and ends, however the
// first is put away; starts at the same moment give one window; a killed first
// leaves nothing that blocks the next; and the channel answers nobody else.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "keymap_journal.h"
#include "single_instance.h"
#include "x_session.h"

#include <csignal>
#include <grp.h>
#include <memory>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

TXSession *session = nullptr;
const QString kTitle = QStringLiteral("Vellora Manager");
const QString kOther = QStringLiteral("vellora-other");
const QString kHidden = QStringLiteral("_NET_WM_STATE_HIDDEN");
const QString kMaximizedVert = QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT");
constexpr int kEnded = 15000;

// Mode bits and type of a path, not followed when it is a link.
mode_t modeOf(const QString &path)
{
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// What a write to the store would change: names, sizes, and both times of every
// file in its folder.
QStringList snapshot(const QString &folder)
{
    QStringList out;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        struct stat st{};
        ::lstat(QFile::encodeName(info.filePath()).constData(), &st);
        out << QStringLiteral("%1 %2 %3.%4 %5.%6 %7")
                   .arg(info.fileName())
                   .arg(st.st_size)
                   .arg(st.st_mtim.tv_sec)
                   .arg(st.st_mtim.tv_nsec)
                   .arg(st.st_ctim.tv_sec)
                   .arg(st.st_ctim.tv_nsec)
                   .arg(st.st_mode, 0, 8);
    }
    return out;
}

// Connects as the user nobody and sends the real request; returns what came back,
// or "refused: ..." when the socket could not be reached at all.
QByteArray requestAsNobody(const QString &socketPath)
{
    const passwd *nobody = getpwnam("nobody");
    if (!nobody)
        return "no user nobody";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
    const QByteArray request = TSingleInstance::Request;
    int out[2];
    if (::pipe(out) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        // Only system calls from here on: the test's threads did not come along.
        ::close(out[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            (void)!::write(out[1], "refused", 7);
            ::_exit(0);
        }
        (void)!::write(fd, request.constData(), size_t(request.size()));
        pollfd wait{fd, POLLIN, 0};
        char buffer[64];
        while (::poll(&wait, 1, 5000) > 0) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                ::_exit(0);
            (void)!::write(out[1], buffer, size_t(n));
        }
        (void)!::write(out[1], "timeout", 7);
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray got;
    char buffer[64];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        got.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? got : QByteArray("child failed");
}

} // namespace

class TstSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY2(session && session->isRunning(), session ? qPrintable(session->error()) : "no X session");
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        m_env = session->environment();
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->filePath(QStringLiteral("run")));
        // The windows are found by their English titles, whatever the test's language.
        m_env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        QVERIFY(QDir().mkdir(m_home->filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // So that this process finds the keymap journal where the program keeps it.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home->filePath(QStringLiteral("run"))));
    }
    void cleanup()
    {
        for (const std::unique_ptr<QProcess> &p : m_started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        m_started.clear();
        if (m_tray) {
            session->stop(m_tray);
            m_tray = nullptr;
        }
        QTRY_COMPARE(session->clientCount(kTitle), 0);
    }

    // The first window put away in several ways while the user works in a terminal; a
    // second start takes the focus from the terminal to the window, and neither the
    // store nor the keys the first may be typing with are touched on the way.
    // vellora-manager --pick: the running program shows its picker and the start ends;
    // with none running, the start is the program and shows its own.
    void pickShowsThePickerOfTheRunningOne_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("one running") << true;
        QTest::newRow("none running") << false;
    }
    void pickShowsThePickerOfTheRunningOne()
    {
        QFETCH(bool, running);
        QProcess *first = running ? startFirst() : nullptr;
        QVERIFY(!running || first);
        QProcess *pick = start({QStringLiteral("--pick")});
        if (running) {
            QVERIFY(pick->waitForFinished(kEnded));
            QCOMPARE(pick->exitStatus(), QProcess::NormalExit);
            QCOMPARE(pick->exitCode(), 0);
        }
        QVERIFY(!session->waitForWindow(QStringLiteral("Vellora Manager Picker")).isNull());
        QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(QStringLiteral("Vellora Manager Picker")), kEnded);
        QCOMPARE(session->clientCount(kTitle), 1);
        QCOMPARE((running ? first : pick)->state(), QProcess::Running);
    }

    void secondStartBringsTheWindowForward_data()
    {
        QTest::addColumn<QString>("putAway");
        QTest::newRow("behind another window") << "behind";
        QTest::newRow("minimised") << "minimised";
        QTest::newRow("minimised while maximised") << "maximised";
        QTest::newRow("in the tray") << "tray";
    }
    void secondStartBringsTheWindowForward()
    {
        QFETCH(QString, putAway);
        if (putAway == QLatin1String("tray")) {
            m_tray = session->start(QStringLiteral("trayer"), {"--edge", "bottom", "--align", "right", "--widthtype",
                                                               "request", "--height", "24", "--SetDockType", "true"});
            QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
        }
        QProcess *first = startFirst();
        QVERIFY(first);
        if (putAway == QLatin1String("tray")) {
            QVERIFY(session->focusWindow(kTitle));
            QVERIFY(pressWithAlt(0x76)); // Alt+V: the View menu
            QVERIFY(press(0x6d));        // M: Minimize to Tray
            QTRY_VERIFY(!session->isClient(kTitle));
        }
        QVERIFY(startTerminal());
        if (putAway == QLatin1String("maximised")) {
            QVERIFY(session->maximize(kTitle));
            QTRY_VERIFY(session->netWmState(kTitle).contains(kMaximizedVert));
        }
        if (putAway == QLatin1String("minimised") || putAway == QLatin1String("maximised")) {
            QVERIFY(session->iconify(kTitle));
            QTRY_VERIFY(session->netWmState(kTitle).contains(kHidden));
        }
        QVERIFY(session->focusWindow(kOther));
        const QString storeFolder = m_home->filePath(QStringLiteral("config/Halvernsoft/Vellora Manager"));
        const QStringList before = snapshot(storeFolder);
        QVERIFY(!before.isEmpty());
        const QString journal = keymapJournalPath(session->display());
        QVERIFY(writeKeymapJournal(journal, {{200, {0x61}, {0x62}}}));

        QProcess *second = start();
        QVERIFY(second->waitForFinished(kEnded));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(second->readAllStandardError(), QByteArray());

        QTRY_VERIFY(session->hasFocus(kTitle));
        QVERIFY(!session->netWmState(kTitle).contains(kHidden));
        QCOMPARE(session->clientCount(kTitle), 1);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(session->netWmState(kTitle).contains(kMaximizedVert), putAway == QLatin1String("maximised"));
        QCOMPARE(snapshot(storeFolder), before);
        QVERIFY(QFileInfo::exists(journal));
    }

    // Nobody is first yet and three starts come at once: one of them shows the
    // window, the others bring it forward and end.
    void simultaneousStartsGiveOneWindow()
    {
        for (int round = 0; round < 3; ++round) {
            std::vector<QProcess *> starts;
            for (int i = 0; i < 3; ++i)
                starts.push_back(start());
            QVERIFY(!session->waitForWindow(kTitle).isNull());
            const auto countEnded = [&] {
                return std::count_if(starts.begin(), starts.end(),
                                     [](QProcess *p) { return p->state() == QProcess::NotRunning; });
            };
            QTRY_COMPARE_WITH_TIMEOUT(countEnded(), 2, kEnded);
            QProcess *running = nullptr;
            int ended = 0;
            for (QProcess *p : starts) {
                if (p->state() == QProcess::Running) {
                    running = p;
                    continue;
                }
                ++ended;
                QCOMPARE(p->exitStatus(), QProcess::NormalExit);
                QCOMPARE(p->exitCode(), 0);
            }
            QCOMPARE(ended, 2);
            QVERIFY(running);
            QCOMPARE(session->clientCount(kTitle), 1);
            // A fresh store for the next round, so nobody is first again.
            running->terminate();
            QVERIFY(running->waitForFinished(kEnded));
            QTRY_COMPARE(session->clientCount(kTitle), 0);
            m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config-%1").arg(round)));
        }
    }

    // A first start killed outright leaves its socket behind; the next start takes
    // over, and the one after that finds it.
    void staleSocketAfterKill()
    {
        QProcess *first = startFirst();
        QVERIFY(first);
        const QStringList before = socketsIn(runtimeFolder());
        QCOMPARE(before.size(), 1);
        ::kill(pid_t(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(kEnded));
        QTRY_COMPARE(session->clientCount(kTitle), 0);
        QCOMPARE(socketsIn(runtimeFolder()), before);

        QProcess *next = startFirst();
        QVERIFY(next);
        QProcess *again = start();
        QVERIFY(again->waitForFinished(kEnded));
        QCOMPARE(again->exitCode(), 0);
        QCOMPARE(session->clientCount(kTitle), 1);
        QCOMPARE(next->state(), QProcess::Running);
    }

    // Bytes other than the one request are dropped without an answer, also from a
    // client that sends the request with more, in pieces too slow or not at all;
    // the window stays minimised, and the channel still serves the real request.
    void foreignRequestsDoNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray request = TSingleInstance::Request;
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("garbage") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QTest::newRow("the request cut short") << request.left(request.size() - 1);
        QTest::newRow("the request and more") << request + "x";
        QTest::newRow("the request twice") << request + request;
        QTest::newRow("the request in capitals") << request.toUpper();
        QTest::newRow("a NUL first") << QByteArray(1, '\0') + request;
        QTest::newRow("1 MB") << QByteArray(1 << 20, 'v');
    }
    void foreignRequestsDoNothing()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(startFirst());
        QVERIFY(session->iconify(kTitle));
        QTRY_VERIFY(session->netWmState(kTitle).contains(kHidden));
        const QStringList sockets = socketsIn(runtimeFolder());
        QCOMPARE(sockets.size(), 1);

        QLocalSocket socket;
        socket.connectToServer(sockets.first());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(bytes);
        QByteArray answer;
        QElapsedTimer waited;
        waited.start();
        while (socket.state() == QLocalSocket::ConnectedState && waited.elapsed() < 10000) {
            socket.waitForReadyRead(100);
            answer += socket.readAll();
        }
        answer += socket.readAll();
        QCOMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(answer, QByteArray());
        QVERIFY(session->netWmState(kTitle).contains(kHidden));

        QProcess *second = start();
        QVERIFY(second->waitForFinished(kEnded));
        QCOMPARE(second->exitCode(), 0);
        QTRY_VERIFY(!session->netWmState(kTitle).contains(kHidden));
    }

    // Another user who could reach the socket still is not served: the folder and
    // socket are opened up for the test, and the peer's uid turns the request away.
    void anotherUserIsNotServed()
    {
        if (::getuid() != 0)
            QSKIP("needs root to act as another user");
        QVERIFY(startFirst());
        QVERIFY(session->iconify(kTitle));
        QTRY_VERIFY(session->netWmState(kTitle).contains(kHidden));
        const QStringList sockets = socketsIn(runtimeFolder());
        QCOMPARE(sockets.size(), 1);
        // As the program leaves them, the folder alone keeps others out.
        QCOMPARE(requestAsNobody(sockets.first()), QByteArray("refused"));

        const QByteArray folder = QFile::encodeName(runtimeFolder());
        const QByteArray run = QFile::encodeName(m_home->filePath(QStringLiteral("run")));
        QCOMPARE(::chmod(m_home->path().toLocal8Bit().constData(), 0755), 0);
        QCOMPARE(::chmod(run.constData(), 0755), 0);
        QCOMPARE(::chmod(folder.constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(sockets.first()).constData(), 0666), 0);
        QCOMPARE(requestAsNobody(sockets.first()), QByteArray());
        QVERIFY(session->netWmState(kTitle).contains(kHidden));
    }

    // The folder is private and the socket and the lock beside the store are the user's alone, whether
    // the folder is new, was left open, or $XDG_RUNTIME_DIR is unset; a second start
    // finds the first in each case.
    void folderAndModes_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::newRow("a new folder") << "new";
        QTest::newRow("a folder left open") << "open";
        QTest::newRow("XDG_RUNTIME_DIR unset") << "unset";
    }
    void folderAndModes()
    {
        QFETCH(QString, runtime);
        QString folder = runtimeFolder();
        if (runtime == QLatin1String("open")) {
            QVERIFY(QDir().mkdir(folder));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        } else if (runtime == QLatin1String("unset")) {
            m_env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            const QString tmp = m_home->filePath(QStringLiteral("tmp"));
            QVERIFY(QDir().mkdir(tmp));
            m_env.insert(QStringLiteral("TMPDIR"), tmp);
            folder = tmp + QStringLiteral("/runtime-") + QString::fromLocal8Bit(getpwuid(getuid())->pw_name)
                + QStringLiteral("/vellora-manager");
        }
        QVERIFY(startFirst());
        QCOMPARE(modeOf(folder), mode_t(S_IFDIR | 0700));
        const QStringList sockets = socketsIn(folder);
        QCOMPARE(sockets.size(), 1);
        QCOMPARE(modeOf(sockets.first()), mode_t(S_IFSOCK | 0600));
        QCOMPARE(modeOf(TSingleInstance::lockPathFor(storePath())), mode_t(S_IFREG | 0600));

        QProcess *second = start();
        QVERIFY(second->waitForFinished(kEnded));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(session->clientCount(kTitle), 1);
    }

    // Whatever is planted in the runtime folder or in place of the lock, a second
    // start never opens a second window: the first still holds a lock nobody else
    // can plant, and says what is wrong; the second brings it forward or, when no
    // socket can be used, ends at once saying why. No link is followed.
    void plantedPathsKeepOneWindow_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("firstSays");
        QTest::addColumn<QString>("secondSays"); // empty: the second brings the first forward
        const QString noSocket = QStringLiteral("cannot be brought to the front: ");
        QTest::newRow("the runtime lock as a link") << "runtime lock link" << "" << "";
        QTest::newRow("the runtime lock as a folder") << "runtime lock folder" << "" << "";
        QTest::newRow("the lock beside the store as a link")
            << "store lock link" << "the lock \"%lock\" is a symbolic link, which is not followed; the lock \"%socket.lock\" guards the store instead" << "";
        QTest::newRow("the lock beside the store as a folder")
            << "store lock folder" << "the lock \"%lock\" is a folder; the lock \"%socket.lock\" guards the store instead" << "";
        QTest::newRow("the socket as a folder")
            << "socket folder" << "\"%socket\" is a folder, not a socket; remove it; the window opens anyway"
            << noSocket + "\"%socket\" is a folder, not a socket; remove it";
        QTest::newRow("the socket as a link to another socket") << "socket link" << "" << "";
        QTest::newRow("the runtime folder as a link")
            << "folder link" << "the folder \"%folder\" is a symbolic link, which is not followed; the window opens anyway"
            << noSocket + "the folder \"%folder\" is a symbolic link, which is not followed";
        QTest::newRow("the runtime folder of another user")
            << "folder of nobody" << "the folder \"%folder\" belongs to another user (uid %nobody)"
            << noSocket + "the folder \"%folder\" belongs to another user (uid %nobody)";
    }
    void plantedPathsKeepOneWindow()
    {
        QFETCH(QString, planted);
        QFETCH(QString, firstSays);
        QFETCH(QString, secondSays);
        const QString socket = TSingleInstance::socketPathFor(storePath());
        const QString lock = TSingleInstance::lockPathFor(storePath());
        const QString folder = runtimeFolder();
        QCOMPARE(QFileInfo(socket).path(), folder);
        const passwd *nobody = getpwnam("nobody");
        QVERIFY(nobody);
        // Where a followed link would lead: it must stay empty.
        const QString elsewhere = m_home->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString target = elsewhere + QStringLiteral("/target");
        QLocalServer decoy;
        if (planted == QLatin1String("folder link")) {
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (planted == QLatin1String("folder of nobody")) {
            if (::getuid() != 0)
                QSKIP("needs root to give the folder to another user");
            QVERIFY(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        } else if (planted.startsWith(QLatin1String("store lock"))) {
            QVERIFY(QDir().mkpath(QFileInfo(lock).path()));
            QVERIFY(planted.endsWith(QLatin1String("link")) ? QFile::link(target, lock) : QDir().mkdir(lock));
        } else {
            QVERIFY(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            if (planted == QLatin1String("runtime lock link"))
                QVERIFY(QFile::link(target, socket + QStringLiteral(".lock")));
            else if (planted == QLatin1String("runtime lock folder"))
                QVERIFY(QDir().mkdir(socket + QStringLiteral(".lock")));
            else if (planted == QLatin1String("socket folder"))
                QVERIFY(QDir().mkdir(socket));
            else if (planted == QLatin1String("socket link")) {
                QVERIFY(decoy.listen(target));
                QVERIFY(QFile::link(target, socket));
            }
        }
        const auto filled = [&](QString text) {
            return text.replace(QStringLiteral("%socket"), socket)
                .replace(QStringLiteral("%lock"), lock)
                .replace(QStringLiteral("%folder"), folder)
                .replace(QStringLiteral("%nobody"), QString::number(nobody->pw_uid));
        };

        QProcess *first = startFirst();
        QVERIFY(first);
        const QString firstMessage = QString::fromLocal8Bit(first->readAllStandardError());
        if (firstSays.isEmpty())
            QCOMPARE(firstMessage, QString());
        else
            QVERIFY2(firstMessage.startsWith(QStringLiteral("vellora-manager: ") + filled(firstSays)),
                     qPrintable(firstMessage));
        QVERIFY(session->iconify(kTitle));
        QTRY_VERIFY(session->netWmState(kTitle).contains(kHidden));
        const QString storeFolder = QFileInfo(storePath()).path();
        const QStringList before = snapshot(storeFolder);

        QProcess *second = start();
        QVERIFY(second->waitForFinished(kEnded));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        const QString secondMessage = QString::fromLocal8Bit(second->readAllStandardError());
        if (secondSays.isEmpty()) {
            QCOMPARE(secondMessage, QString());
            QCOMPARE(second->exitCode(), 0);
            QTRY_VERIFY(!session->netWmState(kTitle).contains(kHidden));
        } else {
            QCOMPARE(secondMessage, QStringLiteral("vellora-manager: Vellora Manager is already running on this store, but ")
                                        + filled(secondSays) + QStringLiteral("; switch to its window, or end it first\n"));
            QCOMPARE(second->exitCode(), 1);
            QVERIFY(session->netWmState(kTitle).contains(kHidden));
        }
        QCOMPARE(session->clientCount(kTitle), 1);
        QCOMPARE(first->state(), QProcess::Running);
        QCOMPARE(snapshot(storeFolder), before);
        QVERIFY(!decoy.waitForNewConnection(0));
        const QStringList leftAtTarget = QDir(elsewhere).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(leftAtTarget, planted == QLatin1String("socket link") ? QStringList{QStringLiteral("target")} : QStringList());
    }

    // One instance per store file: the same file by another path is the same
    // instance, another store gets a window of its own.
    void oneInstancePerStoreFile_data()
    {
        QTest::addColumn<bool>("sameStore");
        QTest::addColumn<int>("windows");
        QTest::newRow("the same store through a linked folder") << true << 1;
        QTest::newRow("another store") << false << 2;
    }
    void oneInstancePerStoreFile()
    {
        QFETCH(bool, sameStore);
        QFETCH(int, windows);
        QVERIFY(startFirst());
        const QString other = m_home->filePath(QStringLiteral("other-config"));
        if (sameStore)
            QVERIFY(QFile::link(m_home->filePath(QStringLiteral("config")), other));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), other);
        QProcess *second = start();
        if (sameStore) {
            QVERIFY(second->waitForFinished(kEnded));
            QCOMPARE(second->exitCode(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(session->clientCount(kTitle), windows, kEnded);
            QCOMPARE(second->state(), QProcess::Running);
        }
        QCOMPARE(session->clientCount(kTitle), windows);
    }

    // A first start that does not answer (stopped here, busy in real life) is not
    // doubled: the second waits a while, then says so and ends without a window.
    void unansweringFirstIsNotDoubled()
    {
        QProcess *first = startFirst();
        QVERIFY(first);
        const pid_t pid = pid_t(first->processId());
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        QProcess *second = start();
        const bool ended = second->waitForFinished(kEnded + 10000);
        QCOMPARE(::kill(pid, SIGCONT), 0);
        QVERIFY(ended);
        QCOMPARE(second->exitCode(), 1);
        const QString message = QString::fromLocal8Bit(second->readAllStandardError());
        QVERIFY2(message.contains(QStringLiteral("already running")) && message.contains(runtimeFolder()),
                 qPrintable(message));
        QCOMPARE(session->clientCount(kTitle), 1);

        QProcess *third = start();
        QVERIFY(third->waitForFinished(kEnded));
        QCOMPARE(third->exitCode(), 0);
    }

    // A request that comes while the window is ending does not keep it: the first
    // is stopped while a request waits for it and gets a SIGTERM as it goes on, so
    // both arrive together. The program ends, and the next start opens a window.
    void requestDuringTheEndDoesNotKeepTheWindow_data()
    {
        QTest::addColumn<bool>("clientStays");
        QTest::newRow("the client waits for the answer") << true;
        QTest::newRow("the client gave up") << false;
    }
    void requestDuringTheEndDoesNotKeepTheWindow()
    {
        QFETCH(bool, clientStays);
        for (int round = 0; round < 5; ++round) {
            QProcess *first = startFirst();
            QVERIFY(first);
            const QStringList sockets = socketsIn(runtimeFolder());
            QCOMPARE(sockets.size(), 1);
            const pid_t pid = pid_t(first->processId());
            QCOMPARE(::kill(pid, SIGSTOP), 0);
            QLocalSocket client;
            client.connectToServer(sockets.first());
            QVERIFY(client.waitForConnected(5000));
            client.write(TSingleInstance::Request);
            QVERIFY(client.waitForBytesWritten(5000));
            if (!clientStays)
                client.abort();
            QCOMPARE(::kill(pid, SIGCONT), 0);
            QCOMPARE(::kill(pid, SIGTERM), 0);
            QVERIFY2(first->waitForFinished(kEnded), "the window stayed");
            QCOMPARE(first->exitCode(), 0);
            QTRY_COMPARE(session->clientCount(kTitle), 0);
        }
        QVERIFY(startFirst());
    }

    // The command line's own answers come before the instance: with a window
    // running, --version prints and ends and leaves the window where it is.
    void commandLineAnswersComeFirst()
    {
        QVERIFY(startFirst());
        QVERIFY(session->iconify(kTitle));
        QTRY_VERIFY(session->netWmState(kTitle).contains(kHidden));
        QProcess *version = start({QStringLiteral("--version")});
        QVERIFY(version->waitForFinished(kEnded));
        QCOMPARE(version->exitCode(), 0);
        QCOMPARE(version->readAllStandardOutput(), QByteArray("vellora-manager " VELLORA_VERSION "\n"));
        QVERIFY(session->netWmState(kTitle).contains(kHidden));
    }

private:
    QProcess *start(const QStringList &arguments = {})
    {
        auto p = std::make_unique<QProcess>();
        p->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        p->setProcessEnvironment(m_env);
        p->start(QStringLiteral(VELLORA_MANAGER_PATH), arguments);
        m_started.push_back(std::move(p));
        return m_started.back().get();
    }
    // A start that shows its window; null when it did not.
    QProcess *startFirst()
    {
        const int windows = session->clientCount(kTitle);
        QProcess *p = start();
        if (!p->waitForStarted(kEnded))
            return nullptr;
        QDeadlineTimer deadline(kEnded);
        while (session->clientCount(kTitle) == windows && !deadline.hasExpired())
            QTest::qWait(20);
        if (session->clientCount(kTitle) == windows || session->waitForWindow(kTitle).isNull())
            return nullptr;
        return p->state() == QProcess::Running ? p : nullptr;
    }
    // The terminal the user started the program from.
    bool startTerminal()
    {
        m_started.push_back(std::make_unique<QProcess>());
        QProcess *p = m_started.back().get();
        p->setProcessEnvironment(m_env);
        p->start(QStringLiteral("xterm"), {QStringLiteral("-T"), kOther, QStringLiteral("-geometry"),
                                           QStringLiteral("80x24+0+0")});
        return !session->waitForWindow(kOther).isNull();
    }
    bool press(quint32 keysym)
    {
        const bool ok = session->fakeKey(keysym, true) && session->fakeKey(keysym, false);
        QTest::qWait(100);
        return ok;
    }
    bool pressWithAlt(quint32 keysym)
    {
        const quint32 alt = 0xffe9;
        const bool ok = session->fakeKey(alt, true) && press(keysym) && session->fakeKey(alt, false);
        QTest::qWait(200);
        return ok;
    }
    QString storePath() const
    {
        return QFileInfo(m_env.value(QStringLiteral("XDG_CONFIG_HOME"))).absoluteFilePath()
            + QStringLiteral("/Halvernsoft/Vellora Manager/store.sqlite");
    }
    QString runtimeFolder() const { return m_home->filePath(QStringLiteral("run/vellora-manager")); }
    static QStringList socketsIn(const QString &folder)
    {
        QStringList sockets;
        for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::System | QDir::Files))
            if (S_ISSOCK(modeOf(info.filePath())))
                sockets << info.filePath();
        return sockets;
    }

    std::unique_ptr<QTemporaryDir> m_home;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_started;
    QProcess *m_tray = nullptr;
};

int main(int argc, char *argv[])
{
    TXSession x;
    session = &x;
    x.hostThisProcess();
    // Only to see the tray host come up as the program will.
    QApplication app(argc, argv);
    TstSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"
