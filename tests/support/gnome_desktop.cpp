/*
 * Runs a private headless GNOME session for tests and drives it like a user. startAll() builds it
 * step by step in a temporary folder: two D-Bus daemons, a mock logind, the accessibility bus,
 * gnome-shell and the portals, with m_env collecting the addresses that later processes need. From
 * then on input goes through a remote desktop session of mutter, and the shell's Eval method
 * reports what became of it, so actions wait for a visible effect rather than for a fixed time.
 * TGnomeForm opens a zenity form in that session, finds its fields on the screen and returns what
 * was typed into them. The desktop owns its processes and ends them in its destructor.
 */
#include "gnome_desktop.h"

#include "session_processes.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <functional>
#include <linux/input-event-codes.h>
#include <sys/prctl.h>
#include <sys/stat.h>

#ifndef GNOME_DESKTOP_HELPER
#error "GNOME_DESKTOP_HELPER must name tests/support/gnome_desktop.py"
#endif

namespace {

const QString Python = QStringLiteral("/usr/bin/python3");
const QString ShellName = QStringLiteral("org.gnome.Shell");
const QString MutterRemoteDesktop = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString MutterSession = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");
const QString PortalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");

// Each step's bound; the whole start is well under a minute when all is well.
constexpr int StepMs = 20000;

// Replaces a file that is already there; a write that takes fewer bytes than given counts as a
// failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Builds the configuration of one private bus. With an empty serviceDir the bus gets no service
// folder, so it starts no programs on demand; the system bus is made that way.
QByteArray busConfig(const char *type, const QString &socket, const QString &serviceDir)
{
    QByteArray config = "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig>\n";
    config += "<type>" + QByteArray(type) + "</type>\n<keep_umask/>\n";
    config += "<listen>unix:path=" + socket.toUtf8() + "</listen>\n<auth>EXTERNAL</auth>\n";
    if (!serviceDir.isEmpty())
        config += "<servicedir>" + serviceDir.toUtf8() + "</servicedir>\n";
    // Any client may own any name. The mock logind relies on this to claim a system name without
    // the machine's own policy files.
    config += "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
              "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>\n</busconfig>\n";
    return config;
}

// Reads one D-Bus property, waiting at most two seconds. A missing service, a missing property and
// an error all give an invalid QVariant, whose toUInt() is 0, so callers can poll for "not 0"
// without telling these cases apart.
QVariant property(const QDBusConnection &bus, const QString &service, const QString &path, const QString &interface,
                  const QString &name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, Properties, QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps its answer in a D-Bus variant, which has to be unpacked before the value can be
    // converted.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// The end of a log, for error messages: the last lines usually tell why a process gave up. An
// unreadable file gives an empty text, so the message is still built.
QString fileTail(const QString &path, int bytes = 800)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll().right(bytes)).trimmed();
}

} // namespace

