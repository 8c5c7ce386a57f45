/*
 * Starts input method daemons for a test's X session and drives them with the ibus and gdbus
 * command line tools. The constructors write the configuration first, then start the process and
 * poll until it answers; a failure is left in m_error, which isRunning looks at. The ibus and
 * fcitx5 classes also change the session's environment, so programs that are to type through them
 * must be started afterwards. The refusing IBus leaves that environment alone and is reached by
 * its address.
 */
#include "input_method_daemons.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Gives the program 10 seconds and returns its trimmed output, or a null string if it did not
// start, timed out, crashed or exited with an error.
QString run(const TXSession &session, const QString &program, const QStringList &args,
            const QProcessEnvironment &extra = {})
{
    QProcess p;
    QProcessEnvironment env = session.environment();
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        // Matters for a program still running after the timeout; for one that has ended or never
        // started, both calls do nothing.
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool writeFile(const QString &path, const QByteArray &text)
{
    // Everything before the last slash: for /a/fcitx5/config the folder made is /a/fcitx5.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace

// Keeps a reference to the session, which therefore has to outlive this object.
TIBusDaemon::TIBusDaemon(TXSession &session) : m_session(session)
{
    const QString config = session.environment().value(QStringLiteral("XDG_CONFIG_HOME"));
    // GLib's keyfile backend reads this path under the configuration folder. It is written before
    // the daemon starts, so the engines find their starting modes.
    if (!writeFile(config + QStringLiteral("/glib-2.0/settings/keyfile"),
                   "[com/github/libpinyin/ibus-libpinyin/libpinyin]\ninit-chinese=true\n"
                   "[org/freedesktop/ibus/engine/anthy/common]\ninput-mode=0\n")) {
        m_error = QStringLiteral("could not write the engines' settings");
        return;
    }
    session.setEnvironment(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    // The Python engines (anthy) need Debian's python3 with its gi module, not one earlier on PATH.
    session.setEnvironment(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin:")
                                                       + session.environment().value(QStringLiteral("PATH")));
    session.setEnvironment(QStringLiteral("GTK_IM_MODULE"), QStringLiteral("ibus"));
    // QProcess keeps a copy, so variables set on the session after this line would not reach the
    // daemon or the engines it starts.
    m_process.setProcessEnvironment(session.environment());
    m_process.start(QStringLiteral("ibus-daemon"), {QStringLiteral("--replace"), QStringLiteral("--panel=disable"), QStringLiteral("--xim=false")});
    // Up once its bus answers the ibus tool.
    for (int i = 0; i < 100; ++i) {
        // Success also leaves the plain US keyboard engine selected as a known start. The pauses
        // alone add up to 10 seconds; the ibus calls come on top.
        if (setEngine(QStringLiteral("xkb:us::eng")))
            return;
        QTest::qWait(100);
    }
    m_error = QStringLiteral("ibus-daemon did not answer");
}

TIBusDaemon::~TIBusDaemon()
{
    // Asks the daemon to end before m_process is destroyed, since QProcess kills a process that is
    // still running.
    stopDaemon(m_process);
}

QString TIBusDaemon::engine() const
{
    return run(m_session, QStringLiteral("ibus"), {QStringLiteral("engine")});
}

bool TIBusDaemon::setEngine(const QString &name)
{
    // The tool's result is ignored: the engine read back decides, and while the daemon is down
    // that is an empty string.
    run(m_session, QStringLiteral("ibus"), {QStringLiteral("engine"), name});
    return engine() == name;
}

// Both files have to be there before fcitx5 starts and reads them. DefaultIM=pinyin with
// ActiveByDefault makes windows begin in pinyin rather than in keyboard-us.
TFcitxDaemon::TFcitxDaemon(TXSession &session) : m_session(session)
{
    const QString config = session.environment().value(QStringLiteral("XDG_CONFIG_HOME"));
    // One state for every window: the fields of a form all compose alike.
    if (!writeFile(config + QStringLiteral("/fcitx5/config"), "[Behavior]\nShareInputState=All\nActiveByDefault=True\n")
        || !writeFile(config + QStringLiteral("/fcitx5/profile"),
                      "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=pinyin\n\n"
                      "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                      "[Groups/0/Items/1]\nName=pinyin\nLayout=\n\n[GroupOrder]\n0=Default\n")) {
        m_error = QStringLiteral("could not write fcitx5's profile");
        return;
    }
    session.setEnvironment(QStringLiteral("GTK_IM_MODULE"), QStringLiteral("fcitx"));
    m_process.setProcessEnvironment(session.environment());
    m_process.start(QStringLiteral("fcitx5"), {QStringLiteral("--disable=wayland")});
    for (int i = 0; i < 100; ++i) {
        // gdbus fails until the controller is on the bus, and run then returns nothing, so any
        // output means fcitx5 is up.
        if (!call(QStringLiteral("State")).isEmpty())
            return;
        QTest::qWait(100);
    }
    m_error = QStringLiteral("fcitx5 did not answer on the session bus");
}

TFcitxDaemon::~TFcitxDaemon()
{
    stopDaemon(m_process);
}

QString TFcitxDaemon::call(const QString &method, const QStringList &args) const
{
    // Takes the bare method name: State becomes org.fcitx.Fcitx.Controller1.State. The session's
    // environment tells gdbus which bus --session means.
    return run(m_session, QStringLiteral("gdbus"),
               QStringList{QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("-d"),
                           QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("-o"), QStringLiteral("/controller"),
                           QStringLiteral("-m"), QStringLiteral("org.fcitx.Fcitx.Controller1.") + method}
                   + args);
}

QString TFcitxDaemon::inputMethod() const
{
    // gdbus prints ('pinyin',)
    QString out = call(QStringLiteral("CurrentInputMethod"));
    // Leaves pinyin. Names like keyboard-us hold none of the removed characters, and the empty
    // output of a failed call stays empty.
    out.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char(',')).remove(QLatin1Char('\''));
    return out;
}

bool TFcitxDaemon::setInputMethod(const QString &name)
{
    call(QStringLiteral("SetCurrentIM"), {name});
    return inputMethod() == name;
}

TRefusingIBus::TRefusingIBus(TXSession &session, bool engineReadable)
{
    // A bus that starts no services: the session's configuration would start the
    // real ibus-daemon for the first call to its name.
    const QString config = session.tempPath() + QStringLiteral("/refusing-bus.conf");
    // With no service folder listed, the bus has nothing to start by itself. The open policy lets
    // the mock own IBus's name and the tests call it.
    if (!writeFile(config, "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                           "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                           "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                           "</policy></busconfig>\n")) {
        m_error = QStringLiteral("could not write the bus configuration");
        return;
    }
    m_bus.setProcessEnvironment(session.environment());
    // With --nofork the bus stays this object's child, so stopDaemon can end it; its address comes
    // as a line on standard output.
    m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                                QStringLiteral("--print-address=1")});
    if (!m_bus.waitForReadyRead(10000)) {
        m_error = QStringLiteral("dbus-daemon gave no address");
        return;
    }
    m_address = QString::fromLatin1(m_bus.readLine()).trimmed();
    // Only this copy points at the new bus; the session keeps its own.
    QProcessEnvironment env = session.environment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    m_mock.setProcessEnvironment(env);
    m_mock.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                             QStringLiteral("org.freedesktop.IBus"), QStringLiteral("/org/freedesktop/IBus"),
                                             QStringLiteral("org.freedesktop.IBus")});
    // gdbus prints "()" even for a method without a result, so a null string means the call
    // failed.
    const auto mock = [&](const QString &method, const QStringList &args) {
        return !run(session, QStringLiteral("gdbus"),
                    QStringList{QStringLiteral("call"), QStringLiteral("--address"), m_address, QStringLiteral("-d"),
                                QStringLiteral("org.freedesktop.IBus"), QStringLiteral("-o"),
                                QStringLiteral("/org/freedesktop/IBus"), QStringLiteral("-m"),
                                QStringLiteral("org.freedesktop.DBus.Mock.") + method}
                        + args)
                    .isNull();
    };
    bool up = false;
    // Python takes its time to start on a loaded machine.
    const QDeadlineTimer deadline(30000);
    // The deadline is checked between tries, so a last call may run up to 10 seconds past it.
    while (!up && !deadline.hasExpired()) {
        // Probe and setup in one: it succeeds once the mock owns its name. The last argument is
        // Python that runs when SetGlobalEngine is called and raises the refusal.
        up = mock(QStringLiteral("AddMethod"),
                  {QStringLiteral("org.freedesktop.IBus"), QStringLiteral("SetGlobalEngine"), QStringLiteral("s"),
                   QString(), QStringLiteral("raise dbus.exceptions.DBusException('Not allowed.', "
                                             "name='org.freedesktop.DBus.Error.AccessDenied')")});
        if (!up)
            QTest::qWait(100);
    }
    if (!up) {
        m_error = QStringLiteral("dbusmock did not answer: ") + QString::fromLocal8Bit(m_mock.readAllStandardError());
        return;
    }
    // If the engine is not to be readable, the property is left out and reading it fails, which is
    // no error here. Of the doubled angle brackets, the outer variant is AddProperty's argument
    // and the inner one the property's value.
    if (engineReadable
        && !mock(QStringLiteral("AddProperty"),
                 {QStringLiteral("org.freedesktop.IBus"), QStringLiteral("GlobalEngine"),
                  QStringLiteral("<<('IBusEngineDesc', @a{sv} {}, 'libpinyin', 'Intelligent Pinyin', '', 'zh_CN', "
                                 "'GPL', '', '', 'default', uint32 99, '', '', '', '', '', '', '', '')>>")}))
        m_error = QStringLiteral("dbusmock took no GlobalEngine");
}

TRefusingIBus::~TRefusingIBus()
{
    // The mock goes first, while the bus it is connected to still runs.
    stopDaemon(m_mock);
    stopDaemon(m_bus);
}

// Returns at once for a process that never started, so the destructors may call it after a
// constructor gave up early. Otherwise it takes at most about 6 seconds: 3 after the polite
// request, 3 after the kill.
void stopDaemon(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}
