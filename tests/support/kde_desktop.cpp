/*
 * Starts a bus, KWin, the portal services and a fake input connection in that order, then drives
 * windows on the result. Each start step adds to one shared environment, m_env, and a child
 * process gets it as it stands at that moment, so the order of the steps decides what each program
 * sees. The first failure is kept in m_error, ends the chain and makes isRunning() false. Later
 * calls take one of three paths: the Wayland connection for pointer and keys, the named bus
 * connection for layouts and scripts, and kwin.log for what scripts print. The form class builds
 * on these: it starts zenity, finds its window by pid, fixes the frame, and turns window
 * coordinates of the fields into screen points to click.
 */
#include "kde_desktop.h"

#include "session_processes.h"

#include "fake-input-client-protocol.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <wayland-client.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <linux/input-event-codes.h>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

const QString KwinService = QStringLiteral("org.kde.KWin");
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString KdePortalService = QStringLiteral("org.freedesktop.impl.portal.desktop.kde");
// Doubles as the sign that KWin is up when global shortcuts are off; startKwin() waits for this
// name.
const QString LayoutsService = QStringLiteral("org.kde.keyboard");
// The name startKwin() waits for instead when global shortcuts are on, since the layouts service
// does not come then.
const QString GlobalAccelService = QStringLiteral("org.kde.kglobalaccel");
// A bare name, not a path: KWin gets it through --socket and clients through WAYLAND_DISPLAY, and
// both resolve it under XDG_RUNTIME_DIR. m_socket holds the full path.
const QString SocketName = QStringLiteral("vellora-kde");

// No service directories: nothing on this bus is started on demand, so every
// process of the desktop is one of ours and goes with it.
const char *BusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// The first folder with an executable of that name wins; an empty string means that neither has
// it, which installed() uses as its test.
QString libexec(const QString &name)
{
    for (const QString &dir : {QStringLiteral("/usr/libexec"), QStringLiteral("/usr/lib/" VELLORA_MULTIARCH "/libexec")})
        if (QFileInfo(dir + QLatin1Char('/') + name).isExecutable())
            return dir + QLatin1Char('/') + name;
    return {};
}

// Replaces what the file held. The QFile closes on return, so a program started afterwards reads
// the whole content.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// For error messages: the end of a log, where the reason for a failure usually stands. The limit
// is counted in bytes before decoding; an unreadable file gives an empty string.
QString tail(const QString &path, int chars = 800)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll().right(chars));
}

// The us keyboard: the character on each key, unshifted row then shifted row.
struct TKeyRow {
    const char *plain;
    const char *shifted;
    // The key code of the row's first character; the others follow from their index in the string.
    std::uint32_t firstCode;
};
// Linux numbers the keys of a row consecutively, so index and code advance together: E is at index
// 2 of the second row's shifted string, which gives KEY_Q + 2 = KEY_E with Shift. Both strings of
// a row must stay equally long and in key order. The last row starts at the backslash because its
// code comes directly before that of Z, while Left Shift lies between the grave key and the
// backslash.
constexpr TKeyRow UsRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", KEY_1},
    {"qwertyuiop[]", "QWERTYUIOP{}", KEY_Q},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", KEY_A},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", KEY_BACKSLASH},
};

// Turns a character into a key code and whether Shift is held. On false, code is left as it was.
bool usKey(QChar c, std::uint32_t *code, bool *shift)
{
    *shift = false;
    if (c == QLatin1Char(' ')) {
        *code = KEY_SPACE;
        return true;
    }
    if (c == QLatin1Char('\t')) {
        *code = KEY_TAB;
        return true;
    }
    if (c == QLatin1Char('\n')) {
        *code = KEY_ENTER;
        return true;
    }
    // strchr also finds the terminating zero, and toLatin1() gives zero for a character outside
    // Latin-1. Without the two tests on c.unicode(), a euro sign or a NUL would match the end of
    // the first row and yield the code just past it.
    for (const TKeyRow &row : UsRows)
        for (int level = 0; level < 2; ++level)
            if (const char *at = std::strchr(level ? row.shifted : row.plain, c.toLatin1()); at && c.unicode() < 0x80 && c.unicode()) {
                *code = row.firstCode + std::uint32_t(at - (level ? row.shifted : row.plain));
                *shift = level == 1;
                return true;
            }
    return false;
}

} // namespace