// Lets a test find out beforehand whether the machine has what the desktop needs. Programs in the
// first list are looked up in PATH; those in the second are checked at fixed paths, because
// startAll() launches the portals, the accessibility launcher and Python from exactly there.
bool TGnomeDesktop::installed()
{
    for (const char *program : {"gnome-shell", "dbus-daemon", "gsettings", "zenity"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return false;
    for (const char *file : {"/usr/libexec/xdg-desktop-portal", "/usr/libexec/xdg-desktop-portal-gnome",
                             "/usr/libexec/at-spi-bus-launcher", "/usr/libexec/dconf-service", "/usr/bin/python3",
                             "/usr/lib/python3/dist-packages/dbusmock/templates/logind.py",
                             "/usr/lib/python3/dist-packages/pyatspi/__init__.py"})
        if (!QFile::exists(QString::fromLatin1(file)))
            return false;
    return true;
}

// A constructor cannot return the failure, so it stays in m_error. The start time is recorded only
// for a complete start; processes launched before a failure remain in m_processes until the
// destructor ends them.
TGnomeDesktop::TGnomeDesktop(const QStringList &layouts)
{
    QElapsedTimer clock;
    clock.start();
    if (startAll(layouts))
        m_startMs = clock.elapsed();
}

// Keeps the first message, the one nearest to the cause, and returns false so that a step can fail
// in a single statement.
bool TGnomeDesktop::fail(const QString &what)
{
    if (m_error.isEmpty())
        m_error = what;
    return false;
}

// Starts a process without waiting for it. With a log name its output goes to files in the
// temporary folder, from where fileTail() can quote it; with an empty one it stays readable
// through the QProcess, as waitForBusAddress() needs.
std::unique_ptr<QProcess> TGnomeDesktop::launch(const QString &program, const QStringList &arguments, const QString &log)
{
    auto p = sessionProcess();
    // The process gets the environment as it is at this moment. Variables added to m_env later do
    // not reach it, hence the order of the steps in startAll().
    p->setProcessEnvironment(m_env);
    if (!log.isEmpty()) {
        p->setStandardOutputFile(m_dir.filePath(log + QStringLiteral(".out")));
        p->setStandardErrorFile(m_dir.filePath(log + QStringLiteral(".log")));
    }
    p->start(program, arguments);
    return p;
}

// Reads the address that dbus-daemon prints once it listens. The line may arrive in pieces, so
// output is gathered until the newline. The loop also ends when the daemon exits or the time is
// up; then the result is false and the address may be incomplete.
bool TGnomeDesktop::waitForBusAddress(QProcess *daemon, QString *address)
{
    QByteArray out;
    const QDeadlineTimer deadline(StepMs);
    while (!out.contains('\n') && daemon->state() != QProcess::NotRunning && !deadline.hasExpired()) {
        daemon->waitForReadyRead(100);
        out += daemon->readAllStandardOutput();
    }
    *address = QString::fromLatin1(out.trimmed());
    return out.contains('\n');
}

// Sets one key of the private desktop and waits for the command to end. It needs the session bus
// address in m_env, since the settings service is activated on that bus.
bool TGnomeDesktop::gsettings(const QStringList &arguments)
{
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(QStringLiteral("gsettings"), QStringList{QStringLiteral("set")} + arguments);
    return p.waitForFinished(StepMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Each step relies on the ones before it, and the first failure ends the start with a message.
// Processes are put into m_processes as they are launched, so a start broken off halfway is still
// cleaned up.
bool TGnomeDesktop::startAll(const QStringList &layouts)
{
    if (!m_dir.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    const QString services = m_dir.filePath(QStringLiteral("services"));
    for (const char *sub : {"runtime", "config", "home", "cache", "data", "services"})
        if (!QDir().mkpath(m_dir.filePath(QString::fromLatin1(sub))))
            return fail(QStringLiteral("cannot make the desktop's folders"));
    // The XDG rules want a runtime folder that its owner alone can enter, and programs using it
    // may complain or refuse otherwise.
    if (::chmod(QFile::encodeName(runtime).constData(), 0700) != 0)
        return fail(QStringLiteral("cannot make the runtime folder private"));

    // Only dconf may be activated: the rest is started here, so nothing of the
    // machine's own sessions or services joins in.
    const QString systemSocket = m_dir.filePath(QStringLiteral("system_bus_socket"));
    // $XDG_RUNTIME_DIR/bus is also where D-Bus clients commonly look when no address is set, so
    // even those end up on the private bus.
    const QString sessionSocket = runtime + QStringLiteral("/bus");
    if (!writeFile(services + QStringLiteral("/ca.desrt.dconf.service"),
                   "[D-BUS Service]\nName=ca.desrt.dconf\nExec=/usr/libexec/dconf-service\n")
        || !writeFile(m_dir.filePath(QStringLiteral("system.conf")), busConfig("system", systemSocket, {}))
        || !writeFile(m_dir.filePath(QStringLiteral("session.conf")), busConfig("session", sessionSocket, services)))
        return fail(QStringLiteral("cannot write the buses' configs"));

    m_env = QProcessEnvironment::systemEnvironment();
    // What points to the session the tests were started from is removed: its displays, buses,
    // input methods and seat. A leftover DISPLAY, say, could put a window on the developer's own
    // screen. This changes a copy; the test process keeps its variables until hostThisProcess().
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                             "DBUS_SYSTEM_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "IBUS_ADDRESS", "GTK_IM_MODULE",
                             "QT_IM_MODULE", "XMODIFIERS", "NO_AT_BRIDGE", "GSETTINGS_BACKEND", "SESSION_MANAGER",
                             "XDG_SESSION_ID", "XDG_SEAT", "XDG_VTNR"})
        m_env.remove(QString::fromLatin1(name));
    // With the home, configuration, cache and data folders moved, the settings made below end up
    // in the temporary folder and not in the user's own profile.
    m_env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    m_env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    m_env.insert(QStringLiteral("XDG_SESSION_DESKTOP"), QStringLiteral("gnome"));
    m_env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

    auto system = launch(QStringLiteral("dbus-daemon"),
                         {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                          QStringLiteral("--config-file=") + m_dir.filePath(QStringLiteral("system.conf"))}, {});
    auto session = launch(QStringLiteral("dbus-daemon"),
                          {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                           QStringLiteral("--config-file=") + m_dir.filePath(QStringLiteral("session.conf"))}, {});
    // The plain pointers are taken before the owners move into the list. Moving a unique_ptr
    // leaves the QProcess where it is, so they stay valid for the wait below.
    QProcess *systemDaemon = system.get();
    QProcess *sessionDaemon = session.get();
    m_processes.push_back(std::move(system));
    m_processes.push_back(std::move(session));
    QString systemAddress, sessionAddress;
    if (!waitForBusAddress(systemDaemon, &systemAddress) || !waitForBusAddress(sessionDaemon, &sessionAddress))
        return fail(QStringLiteral("dbus-daemon gave no address"));
    // From here on launched processes find the private buses; the two daemons themselves had no
    // need of the addresses.
    m_env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemAddress);
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);

    // Qt keeps connections by name for the whole process, so a second desktop needs names of its
    // own: the first uses vellora-gnome-1 and vellora-gnome-1-system, the next vellora-gnome-2 and
    // so on.
    static int connections = 0;
    m_busName = QStringLiteral("vellora-gnome-%1").arg(++connections);
    QDBusConnection bus = QDBusConnection::connectToBus(sessionAddress, m_busName);
    QDBusConnection systemBus = QDBusConnection::connectToBus(systemAddress, m_busName + QStringLiteral("-system"));
    if (!bus.isConnected() || !systemBus.isConnected())
        return fail(QStringLiteral("cannot connect to the private buses"));
    const auto hasName = [](const QDBusConnection &b, const QString &name) {
        return b.interface()->isServiceRegistered(name).value();
    };

    // Takes the place of the system's login service on the private system bus. It starts alongside
    // the accessibility bus, and both are awaited further down, before the shell is launched.
    m_processes.push_back(launch(Python, {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                                          QStringLiteral("--template"), QStringLiteral("logind")},
                                 QStringLiteral("logind")));
    m_processes.push_back(launch(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                 {QStringLiteral("--launch-immediately")}, QStringLiteral("at-spi")));

    // The shell reads its input sources once at start; no animations, so the
    // overview and windows settle at once.
    QStringList sources;
    // The layouts "us" and "ru" become [('xkb', 'us'), ('xkb', 'ru')]. Their order is the index
    // that currentLayout() and selectLayout() use, and the session starts with index 0.
    for (const QString &layout : layouts)
        sources << QStringLiteral("('xkb', '%1')").arg(layout);
    const QString schema = QStringLiteral("org.gnome.desktop.input-sources");
    if (!gsettings({schema, QStringLiteral("sources"), QLatin1Char('[') + sources.join(QLatin1String(", ")) + QLatin1Char(']')})
        || !gsettings({schema, QStringLiteral("current"), QStringLiteral("0")})
        || !gsettings({QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), QStringLiteral("false")})
        // The pointer in the top left corner would open the overview and take the focus.
        || !gsettings({QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-hot-corners"), QStringLiteral("false")})
        || !gsettings({QStringLiteral("org.gnome.desktop.session"), QStringLiteral("idle-delay"), QStringLiteral("0")})
        || !gsettings({QStringLiteral("org.gnome.desktop.screensaver"), QStringLiteral("lock-enabled"), QStringLiteral("false")}))
        return fail(QStringLiteral("gsettings could not set the desktop's settings"));

    if (!waitFor([&] { return hasName(systemBus, QStringLiteral("org.freedesktop.login1")); }, StepMs))
        return fail(QStringLiteral("the stand-in logind did not come up: ") + fileTail(m_dir.filePath(QStringLiteral("logind.log"))));
    if (!waitFor([&] { return hasName(bus, QStringLiteral("org.a11y.Bus")); }, StepMs))
        return fail(QStringLiteral("the accessibility bus did not come up: ") + fileTail(m_dir.filePath(QStringLiteral("at-spi.log"))));

    // Headless with one virtual monitor of a known size, so screen coordinates are the same on
    // every machine. The shell answers Eval only in unsafe mode, and nearly everything below
    // depends on Eval.
    auto shell = launch(QStringLiteral("gnome-shell"),
                        {QStringLiteral("--headless"), QStringLiteral("--wayland"), QStringLiteral("--no-x11"),
                         QStringLiteral("--virtual-monitor"),
                         QStringLiteral("%1x%2").arg(ScreenSize.width()).arg(ScreenSize.height()),
                         QStringLiteral("--unsafe-mode")},
                        QStringLiteral("shell"));
    QProcess *shellProcess = shell.get();
    m_processes.push_back(std::move(shell));
    const auto shellDied = [&] {
        return fail(QStringLiteral("gnome-shell ended: ") + fileTail(m_dir.filePath(QStringLiteral("shell.log"))));
    };
    // Up once its startup is over, Eval answers and mutter offers input devices.
    const bool up = waitFor([&] {
        // A shell that has died also ends the wait, as there is no point in polling to the limit.
        if (shellProcess->state() == QProcess::NotRunning)
            return true;
        // Eval answers in JSON, so a finished start reads as the text "false". A shell that does
        // not answer yet gives an empty text, which does not match, and the wait goes on.
        return eval(QStringLiteral("Main.layoutManager._startingUp")).toString() == QLatin1String("false")
               && property(bus, MutterRemoteDesktop, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), MutterRemoteDesktop,
                           QStringLiteral("SupportedDeviceTypes")).toUInt() != 0;
    }, StepMs);
    // Has to come before the check of `up`, which is true for a dead shell as well.
    if (shellProcess->state() == QProcess::NotRunning)
        return shellDied();
    if (!up)
        return fail(QStringLiteral("gnome-shell did not finish its start: ") + fileTail(m_dir.filePath(QStringLiteral("shell.log"))));
    // Qt lists sockets under the System filter. The name is looked up rather than assumed, since
    // the shell picks the number itself.
    const QStringList sockets = QDir(runtime).entryList({QStringLiteral("wayland-*")}, QDir::System);
    const auto socket = std::find_if(sockets.begin(), sockets.end(), [](const QString &s) { return !s.endsWith(QLatin1String(".lock")); });
    if (socket == sockets.end())
        return fail(QStringLiteral("gnome-shell made no Wayland socket"));
    // Processes started from now on, such as the portals and zenity, open their windows in this
    // shell.
    m_env.insert(QStringLiteral("WAYLAND_DISPLAY"), *socket);
    m_env.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));

    // Mutter applies a layout switch in its input thread; these count when it is done.
    if (eval(QStringLiteral("global._velloraKeymapChanges = 0;"
                            " for (const s of ['keymap-layout-group-changed', 'keymap-changed'])"
                            " global.backend.connect(s, () => { global._velloraKeymapChanges++; }); true"))
            .toString() != QLatin1String("true"))
        return fail(QStringLiteral("cannot watch the shell's keymap"));

    // The shell starts in the overview, where new windows get no focus.
    if (!waitFor([&] { return eval(QStringLiteral("Main.overview.hide(); Main.overview.visible")).toString() == QLatin1String("false"); },
                 StepMs))
        return fail(QStringLiteral("the shell's overview did not close"));

    // The portal asks its GNOME backend for the device types once, at its
    // start: the backend must already see mutter's.
    m_processes.push_back(launch(QStringLiteral("/usr/libexec/xdg-desktop-portal-gnome"), {}, QStringLiteral("portal-gnome")));
    if (!waitFor([&] {
            return property(bus, QStringLiteral("org.freedesktop.impl.portal.desktop.gnome"), PortalPath,
                            QStringLiteral("org.freedesktop.impl.portal.RemoteDesktop"),
                            QStringLiteral("AvailableDeviceTypes")).toUInt() != 0;
        }, StepMs))
        return fail(QStringLiteral("xdg-desktop-portal-gnome offers no remote desktop: ")
                    + fileTail(m_dir.filePath(QStringLiteral("portal-gnome.log"))));
    m_processes.push_back(launch(QStringLiteral("/usr/libexec/xdg-desktop-portal"), {}, QStringLiteral("portal")));
    if (!waitFor([&] {
            return property(bus, PortalName, PortalPath, QStringLiteral("org.freedesktop.portal.RemoteDesktop"),
                            QStringLiteral("AvailableDeviceTypes")).toUInt() != 0;
        }, StepMs))
        return fail(QStringLiteral("xdg-desktop-portal offers no RemoteDesktop: ") + fileTail(m_dir.filePath(QStringLiteral("portal.log"))));

    if (!startHand())
        return false;
    // The file's name contains the Wayland display, so it can be looked for only after
    // WAYLAND_DISPLAY was set above. Waiting for it means input methods are ready when the
    // constructor returns.
    if (!waitFor([&] { return QFile::exists(ibusAddressFile()); }, StepMs))
        return fail(QStringLiteral("gnome-shell's ibus-daemon wrote no address"));
    return true;
}

