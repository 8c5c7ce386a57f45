// The picker from a key binding in sway's own config, as a Wayland desktop offers
// it: sway runs `vellora-manager --pick`, which hands the request to the program
// already running and ends; a query typed into the picker and Enter type into the
// native zenity form that held the focus, exactly. The program runs as a process
// of its own, started the way sway starts the binding's command.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <linux/input-event-codes.h>

#include "group_store.h"
#include "session_processes.h"
#include "store_database.h"
#include "wayland_session.h"

namespace {

TWaylandSession *session = nullptr;
TWaylandHand *hand = nullptr;

const QString kPicker = QStringLiteral("Vellora Manager Picker");

// The program's environment, the same for the start and for the binding: its store
// in the compositor's home, Qt on Wayland, a session bus of the compositor's user
// (without one, a start waits seconds for one of its own).
QString programCommand(const char *options = "")
{
    return QStringLiteral("env XDG_CONFIG_HOME=$HOME/config XDG_CACHE_HOME=$HOME/cache QT_QPA_PLATFORM=wayland "
                          "NO_AT_BRIDGE=1 DBUS_SESSION_BUS_ADDRESS=unix:path=$HOME/bus " VELLORA_MANAGER_PATH "%1")
        .arg(QLatin1String(options));
}

const QString kBinding = QStringLiteral("bindsym Ctrl+Mod1+space exec ") + programCommand(" --pick");

std::uint32_t keyOf(QChar c)
{
    static const QString rows[] = {QStringLiteral("qwertyuiop"), QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm")};
    static const std::uint32_t firsts[] = {KEY_Q, KEY_A, KEY_Z};
    for (int row = 0; row < 3; ++row)
        if (const qsizetype at = rows[row].indexOf(c); at >= 0)
            return firsts[row] + std::uint32_t(at);
    return KEY_SPACE;
}

// sway's input events as they come: the program types with a keyboard of its own,
// which goes once the typing is done (too soon after it came to be seen in a listing).
class TKeyboardsGone {
public:
    TKeyboardsGone()
    {
        m_events.setProcessEnvironment(session->environment());
        m_events.start(QStringLiteral("swaymsg"), {QStringLiteral("-m"), QStringLiteral("-r"), QStringLiteral("-t"),
                                                   QStringLiteral("subscribe"), QStringLiteral("[\"input\"]")});
    }
    ~TKeyboardsGone() { endProcess(&m_events); }

    // Keyboards removed from the seat so far.
    int count()
    {
        m_read += m_events.readAllStandardOutput();
        int gone = 0;
        for (const QByteArray &line : m_read.split('\n')) {
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            gone += event.value(QStringLiteral("change")).toString() == QLatin1String("removed")
                    && event.value(QStringLiteral("input")).toObject().value(QStringLiteral("type")).toString()
                           == QLatin1String("keyboard");
        }
        return gone;
    }
    // A keyboard that comes and goes shows that sway tells of them.
    bool listening()
    {
        if (!m_events.waitForStarted(5000))
            return false;
        return waitFor([this] {
            const int before = count();
            { TWaylandHand probe(session->socket()); }
            return waitFor([&] { return count() > before; }, 500);
        }, 10000);
    }

private:
    QProcess m_events;
    QByteArray m_read;
};

// Processes of the program that have not ended, by their command lines.
QList<qint64> programProcesses()
{
    QList<qint64> found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        if (cmdline.readAll().split('\0').value(0) == VELLORA_MANAGER_PATH && !status.readAll().contains("State:\tZ"))
            found << pid.toLongLong();
    }
    return found;
}

} // namespace