// The fake input device on a Wayland connection of its own; KWin started with
// KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 takes its events without asking.
struct TKdeDesktop::THand {
    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    // Stays null until the registry announces the interface; ok() and connectHand() take that as
    // no input device.
    org_kde_kwin_fake_input *input = nullptr;
    // The version bound, not the one KWin offers; 0 while nothing is bound.
    std::uint32_t version = 0;

    // Called from within sync() for each global KWin announces. Only the first fake input global
    // is bound, so a second announcement cannot replace a proxy in use.
    static void global(void *data, wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t version)
    {
        auto *hand = static_cast<THand *>(data);
        if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && !hand->input) {
            // A client may not bind a higher version than the server offers, nor send requests
            // newer than the one it bound. An offer of 5 is bound as 4, an offer of 3 as 3, which
            // connectHand() then turns down.
            hand->version = std::min<std::uint32_t>(version, 4);
            hand->input = static_cast<org_kde_kwin_fake_input *>(
                wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, hand->version));
        }
    }
    static void globalRemove(void *, wl_registry *, std::uint32_t) {}
    static constexpr wl_registry_listener listener{&THand::global, &THand::globalRemove};

    // A Wayland connection does not recover from a protocol or socket error, so once this turns
    // false for that reason it stays false.
    bool ok() const { return display && input && wl_display_get_error(display) == 0; }
    // Sends the queued requests and blocks until KWin has handled them, running listeners
    // meanwhile. It says nothing about whether the window under the pointer has reacted yet.
    bool sync() { return wl_display_roundtrip(display) >= 0; }

    // Proxies go before the display they belong to. The round trip sends what is still queued,
    // which disconnecting alone would drop.
    ~THand()
    {
        if (!display)
            return;
        if (input)
            org_kde_kwin_fake_input_destroy(input);
        if (registry)
            wl_registry_destroy(registry);
        wl_display_roundtrip(display);
        wl_display_disconnect(display);
    }
};

// Looks only for files and starts nothing, so a test can ask before it builds a desktop. A true
// answer does not promise that the constructor succeeds.
bool TKdeDesktop::installed()
{
    for (const char *program : {"kwin_wayland", "zenity", "dbus-daemon"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return false;
    // The KDE portal is a Qt 5 program and needs Qt 5's Wayland platform (qtwayland5).
    return !libexec(QStringLiteral("xdg-desktop-portal")).isEmpty() && !libexec(QStringLiteral("xdg-desktop-portal-kde")).isEmpty()
           && !libexec(QStringLiteral("at-spi-bus-launcher")).isEmpty()
           && QFileInfo::exists(QStringLiteral("/usr/share/xdg-desktop-portal/portals/kde.portal"))
           && QFileInfo::exists(QStringLiteral("/usr/lib/" VELLORA_MULTIARCH "/qt5/plugins/platforms/libqwayland-generic.so"))
           && QFileInfo::exists(QStringLiteral("/usr/lib/python3/dist-packages/pyatspi"));
}

// Never throws for a failed step: it returns early with m_error set, and the destructor then ends
// what had been started. Callers must check isRunning() first.
TKdeDesktop::TKdeDesktop(const QStringList &layouts, TGlobalShortcuts shortcuts)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    const QString config = m_dir.filePath(QStringLiteral("config"));
    const QString portals = m_dir.filePath(QStringLiteral("portals"));
    // The runtime folder is narrowed to mode 0700 because the XDG rules demand that only its owner
    // can enter it. config must exist before startKwin() writes kxkbrc there.
    if (!QDir().mkpath(runtime) || ::chmod(QFile::encodeName(runtime).constData(), 0700) != 0 || !QDir().mkpath(config)
        || !QDir().mkpath(portals) || !QDir().mkpath(m_dir.filePath(QStringLiteral("cache")))) {
        m_error = QStringLiteral("cannot make the desktop's folders");
        return;
    }
    // Only the KDE backend: the portal must not fall back to another desktop's.
    if (!QFile::copy(QStringLiteral("/usr/share/xdg-desktop-portal/portals/kde.portal"), portals + QStringLiteral("/kde.portal"))) {
        m_error = QStringLiteral("cannot copy kde.portal");
        return;
    }
    m_socket = runtime + QLatin1Char('/') + SocketName;

    // Starts from the caller's environment so that PATH and the like carry over, then drops the
    // variables that would lead a child back to the user's own display, buses, input method or
    // data folders.
    m_env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "GTK_IM_MODULE", "QT_IM_MODULE",
                             "XMODIFIERS", "IBUS_ADDRESS", "NO_AT_BRIDGE", "AT_SPI_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS",
                             "XDG_DATA_HOME", "XDG_STATE_HOME", "QT_QPA_PLATFORMTHEME"})
        m_env.remove(QString::fromLatin1(name));
    m_env.insert(QStringLiteral("HOME"), m_dir.path());
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
    // The portal picks its backend by this name, matching it against the desktops listed in the
    // .portal files; here it leads to the copied kde.portal.
    m_env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    m_env.insert(QStringLiteral("XDG_SESSION_DESKTOP"), QStringLiteral("KDE"));
    m_env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    m_env.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), portals);
    // An untranslated locale also matters to TKdeForm, which recognises zenity's button by the
    // text OK.
    m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // No dconf on this bus (nothing starts on demand): GTK keeps its settings in memory.
    m_env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));

    if (!startBus() || !startKwin(layouts, shortcuts))
        return;
    // Added only now, when the socket exists. The portal services and every program from start()
    // get these three; KWin was started without them, as it is the server and not a client.
    m_env.insert(QStringLiteral("WAYLAND_DISPLAY"), SocketName);
    m_env.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    if (!startPortal())
        return;
    // The result needs no check: a failure has already gone into m_error, which isRunning() reads.
    connectHand();
}