// Opens the session through which the tests move the pointer and press keys. It is asked of mutter
// directly, not through the portal, so the portal remains free for the program under test.
bool TGnomeDesktop::startHand()
{
    QDBusMessage create = QDBusMessage::createMethodCall(MutterRemoteDesktop, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                                                         MutterRemoteDesktop, QStringLiteral("CreateSession"));
    const QDBusReply<QDBusObjectPath> path = sessionBus().call(create, QDBus::Block, StepMs);
    if (!path.isValid())
        return fail(QStringLiteral("no mutter remote desktop session: ") + path.error().message());
    // Stored before Start, because sessionCall() addresses the session by this path and the
    // destructor stops it by the same path.
    m_handSession = path.value().path();
    if (sessionCall(QStringLiteral("Start"), {}).isNull())
        return fail(QStringLiteral("the mutter remote desktop session did not start"));
    // Until a keyboard device sent its first key, the shell gives no client
    // input-method focus and drops a fresh device's first key.
    if (!tap(KEY_LEFTSHIFT))
        return fail(QStringLiteral("the test's keyboard sends no keys"));
    return true;
}

// Calls a method of the input session and reports only whether it was accepted: a true value, or a
// null one on an error, after five seconds without an answer, or when there is no session. Callers
// therefore test isNull(), not the value.
QVariant TGnomeDesktop::sessionCall(const QString &method, const QVariantList &arguments)
{
    if (m_handSession.isEmpty())
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(MutterRemoteDesktop, m_handSession, MutterSession, method);
    call.setArguments(arguments);
    const QDBusMessage reply = sessionBus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage ? QVariant(true) : QVariant();
}

