// The end of the desktop session with a real start of the program on a private X
// server with openbox, registered with a session manager of the test's own: a
// logout saves what the user typed, a cancelled logout leaves the program working,
// and the session manager's word ends it with everything saved.

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <sys/prctl.h>

#include <csignal>
#include <functional>
#include <memory>

#include "group_store.h"
#include "store_fixture.h"
#include "x_session.h"

namespace {

TXSession *session = nullptr;
const QString kTitle = QStringLiteral("Vellora Manager");
constexpr int kWait = 15000;

// Every item of every group, with its group's path in front.
QStringList everyItem()
{
    QStringList all;
    const std::function<void(const GroupPath &)> walk = [&](const GroupPath &node) {
        if (!node.isEmpty()) {
            QStringList items;
            GroupStore::LoadGroupData(node, items);
            for (const QString &item : items)
                all << node.join(QLatin1Char('/')) + QLatin1Char(':') + item;
        }
        const QStringList children = StoreFixture::keyNames(GroupStore::GroupsRoot + node.join(QLatin1Char('\\')));
        for (const QString &child : children)
            walk(node + GroupPath{child});
    };
    walk({});
    return all;
}

bool anyItemIs(const QString &text)
{
    for (const QString &item : everyItem())
        if (item.endsWith(QLatin1Char(':') + text))
            return true;
    return false;
}

} // namespace

class TstSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(session && session->isRunning(), session ? qPrintable(session->error()) : "no X"); }

    void logoutSavesAndTheSessionManagerEnds()
    {
        QProcess manager;
        manager.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        manager.start(QStringLiteral(VELLORA_SESSION_MANAGER_PATH), {});
        QVERIFY(manager.waitForStarted(kWait));
        const QByteArray listening = nextLine(manager);
        QVERIFY2(listening.startsWith("listening "), listening.constData());

        QProcessEnvironment env = session->environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_CONFIG_HOME"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("SESSION_MANAGER"), QString::fromLatin1(listening.mid(10)));
        // Its keys follow the English menus (Alt+O, T), whatever the test's language.
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        QProcess program;
        program.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(VELLORA_MANAGER_PATH), {});
        QVERIFY(program.waitForStarted(kWait));
        QCOMPARE(nextLine(manager), QByteArray("registered"));
        QVERIFY(!session->waitForWindow(kTitle).isNull());
        QVERIFY(session->focusWindow(kTitle));
        QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kTitle), kWait);

        // Typed into a new item's editor, not yet taken with Return.
        QVERIFY(newItemTyped("logout", true));
        QVERIFY(send(manager, "save-shutdown"));
        QCOMPARE(nextLine(manager), QByteArray("saved 1"));
        QVERIFY2(anyItemIs(QStringLiteral("logout")), qPrintable(everyItem().join(QLatin1Char('|'))));

        // The user cancels the logout and goes on working.
        QVERIFY(send(manager, "cancel"));
        QVERIFY(send(manager, "save"));
        QCOMPARE(nextLine(manager), QByteArray("saved 1"));
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(session->isClient(kTitle));
        QVERIFY(session->focusWindow(kTitle));
        QTRY_VERIFY_WITH_TIMEOUT(session->hasFocus(kTitle), kWait);
        QVERIFY(newItemTyped("after", false));

        // The next logout goes through: the session manager ends the program, which
        // saves what came after the first one too.
        QVERIFY(send(manager, "save-shutdown"));
        QCOMPARE(nextLine(manager), QByteArray("saved 1"));
        QVERIFY(send(manager, "die"));
        QVERIFY(program.waitForFinished(kWait));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(anyItemIs(QStringLiteral("logout")));
        QVERIFY2(anyItemIs(QStringLiteral("after")), qPrintable(everyItem().join(QLatin1Char('|'))));
        manager.closeWriteChannel();
        QVERIFY(manager.waitForFinished(kWait));
    }

private:
    // Written at once: the program's end is waited for without an event loop.
    static bool send(QProcess &process, const char *command)
    {
        process.write(QByteArray(command) + '\n');
        return process.waitForBytesWritten(kWait);
    }
    static QByteArray nextLine(QProcess &process)
    {
        QDeadlineTimer deadline(kWait);
        while (!process.canReadLine() && !deadline.hasExpired() && process.state() == QProcess::Running)
            process.waitForReadyRead(100);
        return process.canReadLine() ? process.readLine().trimmed() : QByteArray("(nothing)");
    }
    // Ctrl+Insert opens a new item's editor at once, so the keys after it go there.
    // Stay On Top from the Options menu comes last, and its mark on the window says
    // when the program has taken every key before it.
    static bool newItemTyped(const char *text, bool onTop)
    {
        chord(XKB_KEY_Control_L, XKB_KEY_Insert);
        for (const char *c = text; *c; ++c) {
            session->fakeKey(quint32(*c), true);
            session->fakeKey(quint32(*c), false);
        }
        chord(XKB_KEY_Alt_L, XKB_KEY_o);
        session->fakeKey(XKB_KEY_t, true);
        session->fakeKey(XKB_KEY_t, false);
        QDeadlineTimer deadline(kWait);
        while (session->netWmState(kTitle).contains(QStringLiteral("_NET_WM_STATE_ABOVE")) != onTop) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    static void chord(quint32 modifier, quint32 key)
    {
        session->fakeKey(modifier, true);
        session->fakeKey(key, true);
        session->fakeKey(key, false);
        session->fakeKey(modifier, false);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QDir().mkdir(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("run"))));
    TXSession x;
    session = &x;
    x.hostThisProcess();
    QApplication app(argc, argv);
    TstSessionEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session_end.moc"