// Keeps the first message, since a later failure is often only a consequence of it.
void TKdeDesktop::fail(const QString &what)
{
    if (m_error.isEmpty())
        m_error = what;
}

// Leaves two things the later steps depend on: DBUS_SESSION_BUS_ADDRESS in m_env, and an open
// connection registered under m_busName, which the other methods look up by that name.
bool TKdeDesktop::startBus()
{
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    if (!writeFile(config, QString::fromLatin1(BusConfig).arg(m_dir.filePath(QStringLiteral("bus"))).toUtf8())) {
        fail(QStringLiteral("cannot write the bus config"));
        return false;
    }
    m_dbus = sessionProcess();
    m_dbus->setProcessEnvironment(m_env);
    m_dbus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                                  QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    QByteArray address;
    const QDeadlineTimer deadline(10000);
    // The address may arrive in pieces, so reading goes on until its newline. The short waits of
    // 100 ms let the loop notice an early exit of dbus-daemon rather than sit out the 10 seconds.
    while (!address.contains('\n') && m_dbus->state() != QProcess::NotRunning && !deadline.hasExpired()) {
        m_dbus->waitForReadyRead(100);
        address += m_dbus->readAllStandardOutput();
    }
    if (!address.contains('\n')) {
        fail(QStringLiteral("dbus-daemon gave no address: ") + QString::fromLocal8Bit(m_dbus->readAllStandardError()));
        return false;
    }
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address.trimmed()));
    // Qt keeps connections in a table for the whole process. The object's address in the name
    // keeps two desktops that live at the same time from sharing an entry.
    m_busName = QStringLiteral("vellora-kde-%1").arg(quintptr(this));
    if (!QDBusConnection::connectToBus(QString::fromLatin1(address.trimmed()), m_busName).isConnected()) {
        fail(QStringLiteral("cannot connect to the desktop's bus"));
        return false;
    }
    return true;
}