// Takes things down against the order in which they came up: first the programs a test started,
// then the input session while the shell can still answer, then the desktop's own processes.
TGnomeDesktop::~TGnomeDesktop()
{
    for (auto &child : m_children)
        endProcess(child.get());
    m_children.clear();
    if (!m_handSession.isEmpty())
        sessionCall(QStringLiteral("Stop"), {});
    // Backwards through the list, so the shell and portals end before the buses they talk over,
    // which were put in first.
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it)
        endProcess(it->get());
    m_processes.clear();
    // The name is empty if the start failed before the connections were made.
    if (!m_busName.isEmpty()) {
        QDBusConnection::disconnectFromBus(m_busName);
        QDBusConnection::disconnectFromBus(m_busName + QStringLiteral("-system"));
    }
}

// Looks up the connection that startAll() opened under this name. Before that, the result is
// simply not connected, and calls on it fail.
QDBusConnection TGnomeDesktop::sessionBus() const
{
    return QDBusConnection(m_busName);
}

// IBus names the file after the machine and the display: for the display wayland-0 it ends in
// "-unix-wayland-0". If the machine id cannot be read the path is empty, and such a file never
// exists.
QString TGnomeDesktop::ibusAddressFile() const
{
    QFile id(QStringLiteral("/etc/machine-id"));
    if (!id.open(QIODevice::ReadOnly))
        return {};
    return m_env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/ibus/bus/")
           + QString::fromLatin1(id.readAll().trimmed()) + QStringLiteral("-unix-") + m_env.value(QStringLiteral("WAYLAND_DISPLAY"));
}