class TstWaylandPick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!TWaylandSession::installed(TWaylandSession::TCompositor::Sway))
            QSKIP("sway is not installed");
        QVERIFY2(session->isRunning(), qPrintable(session->error()));
        QVERIFY2(hand->isReady(), "sway gave the test no virtual pointer and keyboard");
        QProcess *bus = session->startAsCompositor(QStringLiteral("exec dbus-daemon --session --nofork --address=unix:path=$HOME/bus"));
        QVERIFY(bus->waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(session->compositorHome() + QStringLiteral("/bus")), 10000);
    }

    void cleanup()
    {
        endProcess(m_program);
        m_program = nullptr;
    }

    void boundKeysPickIntoTheForm_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("form");
        QTest::newRow("a group: every item, Tab between") << "signup" << "Jane|Zoë|jane@example.org";
        QTest::newRow("one item, found without its accents") << "zoe" << "Zoë||";
    }
    void boundKeysPickIntoTheForm()
    {
        QFETCH(QString, query);
        QFETCH(QString, form);
        // The program's store, written by the test and then given to its user.
        const QString config = session->compositorHome() + QStringLiteral("/config");
        QVERIFY(QDir(config).removeRecursively());
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
        StoreDatabase::closeAll();
        GroupStore::SaveGroupData({"Notes"}, {"Something else"});
        GroupStore::SaveGroupData({"Signup"}, {"Jane", "Zoë", "jane@example.org"});
        StoreDatabase::closeAll();
        QVERIFY(session->giveToCompositor(session->compositorHome()));

        QProcess *program = m_program = session->startAsCompositor(QStringLiteral("exec ") + programCommand());
        QVERIFY(program->waitForStarted(10000));
        const qint64 pid = program->processId();
        QVERIFY2(!session->waitForWindow(pid).isNull(), program->readAllStandardError().constData());
        QVERIFY(session->command(QStringLiteral("[pid=%1] move position 40 120").arg(pid)));
        TWaylandForm zenity(*session, {"Name", "Company", "Mail"});
        QVERIFY2(zenity.isReady(), "zenity did not show its form");
        hand->click(zenity.firstEntry());
        QTRY_COMPARE_WITH_TIMEOUT(session->focusedWindow().value(QStringLiteral("pid")).toInteger(), zenity.pid(), 10000);

        hand->key(KEY_LEFTCTRL, true);
        hand->key(KEY_LEFTALT, true);
        hand->tap(KEY_SPACE);
        hand->key(KEY_LEFTALT, false);
        hand->key(KEY_LEFTCTRL, false);
        // The running program shows its picker; the start sway made has ended.
        QTRY_COMPARE_WITH_TIMEOUT(session->focusedWindow().value(QStringLiteral("name")).toString(), kPicker, 15000);
        QCOMPARE(session->focusedWindow().value(QStringLiteral("pid")).toInteger(), pid);
        QTRY_COMPARE_WITH_TIMEOUT(programProcesses(), QList<qint64>{pid}, 15000);

        TKeyboardsGone keyboards;
        QVERIFY(keyboards.listening());
        const int gone = keyboards.count();
        for (const QChar c : query)
            hand->tap(keyOf(c));
        hand->tap(KEY_ENTER);
        QTRY_COMPARE_WITH_TIMEOUT(keyboards.count(), gone + 1, 30000);
        QCOMPARE(session->focusedWindow().value(QStringLiteral("pid")).toInteger(), zenity.pid());
        hand->click(zenity.okButton());
        QCOMPARE(zenity.result(), form);
        QCOMPARE(program->state(), QProcess::Running);
    }

private:
    QProcess *m_program = nullptr;
};

int main(int argc, char *argv[])
{
    // The compositor comes first, with the binding in its config.
    std::optional<TWaylandSession> sway;
    std::optional<TWaylandHand> seatHand;
    if (TWaylandSession::installed(TWaylandSession::TCompositor::Sway)) {
        sway.emplace(TWaylandSession::TCompositor::Sway, kBinding);
        seatHand.emplace(sway->socket());
        session = &*sway;
        hand = &*seatHand;
    }
    QCoreApplication app(argc, argv);
    TstWaylandPick test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland_pick.moc"