bool TKdeDesktop::startKwin(const QStringList &layouts, TGlobalShortcuts shortcuts)
{
    // KWin reads its layouts from this file, so it is written before the start. Layouts us and de
    // give the line LayoutList=us,de, where index 0 is us and index 1 is de for selectLayout().
    QByteArray kxkbrc("[Layout]\nUse=true\nLayoutList=");
    kxkbrc += layouts.join(QLatin1Char(',')).toUtf8() + '\n';
    if (!writeFile(m_dir.filePath(QStringLiteral("config/kxkbrc")), kxkbrc)) {
        fail(QStringLiteral("cannot write kxkbrc"));
        return false;
    }
    // The installed binary carries a file capability that a sandbox's bounding
    // set may lack (exec fails with EPERM); a plain copy carries none.
    const QString kwin = m_dir.filePath(QStringLiteral("kwin_wayland"));
    if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")), kwin)) {
        fail(QStringLiteral("cannot copy kwin_wayland"));
        return false;
    }
    // A copy, so that the switched-off permission checks reach KWin alone and not the programs
    // started later from m_env. QT_QPA_PLATFORM may come from the test's own environment and is
    // meant for the test, not for KWin.
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_kwin = sessionProcess();
    m_kwin->setProcessEnvironment(env);
    // runScript() reads script output back from this file while KWin runs, so the name must match
    // the one in kwinLog().
    m_kwin->setStandardOutputFile(m_dir.filePath(QStringLiteral("kwin.log")));
    m_kwin->setStandardErrorFile(m_dir.filePath(QStringLiteral("kwin.log")));
    QStringList arguments{QStringLiteral("--virtual"), QStringLiteral("--width"), QString::number(ScreenSize.width()),
                          QStringLiteral("--height"), QString::number(ScreenSize.height()), QStringLiteral("--socket"), SocketName,
                          QStringLiteral("--no-lockscreen")};
    // With them, KWin serves kglobalaccel itself, and (measured with 5.27) never
    // offers its layouts on the bus.
    if (shortcuts == TGlobalShortcuts::Off)
        arguments << QStringLiteral("--no-global-shortcuts");
    m_kwin->start(kwin, arguments);
    QDBusConnectionInterface *names = QDBusConnection(m_busName).interface();
    // The socket and the bus names appear at different moments, so all are awaited. An exit of
    // KWin ends the wait too, which is why the state is tested again below: up alone does not mean
    // that it runs.
    const bool up = waitFor([&] {
        return m_kwin->state() == QProcess::NotRunning
               || (QFileInfo::exists(m_socket) && names->isServiceRegistered(KwinService).value()
                   && (shortcuts == TGlobalShortcuts::Off ? names->isServiceRegistered(LayoutsService).value()
                                                          : names->isServiceRegistered(GlobalAccelService).value()));
    }, 30000);
    if (!up || m_kwin->state() == QProcess::NotRunning) {
        // Both values go into one arg() call, which fills them in a single pass; a percent sign in
        // the log text is then not taken for a placeholder.
        fail(QStringLiteral("kwin_wayland did not start (%1): %2").arg(m_kwin->errorString(), kwinLog().right(800)));
        return false;
    }
    return true;
}