// Moves the calling process into the desktop by changing its environment. Libraries read these
// variables when they connect, so the call has to come before the program opens its display or
// session bus. Without a running desktop nothing is changed.
void TGnomeDesktop::hostThisProcess() const
{
    if (!isRunning())
        return;
    for (const char *name : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                             "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS",
                             "DBUS_SYSTEM_BUS_ADDRESS", "HOME"})
        qputenv(name, m_env.value(QString::fromLatin1(name)).toLocal8Bit());
    // These would otherwise still lead to the outer session; the private desktop has no X server.
    for (const char *name : {"DISPLAY", "AT_SPI_BUS_ADDRESS", "IBUS_ADDRESS"})
        qunsetenv(name);
}

// Runs a program inside the desktop and returns at once, so callers wait for its start themselves.
// The desktop keeps ownership: the pointer is good until the desktop is destroyed and must not be
// deleted.
QProcess *TGnomeDesktop::start(const QString &program, const QStringList &arguments)
{
    auto p = sessionProcess();
    p->setProcessEnvironment(m_env);
    p->start(program, arguments);
    m_children.push_back(std::move(p));
    return m_children.back().get();
}

// Runs JavaScript in the shell and returns the result as JSON text: a true comes back as "true", a
// count of none as "0". Anything that goes wrong gives an invalid QVariant, which turns into an
// empty text, so a comparison with an expected answer fails by itself.
QVariant TGnomeDesktop::eval(const QString &script) const
{
    if (m_busName.isEmpty())
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(ShellName, QStringLiteral("/org/gnome/Shell"), ShellName, QStringLiteral("Eval"));
    call << script;
    const QDBusMessage reply = sessionBus().call(call, QDBus::Block, 5000);
    // Eval replies with two values, a success flag and the text. A script that threw an error
    // arrives as a normal reply with the flag false, so checking the reply type alone is not
    // enough.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2 || !reply.arguments().at(0).toBool())
        return {};
    return reply.arguments().at(1).toString();
}

// (-1, -1) stands for "no answer". The shell's own answer lies on the screen and so cannot be
// mistaken for it.
QPoint TGnomeDesktop::pointer() const
{
    const QJsonArray xy = QJsonDocument::fromJson(eval(QStringLiteral("global.get_pointer()")).toString().toUtf8()).array();
    if (xy.size() < 2)
        return {-1, -1};
    return {xy.at(0).toInt(), xy.at(1).toInt()};
}

// Example: from (100, 100) to (300, 200) the first motion is (200, 100). If acceleration carries
// the pointer to (340, 220), the next round sends (-40, -20), and so on until it is exactly there.
bool TGnomeDesktop::movePointerTo(QPoint target)
{
    // Absolute motion needs a screen cast stream: move relatively, check with
    // Eval and correct what acceleration or the screen's edge changed.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QPoint at = pointer();
        if (at == QPoint(-1, -1))
            return false;
        if (at == target)
            return true;
        const QPoint d = target - at;
        if (sessionCall(QStringLiteral("NotifyPointerMotionRelative"), {double(d.x()), double(d.y())}).isNull())
            return false;
    }
    // The loop reads the position before each motion, so the effect of the eighth one still has to
    // be checked.
    return pointer() == target;
}

// get_pointer() returns x, y and a bit mask of held modifiers and mouse buttons. -1 means that the
// shell gave no usable answer.
int TGnomeDesktop::modifiers() const
{
    const QJsonArray xym = QJsonDocument::fromJson(eval(QStringLiteral("global.get_pointer()")).toString().toUtf8()).array();
    return xym.size() == 3 ? xym.at(2).toInt() : -1;
}

bool TGnomeDesktop::waitForModifier(int mask, bool down)
{
    // Mutter handles input in a thread of its own: once the shell sees the
    // state, events sent next come after it for every client.
    return waitFor([&] {
        const int now = modifiers();
        // -1 must be ruled out first: it has all bits set and would pass for a held key or button.
        return now >= 0 && bool(now & mask) == down;
    }, 5000);
}

// Press and release are separate so that a test can drag: press, move the pointer, release. Each
// returns only after the shell shows the new state of the left button.
bool TGnomeDesktop::button(bool pressed)
{
    constexpr int Button1Mask = 1 << 8;
    return !sessionCall(QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), pressed}).isNull()
           && waitForModifier(Button1Mask, pressed);
}

// Moves the process's window so that its visible frame starts at `at`, but returns the rectangle
// of its whole surface, which can be larger because of the shadow. Widget coordinates count from
// that surface. An empty rectangle means the window did not get there in ten seconds.
QRect TGnomeDesktop::placeWindow(qint64 pid, QPoint at)
{
    const QString place = QStringLiteral("global.get_window_actors().map(a => a.meta_window).filter(w => w.get_pid() == %1)"
                                         ".map(w => { w.move_frame(true, %2, %3); const f = w.get_frame_rect(),"
                                         " b = w.get_buffer_rect(); return [f.x, f.y, b.x, b.y, b.width, b.height]; })")
                              .arg(pid).arg(at.x()).arg(at.y());
    QRect surface;
    // The move is repeated on each poll, since the window may not exist yet or may still be
    // settling. More than one window of the process counts as not ready, as it would be unclear
    // which is meant.
    waitFor([&] {
        const QJsonArray windows = QJsonDocument::fromJson(eval(place).toString().toUtf8()).array();
        const QJsonArray f = windows.size() == 1 ? windows.at(0).toArray() : QJsonArray();
        if (f.size() != 6 || f.at(0).toInt() != at.x() || f.at(1).toInt() != at.y())
            return false;
        surface = QRect(f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt(), f.at(5).toInt());
        return true;
    }, 10000);
    return surface;
}

bool TGnomeDesktop::click(QPoint screenPoint)
{
    // A small move onto the point first, so that the window under it has the
    // pointer's focus even if the pointer was already there.
    const QPoint beside = screenPoint + QPoint(screenPoint.x() > 0 ? -1 : 1, 0);
    // The neighbour is one pixel to the left, but at x = 0 it is x = 1, to stay on the screen.
    if (!movePointerTo(beside) || !movePointerTo(screenPoint))
        return false;
    constexpr int Button1Mask = 1 << 8;
    // The press is confirmed before the release is sent, so the two cannot be taken out of step
    // with the checks.
    return !sessionCall(QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), true}).isNull()
           && waitForModifier(Button1Mask, true)
           && !sessionCall(QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), false}).isNull()
           && waitForModifier(Button1Mask, false);
}

// Takes a kernel key code, which names a place on the keyboard and not a character: what gets
// typed depends on the layout selected at that time.
bool TGnomeDesktop::key(quint32 evdevCode, bool pressed)
{
    if (sessionCall(QStringLiteral("NotifyKeyboardKeycode"), {evdevCode, pressed}).isNull())
        return false;
    // A modifier is in force once the shell sees it: keys sent before could
    // reach the client at the wrong Shift level.
    int mask = 0;
    // The bits are those of the shell's modifier mask: Shift is 1, Control 4, Alt 8. Both Shift
    // keys share a bit, as do both Control keys.
    switch (evdevCode) {
    case KEY_LEFTSHIFT: case KEY_RIGHTSHIFT: mask = 1 << 0; break;
    case KEY_LEFTCTRL: case KEY_RIGHTCTRL: mask = 1 << 2; break;
    case KEY_LEFTALT: mask = 1 << 3; break;
    // Other keys leave no trace in the mask, so there is nothing to wait for.
    default: return true;
    }
    return waitForModifier(mask, pressed);
}

// If the press is not accepted or not seen, the release is not sent. For ordinary keys true means
// that mutter took both events, not that a window has handled them.
bool TGnomeDesktop::tap(quint32 evdevCode)
{
    return key(evdevCode, true) && key(evdevCode, false);
}