bool TKdeDesktop::startPortal()
{
    QDBusConnectionInterface *names = QDBusConnection(m_busName).interface();
    // Starts one service and waits up to 20 seconds until it owns its bus name. A service that
    // exits early ends the wait as well, so the state decides between the two outcomes.
    const auto startService = [&](const QString &program, const QStringList &arguments, const QString &name, const QString &log) {
        auto p = sessionProcess();
        p->setProcessEnvironment(m_env);
        p->setStandardOutputFile(m_dir.filePath(log));
        p->setStandardErrorFile(m_dir.filePath(log));
        p->start(program, arguments);
        // Taken before the move, which empties p. The process goes into m_services before its
        // success is known, so the destructor ends one that failed to come up too.
        QProcess *started = p.get();
        m_services.push_back(std::move(p));
        if (waitFor([&] { return started->state() == QProcess::NotRunning || names->isServiceRegistered(name).value(); }, 20000)
            && started->state() != QProcess::NotRunning)
            return true;
        fail(QStringLiteral("%1 did not come up on the bus: %2").arg(program, tail(m_dir.filePath(log))));
        return false;
    };
    // Started here, not on demand, so that each is stopped with the desktop.
    if (!startService(libexec(QStringLiteral("at-spi-bus-launcher")), {QStringLiteral("--launch-immediately")},
                      QStringLiteral("org.a11y.Bus"), QStringLiteral("at-spi.log"))
        || !startService(libexec(QStringLiteral("xdg-permission-store")), {}, QStringLiteral("org.freedesktop.impl.portal.PermissionStore"),
                         QStringLiteral("permission-store.log"))
        || !startService(libexec(QStringLiteral("xdg-desktop-portal-kde")), {}, KdePortalService, QStringLiteral("portal-kde.log"))
        || !startService(libexec(QStringLiteral("xdg-desktop-portal")), {}, PortalService, QStringLiteral("portal.log")))
        return false;

    // Owning the bus name does not yet mean that the RemoteDesktop interface answers, so the
    // property is asked for repeatedly until a reply comes or the time is up.
    QDBusMessage get = QDBusMessage::createMethodCall(PortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.portal.RemoteDesktop") << QStringLiteral("AvailableDeviceTypes");
    QString answer;
    waitFor([&] {
        const QDBusMessage reply = QDBusConnection(m_busName).call(get, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            // Properties.Get wraps its value in a D-Bus variant, so it is unwrapped once before
            // the number can be read.
            m_deviceTypes = reply.arguments().first().value<QDBusVariant>().variant().toUInt();
            return true;
        }
        answer = reply.errorMessage();
        return false;
    }, 15000);
    // Zero covers two cases: no reply ever came, or the portal answered with an empty set of
    // device types. answer holds the last error text, if there was one.
    if (m_deviceTypes == 0) {
        fail(QStringLiteral("the portal offers no RemoteDesktop (%1); xdg-desktop-portal-kde: %2")
                 .arg(answer, tail(m_dir.filePath(QStringLiteral("portal-kde.log")))));
        return false;
    }
    return true;
}

bool TKdeDesktop::connectHand()
{
    // The listener keeps this raw pointer, so the object must stay at one address for as long as
    // the registry lives; on the heap it does.
    m_hand = std::make_unique<THand>();
    m_hand->display = wl_display_connect(QFile::encodeName(m_socket).constData());
    if (!m_hand->display) {
        fail(QStringLiteral("cannot connect to kwin's Wayland socket"));
        return false;
    }
    m_hand->registry = wl_display_get_registry(m_hand->display);
    wl_registry_add_listener(m_hand->registry, &THand::listener, m_hand.get());
    // One round trip is enough: the server announces its globals in response to the registry
    // request, before it answers the sync. THand::global() has therefore run when this returns.
    m_hand->sync();
    if (!m_hand->input || m_hand->version < 4) {
        fail(QStringLiteral("kwin offers no org_kde_kwin_fake_input of version 4 (got %1)").arg(m_hand->version));
        return false;
    }
    org_kde_kwin_fake_input_authenticate(m_hand->input, "vellora tests", "the test's own pointer and keyboard");
    // Requests have no reply of their own; a refusal shows up as an error on the connection, which
    // only a further round trip brings to light.
    if (!m_hand->sync() || !m_hand->ok()) {
        fail(QStringLiteral("the fake input connection failed"));
        return false;
    }
    return true;
}

// Clients end before the servers they talk to: the input connection and the test's programs while
// KWin still runs, then the services, then KWin, and the bus after this process has left it. It is
// defined here because m_hand's deleter needs the complete THand.
TKdeDesktop::~TKdeDesktop()
{
    m_hand.reset();
    for (auto &child : m_children)
        endProcess(child.get());
    m_children.clear();
    // The portal before its backends, the bus last.
    for (auto it = m_services.rbegin(); it != m_services.rend(); ++it)
        endProcess(it->get());
    m_services.clear();
    endProcess(m_kwin.get());
    if (!m_busName.isEmpty())
        QDBusConnection::disconnectFromBus(m_busName);
    endProcess(m_dbus.get());
}

// Call it before this process creates its Qt application or first uses the session bus, as both
// read the environment only once. The old values are not restored when the desktop goes.
void TKdeDesktop::hostThisProcess() const
{
    if (!isRunning())
        return;
    for (const char *name : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_CURRENT_DESKTOP",
                             "XDG_SESSION_DESKTOP", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS"})
        qputenv(name, m_env.value(QString::fromLatin1(name)).toLocal8Bit());
    // Without this, a toolkit that fails on Wayland could fall back to an X server outside this
    // desktop.
    qunsetenv("DISPLAY");
}

// Returns without waiting for the program to start. The process belongs to m_children, so the
// pointer holds until the desktop is destroyed and must not be deleted by the caller. Changes to
// m_env, as in startIBus(), reach only programs started after them.
QProcess *TKdeDesktop::start(const QString &program, const QStringList &arguments)
{
    auto p = sessionProcess();
    p->setProcessEnvironment(m_env);
    p->start(program, arguments);
    m_children.push_back(std::move(p));
    return m_children.back().get();
}

bool TKdeDesktop::movePointerTo(QPoint p)
{
    if (!m_hand || !m_hand->ok())
        return false;
    // Keeps the point on the screen, whose last pixel is 1279, 799: a request for 1300, -5 goes to
    // 1279, 0.
    p.setX(std::clamp(p.x(), 0, ScreenSize.width() - 1));
    p.setY(std::clamp(p.y(), 0, ScreenSize.height() - 1));
    org_kde_kwin_fake_input_pointer_motion_absolute(m_hand->input, wl_fixed_from_int(p.x()), wl_fixed_from_int(p.y()));
    return m_hand->sync();
}

bool TKdeDesktop::click(QPoint p)
{
    // A small move onto the point first: a surface takes a click only once it has the pointer.
    if (!movePointerTo(p + QPoint(1, 0)) || !movePointerTo(p))
        return false;
    // The round trip only shows that KWin handled the motion; the pause gives the window's own
    // process time to take in that the pointer has entered.
    QThread::msleep(50);
    org_kde_kwin_fake_input_button(m_hand->input, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    org_kde_kwin_fake_input_button(m_hand->input, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    return m_hand->sync();
}

bool TKdeDesktop::button(bool pressed)
{
    if (!m_hand || !m_hand->ok())
        return false;
    org_kde_kwin_fake_input_button(m_hand->input, BTN_LEFT,
                                   pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    return m_hand->sync();
}

// A pressed key stays down until the same code is sent with press false. The return value tells
// that KWin took the event, not that a window received it.
bool TKdeDesktop::key(std::uint32_t code, bool press)
{
    if (!m_hand || !m_hand->ok())
        return false;
    org_kde_kwin_fake_input_keyboard_key(m_hand->input, code, press ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    return m_hand->sync();
}

// The release is not sent when the press failed, as the connection is of no use by then.
bool TKdeDesktop::tap(std::uint32_t code)
{
    return key(code, true) && key(code, false);
}

// Works key by key and stops at the first character without a key, so what came before it has
// already been typed. The result is the given text only while the us layout is in use; another
// layout gives other characters for the same keys.
bool TKdeDesktop::typeUsKeys(const QString &text)
{
    for (const QChar c : text) {
        std::uint32_t code = 0;
        bool shift = false;
        if (!usKey(c, &code, &shift))
            return false;
        // Shift goes down and up around each character that needs it: for aB the events are A
        // down, A up, Shift down, B down, B up, Shift up.
        if ((shift && !key(KEY_LEFTSHIFT, true)) || !tap(code) || (shift && !key(KEY_LEFTSHIFT, false)))
            return false;
    }
    return true;
}

int TKdeDesktop::layout() const
{
    const QDBusMessage reply = QDBusConnection(m_busName).call(
        QDBusMessage::createMethodCall(LayoutsService, QStringLiteral("/Layouts"), QStringLiteral("org.kde.KeyboardLayouts"),
                                       QStringLiteral("getLayout")),
        QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return -1;
    return int(reply.arguments().first().toUInt());
}

bool TKdeDesktop::startIBus()
{
    // The config folder is private and new, so the first file to appear here comes from the daemon
    // started below and not from one of the user's.
    const QDir addresses(m_env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/ibus/bus"));
    QProcess *daemon = start(QStringLiteral("ibus-daemon"), {QStringLiteral("--panel"), QStringLiteral("disable")});
    // It writes its address once it listens; its engines are read by then.
    if (!waitFor([&] { return daemon->state() == QProcess::NotRunning || !addresses.entryList(QDir::Files).isEmpty(); },
                 20000)
        || daemon->state() == QProcess::NotRunning)
        return false;
    // Set only after the daemon is listening; a form that should use IBus must therefore be
    // created after this call.
    m_env.insert(QStringLiteral("GTK_IM_MODULE"), QStringLiteral("ibus"));
    return true;
}

// Success means that layout() reports the new index, not merely that the call was accepted, so
// keys sent afterwards are read with the new layout. m_layoutError describes the latest call only.
bool TKdeDesktop::selectLayout(int index)
{
    m_layoutError.clear();
    QDBusMessage call = QDBusMessage::createMethodCall(LayoutsService, QStringLiteral("/Layouts"),
                                                       QStringLiteral("org.kde.KeyboardLayouts"), QStringLiteral("setLayout"));
    call << uint(index);
    const QDBusMessage reply = QDBusConnection(m_busName).call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        m_layoutError = QStringLiteral("org.kde.keyboard setLayout: ") + reply.errorMessage();
        return false;
    }
    if (reply.arguments().isEmpty() || !reply.arguments().first().toBool()) {
        m_layoutError = QStringLiteral("kwin refused layout %1").arg(index);
        return false;
    }
    if (!waitFor([&] { return layout() == index; }, 3000)) {
        m_layoutError = QStringLiteral("layout %1 accepted but %2 in use").arg(index).arg(layout());
        return false;
    }
    return true;
}

std::optional<QStringList> TKdeDesktop::runScript(const QString &javaScript, int timeoutMs)
{
    if (!isRunning())
        return std::nullopt;
    // print() lands in kwin's log as "js: ..."; a token tells this script's lines apart.
    const QString name = QStringLiteral("vellora-script-%1").arg(++m_scripts);
    const QString token = QStringLiteral("@%1@").arg(name);
    const QString path = m_dir.filePath(name + QStringLiteral(".js"));
    // The end mark is the last statement, so a script that throws never prints it and counts as
    // failed. Filling both values in one arg() call leaves percent signs in the script's own text
    // alone.
    const QString code = QStringLiteral("function report(s) { print(\"%1 \" + s); }\n%2\nprint(\"%1-end\");\n").arg(token, javaScript);
    if (!writeFile(path, code.toUtf8()))
        return std::nullopt;
    QDBusConnection bus(m_busName);
    const auto scripting = [&](const QString &method, const QVariantList &arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(KwinService, QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"), method);
        call.setArguments(arguments);
        return bus.call(call, QDBus::Block, 5000);
    };
    if (scripting(QStringLiteral("loadScript"), {path, name}).type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    scripting(QStringLiteral("start"), {});
    QStringList lines;
    bool ended = false;
    waitFor([&] {
        // Each pass reads the whole log again, so the lines are rebuilt from nothing; otherwise
        // they would pile up. A line caught half written is also put right this way, because the
        // end mark comes after it.
        lines.clear();
        const QStringList log = kwinLog().split(QLatin1Char('\n'));
        for (const QString &line : log) {
            const qsizetype at = line.indexOf(token);
            if (at < 0)
                continue;
            // report() puts a space after the token and the end mark a hyphen, so even
            // report('-end') is not mistaken for the end. From a log line ending in
            // "@vellora-script-3@ 100 100 500 260", skipping the token and one space leaves the
            // four numbers.
            if (line.mid(at + token.size()).startsWith(QLatin1String("-end")))
                ended = true;
            else
                lines << line.mid(at + token.size() + 1);
        }
        return ended;
    }, timeoutMs);
    // Done after a timeout as well, so that the script does not stay loaded in KWin.
    scripting(QStringLiteral("unloadScript"), {name});
    QFile::remove(path);
    if (!ended)
        return std::nullopt;
    return lines;
}

// Runs the script anew until the process has a window with a width above zero. Of several windows,
// the first in KWin's list counts. A reported line "100 100 500 260" becomes the rectangle at 100,
// 100 with size 500 by 260.
QRect TKdeDesktop::windowRect(qint64 pid, int timeoutMs)
{
    const QString script = QStringLiteral(
        "var cs = workspace.clientList();\n"
        "for (var i = 0; i < cs.length; ++i)\n"
        "  if (cs[i].pid == %1) { var g = cs[i].frameGeometry; report(g.x + ' ' + g.y + ' ' + g.width + ' ' + g.height); }\n").arg(pid);
    QRect found;
    waitFor([&] {
        const std::optional<QStringList> lines = runScript(script);
        if (!lines || lines->isEmpty())
            return false;
        const QStringList v = lines->first().split(QLatin1Char(' '));
        if (v.size() == 4)
            found = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        return found.width() > 0;
    }, timeoutMs);
    return found;
}

// The script ends normally even when no window has this pid, so only the frame read back proves
// success. It must equal the request exactly; a window that settles on another size gives a null
// rectangle after the timeout.
QRect TKdeDesktop::placeWindow(qint64 pid, QRect frame, int timeoutMs)
{
    const QString script = QStringLiteral(
        "var cs = workspace.clientList();\n"
        "for (var i = 0; i < cs.length; ++i)\n"
        "  if (cs[i].pid == %1) { cs[i].frameGeometry = {x: %2, y: %3, width: %4, height: %5}; workspace.activeClient = cs[i]; }\n")
        .arg(pid).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    if (!runScript(script))
        return {};
    QRect now;
    waitFor([&] { return (now = windowRect(pid, 1000)) == frame; }, timeoutMs);
    return now == frame ? now : QRect{};
}

// The whole log so far, or an empty string when it cannot be opened. runScript() calls this on
// every pass of its wait.
QString TKdeDesktop::kwinLog() const
{
    QFile file(m_dir.filePath(QStringLiteral("kwin.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

// The form keeps a reference to the desktop and a process pointer the desktop owns, so it must not
// outlive it. Each early return leaves m_rect null, which makes isReady() false.
TKdeForm::TKdeForm(TKdeDesktop &desktop, const QStringList &labels, QPoint at) : m_desktop(desktop), m_labels(labels.size())
{
    static int forms = 0;
    QStringList args{QStringLiteral("--forms"), QStringLiteral("--title=vellora-kde-form-%1").arg(++forms),
                     QStringLiteral("--separator=|")};
    for (const QString &label : labels)
        args << QStringLiteral("--add-entry=") + label;
    m_process = desktop.start(QStringLiteral("zenity"), args);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("zenity did not start");
        return;
    }
    if (desktop.windowRect(m_process->processId()).isNull()) {
        m_error = QStringLiteral("zenity's window did not come");
        return;
    }
    // A known frame is what lets the fields' window coordinates be turned into screen points
    // below; should the window move later, entry() and okButton() would point to the wrong place.
    m_rect = desktop.placeWindow(m_process->processId(), QRect(at, Size));
    if (m_rect.isNull()) {
        m_error = QStringLiteral("kwin did not place zenity's window");
        return;
    }
    // GTK on Wayland knows only window coordinates; KWin's frame is the window's origin.
    waitFor([&] {
        // The widgets may appear bit by bit, so a pass that finds too few starts over. Only a pass
        // with exactly one text widget per label, and the button known, ends the wait.
        m_entries.clear();
        for (const QString &line : widgets()) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() < 5)
                continue;
            // A field at 20, 40 in the window, with the frame at 100, 100, lies at 120, 140 on the
            // screen.
            const QRect r = QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt()).translated(m_rect.topLeft());
            if (f[0] == QLatin1String("text"))
                m_entries.push_back(r);
            else if (f[0] == QLatin1String("button") && f.value(5) == QLatin1String("OK"))
                m_ok = r;
        }
        return m_entries.size() == m_labels && !m_ok.isNull();
    }, 10000);
    if (!isReady() || m_ok.isNull())
        m_error = QStringLiteral("zenity's fields are not on the accessibility bus (%1 of %2 found)").arg(m_entries.size()).arg(m_labels);
    // isReady() looks at the frame and the number of fields but not at the button, so clearing the
    // frame makes it false when only OK was not found.
    if (!m_error.isEmpty())
        m_rect = {};
}

// Runs the helper as a process of its own, in the desktop's environment, so that it asks this
// desktop's accessibility bus and not the user's. A failed or slow helper gives an empty list, the
// same as a window without widgets.
QStringList TKdeForm::widgets() const
{
    QProcess p;
    p.setProcessEnvironment(m_desktop.environment());
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(VELLORA_KDE_DESKTOP_PY), QStringLiteral("widgets"), QString::number(m_process->processId())});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An index out of range gives 0, 0, which is also a real place on the screen, so check isReady()
// and the index before clicking there.
QPoint TKdeForm::entry(int i) const
{
    return i >= 0 && i < m_entries.size() ? m_entries[i].center() : QPoint{};
}

QStringList TKdeForm::texts() const
{
    QStringList out;
    for (const QString &line : widgets()) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // value(5) gives an empty string when the line has no sixth part, so an empty field keeps
        // its place and the texts stay in step with the fields.
        if (f.size() >= 5 && f[0] == QLatin1String("text"))
            out << f.value(5);
    }
    return out;
}

// The process object stays with the desktop, so m_process remains valid afterwards. True as well
// when zenity had already ended.
bool TKdeForm::close()
{
    if (!m_process)
        return false;
    endProcess(m_process);
    return m_process->state() == QProcess::NotRunning;
}

QString TKdeForm::result(int timeoutMs)
{
    if (!m_process || !isReady() || m_process->state() == QProcess::NotRunning)
        return {};
    // A click that fails is not looked at here; zenity then stays open and the wait below runs
    // into its timeout.
    m_desktop.click(okButton());
    if (!m_process->waitForFinished(timeoutMs) || m_process->exitStatus() != QProcess::NormalExit || m_process->exitCode() != 0)
        return {};
    QString out = QString::fromUtf8(m_process->readAllStandardOutput());
    // Removes only the newline zenity adds to its output: "ada|b" and a newline give "ada|b". Two
    // empty fields give "|", but a single empty field gives an empty string, which looks the same
    // as a failure.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}