QString TGnomeDesktop::shellLog() const
{
    QFile log(m_dir.filePath(QStringLiteral("shell.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

// The position in the list of layouts given to the constructor, or -1 if the shell did not answer
// with a number.
int TGnomeDesktop::currentLayout() const
{
    bool ok = false;
    const int index = eval(QStringLiteral("imports.ui.status.keyboard.getInputSourceManager().currentSource.index")).toString().toInt(&ok);
    return ok ? index : -1;
}

bool TGnomeDesktop::selectLayout(int index)
{
    // Needed for more than speed: choosing the current layout again may change no keymap, and the
    // wait below would then run out.
    if (currentLayout() == index)
        return true;
    const QString changes = QStringLiteral("global._velloraKeymapChanges");
    // Read before the switch. If it were read afterwards, the change could already be counted and
    // the wait would look for a second one.
    const QString before = eval(changes).toString();
    const QString script = QStringLiteral("const s = imports.ui.status.keyboard.getInputSourceManager().inputSources[%1];"
                                          " if (s) s.activate(true); !!s").arg(index);
    // An empty count means Eval does not answer. An index outside the list finds no source, so the
    // script yields "false" and the method fails at once.
    if (before.isEmpty() || eval(script).toString() != QLatin1String("true"))
        return false;
    // Keys sent before mutter's input thread has the new group are typed from the old one.
    return waitFor([&] { return currentLayout() == index && eval(changes).toString() != before; }, 5000);
}

// Runs one command of the Python helper and reports whether it succeeded. The helper gets the time
// limit itself; the extra ten seconds here let it give up on its own before it is ended from
// outside.
bool TGnomeDesktop::runHelper(const QString &command, int timeoutMs)
{
    auto p = sessionProcess();
    p->setProcessEnvironment(m_env);
    p->start(Python, {QStringLiteral(GNOME_DESKTOP_HELPER), command, QString::number(timeoutMs)});
    // The event loop runs meanwhile: the program under test may be the one
    // waiting for the portal's answer in this very process.
    const bool ended = waitFor([&] { return p->state() == QProcess::NotRunning; }, timeoutMs + 10000);
    if (!ended) {
        endProcess(p.get());
        return false;
    }
    return p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
}

// Passes on the helper's verdict: true if it ended with exit code 0 within its time.
bool TGnomeDesktop::waitForApprovalDialog(int timeoutMs)
{
    return runHelper(QStringLiteral("dialog"), timeoutMs);
}

bool TGnomeDesktop::approve(int timeoutMs)
{
    return runHelper(QStringLiteral("approve"), timeoutMs);
}

// Opens a form with one entry per label and gets it ready for typing: start zenity, place and
// focus its window, then locate its widgets. Each failure leaves a message in m_error and returns
// early. m_rect is filled last, so it stays empty unless all went well.
TGnomeForm::TGnomeForm(TGnomeDesktop &desktop, const QStringList &labels, QPoint at) : m_desktop(desktop)
{
    QStringList args{QStringLiteral("--forms"), QStringLiteral("--title=Vellora form"), QStringLiteral("--text=Form"),
                     QStringLiteral("--separator=|")};
    for (const QString &label : labels)
        args << QStringLiteral("--add-entry=") + label;
    // The desktop owns the process; the form only borrows it and must not outlive the desktop.
    m_process = desktop.start(QStringLiteral("zenity"), args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("zenity did not start");
        return;
    }
    const qint64 pid = m_process->processId();
    const QString find = QStringLiteral("global.get_window_actors().map(a => a.meta_window).filter(w => w.get_pid() == %1)").arg(pid);
    // Moved to the asked place and focused (activate also raises it).
    const QString place = find + QStringLiteral(".map(w => { w.move_frame(true, %1, %2); w.activate(global.get_current_time());"
                                                " const f = w.get_frame_rect(), b = w.get_buffer_rect();"
                                                " return [f.x, f.y, f.width, f.height, b.x, b.y, w.has_focus()]; })")
                                  .arg(at.x()).arg(at.y());
    QJsonArray state;
    // Each poll moves and activates the window again and then reads back where it is. It counts as
    // placed when there is exactly one window, its frame is at the asked point and it has the
    // focus; otherwise keys could go elsewhere.
    const bool placed = waitFor([&] {
        const QJsonArray windows = QJsonDocument::fromJson(m_desktop.eval(place).toString().toUtf8()).array();
        if (windows.size() != 1)
            return false;
        state = windows.at(0).toArray();
        return state.size() == 7 && state.at(0).toInt() == at.x() && state.at(1).toInt() == at.y() && state.at(6).toBool();
    }, 15000);
    if (!placed) {
        m_error = QStringLiteral("zenity's window did not come up focused at its place");
        return;
    }

    // Run apart from runHelper() because its output is needed. Blocking is fine here, as zenity is
    // a process of its own and does not depend on this one's event loop.
    QProcess helper;
    helper.setProcessEnvironment(desktop.environment());
    helper.start(Python, {QStringLiteral(GNOME_DESKTOP_HELPER), QStringLiteral("form"), QString::number(pid), QStringLiteral("15000")});
    if (!helper.waitForFinished(30000) || helper.exitCode() != 0) {
        m_error = QStringLiteral("zenity's widgets were not found: ") + QString::fromLocal8Bit(helper.readAllStandardError());
        return;
    }
    const QJsonObject widgets = QJsonDocument::fromJson(helper.readAllStandardOutput()).object();
    // GTK places its widgets relative to its surface, which has the shadow around the frame.
    const QPoint surface(state.at(4).toInt(), state.at(5).toInt());
    // Turns x, y, width and height within the surface into a screen rectangle. With the surface at
    // (80, 70), a widget at (30, 40) lies at (110, 110) on the screen.
    const auto box = [&](const QJsonValue &v) {
        const QJsonArray b = v.toArray();
        return QRect(surface.x() + b.at(0).toInt(), surface.y() + b.at(1).toInt(), b.at(2).toInt(), b.at(3).toInt());
    };
    for (const QJsonValue &entry : widgets.value(QStringLiteral("entries")).toArray())
        m_entries.push_back(box(entry));
    m_ok = box(widgets.value(QStringLiteral("ok"))).center();
    // With a wrong count the numbers passed to entry() would not match the labels, so no entries
    // are offered at all.
    if (int(m_entries.size()) != labels.size()) {
        m_error = QStringLiteral("zenity shows %1 entries, not %2").arg(m_entries.size()).arg(labels.size());
        m_entries.clear();
        return;
    }
    m_rect = QRect(state.at(0).toInt(), state.at(1).toInt(), state.at(2).toInt(), state.at(3).toInt());
}

// The middle of an entry, the place to click. An index out of range gives (0, 0), which is itself
// a point on the screen, so callers should keep to the number of labels.
QPoint TGnomeForm::entry(int i) const
{
    return i >= 0 && i < int(m_entries.size()) ? m_entries.at(std::size_t(i)).center() : QPoint();
}

// Asks the shell anew each time, so it follows a window that was moved after the start. The
// rectangle is empty once the process or its window is gone.
QRect TGnomeForm::window() const
{
    if (!m_process || m_process->processId() == 0)
        return {};
    const QJsonArray windows = QJsonDocument::fromJson(
        m_desktop.eval(QStringLiteral("global.get_window_actors().map(a => a.meta_window).filter(w => w.get_pid() == %1)"
                                      ".map(w => { const f = w.get_frame_rect(); return [f.x, f.y, f.width, f.height]; })")
                           .arg(m_process->processId())).toString().toUtf8()).array();
    if (windows.isEmpty())
        return {};
    const QJsonArray f = windows.at(0).toArray();
    return QRect(f.at(0).toInt(), f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt());
}

bool TGnomeForm::close()
{
    if (!m_process)
        return false;
    // Taken before the process ends, because QProcess reports 0 afterwards and the check below
    // would look for the wrong windows.
    const qint64 pid = m_process->processId();
    endProcess(m_process);
    const QString gone = QStringLiteral("global.get_window_actors().filter(a => a.meta_window.get_pid() == %1).length").arg(pid);
    // The shell may show a window a little longer than its process lives. Waiting for its removal
    // keeps it from covering the next window or catching its clicks.
    return m_process->state() == QProcess::NotRunning
           && waitFor([&] { return m_desktop.eval(gone).toString() == QLatin1String("0"); }, 10000);
}

// Confirms the form and returns its entries joined by "|": two fields with "12" and "ab" give
// "12|ab". The form is used up by this, since zenity ends when OK is clicked. A failure gives an
// empty text and, once the form was ready, a message in m_error.
QString TGnomeForm::result(int timeoutMs)
{
    if (!m_process || !isReady())
        return {};
    if (!m_desktop.click(m_ok)) {
        m_error = QStringLiteral("could not click OK");
        return {};
    }
    if (!waitFor([&] { return m_process->state() == QProcess::NotRunning; }, timeoutMs)) {
        m_error = QStringLiteral("zenity did not end after OK was clicked at %1,%2 (window %3,%4 %5x%6)")
                      .arg(m_ok.x()).arg(m_ok.y()).arg(window().x()).arg(window().y()).arg(window().width()).arg(window().height());
        return {};
    }
    // zenity ends with 0 for OK and with another code when the dialog was cancelled, so only 0
    // means that the output holds the entries.
    if (m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0) {
        m_error = QStringLiteral("zenity ended with %1: %2").arg(m_process->exitCode()).arg(QString::fromLocal8Bit(m_process->readAllStandardError()));
        return {};
    }
    QString out = QString::fromUtf8(m_process->readAllStandardOutput());
    // Removes just the newline zenity adds; blanks typed at the end of the last entry are part of
    // the result.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}
