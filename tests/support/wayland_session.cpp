/*
 * Runs a private headless sway or weston with its own D-Bus session bus, starts programs inside it
 * and plays mouse and keyboard input through virtual input protocols. The session's constructor
 * makes the folders, then starts the compositor, then the bus, because each stage needs the paths
 * and environment left by the one before; a failed stage puts its reason in m_error and ends the
 * start. Window searches and commands go through swaymsg and so work with sway only. The hand is a
 * separate Wayland client that connects by socket, and the form joins a started dialog with the
 * window searches to give it a known size and place.
 */
#include "wayland_session.h"

#include "session_processes.h"

#include "virtual_input_globals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user that runs the compositor when the tests run as root.
constexpr uid_t CompositorUid = 65534;
constexpr gid_t CompositorGid = 65534;

// Makes the folder with mode 0700, open to its owner alone. The owner changes only when the tests
// run as root, since only then does the compositor run as another user; in other cases
// forCompositor makes no difference. An existing folder is accepted and gets the same mode and
// owner.
bool makePrivateDir(const QString &path, bool forCompositor)
{
    if (!QDir().mkpath(path) || ::chmod(QFile::encodeName(path).constData(), 0700) != 0)
        return false;
    return !forCompositor || geteuid() != 0
           || ::chown(QFile::encodeName(path).constData(), CompositorUid, CompositorGid) == 0;
}

std::uint32_t nowMs()
{
    using namespace std::chrono;
    // Input events carry 32-bit milliseconds with no fixed starting point, so the steady clock is
    // cut to its low 32 bits. The value wraps after about 49.7 days, which matters only for
    // differences taken across the wrap.
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

bool TWaylandSession::installed(TCompositor compositor)
{
    const QString name = compositor == TCompositor::Sway ? QStringLiteral("sway") : QStringLiteral("weston");
    // setpriv is needed for either compositor and also without root, because startCompositor()
    // launches both through it.
    return !QStandardPaths::findExecutable(name).isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
}

TWaylandSession::TWaylandSession(TCompositor compositor, const QString &swayConfig)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    // The compositor's user must reach its config inside the test's folder.
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0711);
    // Clients get a runtime folder apart from the compositor's: under root the compositor's
    // belongs to another user, while this one stays with the user of the tests.
    const QString clientRuntime = m_dir.path() + QStringLiteral("/client-runtime");
    if (!makePrivateDir(clientRuntime, false)) {
        m_error = QStringLiteral("cannot make the clients' runtime folder");
        return;
    }
    if (!makePrivateDir(compositorHome(), true)) {
        m_error = QStringLiteral("cannot make the compositor's home");
        return;
    }
    if (!startCompositor(compositor, swayConfig))
        return;

    m_env = QProcessEnvironment::systemEnvironment();
    // This is the socket's full path, not just its name. libwayland takes an absolute
    // WAYLAND_DISPLAY as it stands, so clients find the compositor although their XDG_RUNTIME_DIR
    // is a different folder.
    m_env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLocal8Bit(m_socket));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), clientRuntime);
    m_env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    m_env.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    m_env.insert(QStringLiteral("HOME"), m_dir.path());
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.path() + QStringLiteral("/cache"));
    // Without this a toolkit could fall back to the X display that the tests themselves were
    // started from.
    m_env.remove(QStringLiteral("DISPLAY"));
    if (!m_swaySocket.isEmpty())
        m_env.insert(QStringLiteral("SWAYSOCK"), m_swaySocket);

    // The bus starts after the display variables are set because services it activates inherit its
    // environment and would otherwise miss this session's compositor.
    m_dbus = sessionProcess();
    m_dbus->setProcessEnvironment(m_env);
    m_dbus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address")});
    QByteArray address;
    const QDeadlineTimer deadline(10000);
    // The address may arrive in pieces, so output is collected until the newline that ends it. The
    // loop also stops when the daemon has ended or 10 seconds have passed, and the missing newline
    // then tells failure from success.
    while (!address.contains('\n') && m_dbus->state() != QProcess::NotRunning && !deadline.hasExpired()) {
        m_dbus->waitForReadyRead(100);
        address += m_dbus->readAllStandardOutput();
    }
    if (!address.contains('\n')) {
        m_error = QStringLiteral("dbus-daemon gave no address");
        return;
    }
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address.trimmed()));
}

// Starts the compositor and waits for its sockets, filling m_socket, m_swaySocket (sway only) and
// m_compositorEnv. On false, m_error holds the reason and the constructor goes no further.
bool TWaylandSession::startCompositor(TCompositor compositor, const QString &swayConfig)
{
    const QString runtime = m_dir.path() + QStringLiteral("/compositor-runtime");
    if (!makePrivateDir(runtime, true)) {
        m_error = QStringLiteral("cannot make the compositor's runtime folder");
        return false;
    }
    // Built from nothing rather than copied, so the display, bus and settings of the surrounding
    // desktop don't reach the compositor.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    env.insert(QStringLiteral("HOME"), compositorHome());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));

    QStringList command;
    if (compositor == TCompositor::Sway) {
        const QString config = m_dir.path() + QStringLiteral("/sway.conf");
        QFile file(config);
        // Windows are made floating so that TWaylandForm can resize and move them freely. The
        // caller's text is inserted by the last arg(), so a "%1" inside it stays as written, and
        // it comes last in the file, after the defaults.
        if (!file.open(QIODevice::WriteOnly)
            || file.write(QStringLiteral("output HEADLESS-1 resolution %1x%2 position 0 0\n"
                                         "for_window [title=\".*\"] floating enable\n"
                                         "default_border none\ndefault_floating_border none\n"
                                         "xwayland disable\n%3\n")
                              .arg(ScreenSize.width()).arg(ScreenSize.height()).arg(swayConfig).toUtf8()) < 0) {
            m_error = QStringLiteral("cannot write the sway config");
            return false;
        }
        file.close();
        // Under root the file belongs to root while sway runs as another user, so others need read
        // access. They reach it by name, since the test's folder can be passed through but not
        // listed.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        // No screen, input device or graphics card is needed: the output exists in memory only and
        // pixman draws it in software.
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        command = {QStringLiteral("sway"), QStringLiteral("-c"), config};
    } else {
        command = {QStringLiteral("weston"), QStringLiteral("--backend=headless-backend.so"),
                   QStringLiteral("--socket=wayland-vellora"), QStringLiteral("--no-config"),
                   QStringLiteral("--width=%1").arg(ScreenSize.width()),
                   QStringLiteral("--height=%1").arg(ScreenSize.height()), QStringLiteral("--idle-time=0")};
    }
    // As root, setpriv switches to the unprivileged user and group and drops the extra groups
    // before it runs the compositor. In both branches the first lone "--" stands right before the
    // program's name, which the error message below relies on.
    if (geteuid() == 0)
        command = QStringList{QStringLiteral("--reuid=%1").arg(CompositorUid), QStringLiteral("--regid=%1").arg(CompositorGid),
                              QStringLiteral("--clear-groups"), QStringLiteral("--")} + command;
    else
        command.prepend(QStringLiteral("--"));

    m_compositor = sessionProcess();
    m_compositor->setProcessEnvironment(env);
    m_compositor->setStandardOutputFile(m_dir.path() + QStringLiteral("/compositor.log"));
    m_compositor->setStandardErrorFile(m_dir.path() + QStringLiteral("/compositor.log"));
    m_compositor->start(QStringLiteral("setpriv"), command);

    // The socket's name is the compositor's choice: the first wayland-N it finds free.
    const QDir dir(runtime);
    const bool up = waitFor([&] {
        // A compositor that has ended also stops the wait, which saves the rest of the 15 seconds.
        // The result is therefore true in that case too, and the state must be checked again
        // afterwards.
        if (m_compositor->state() == QProcess::NotRunning)
            return true;
        // QDir::System is the filter that lists sockets. The name pattern also fits lock files
        // such as "wayland-1.lock", which must not be taken for the socket.
        const QStringList sockets = dir.entryList({QStringLiteral("wayland-*")}, QDir::System);
        for (const QString &name : sockets)
            if (!name.endsWith(QLatin1String(".lock")))
                m_socket = QFile::encodeName(dir.filePath(name));
        const QStringList ipc = dir.entryList({QStringLiteral("sway-ipc.*")}, QDir::System);
        if (!ipc.isEmpty())
            m_swaySocket = dir.filePath(ipc.first());
        // sway opens two sockets, one for clients and one for swaymsg, and they need not appear
        // together. Without the second, command() would refuse to work.
        return !m_socket.isEmpty() && (compositor != TCompositor::Sway || !m_swaySocket.isEmpty());
    }, 15000);
    if (!up || m_compositor->state() == QProcess::NotRunning) {
        QFile log(m_dir.path() + QStringLiteral("/compositor.log"));
        log.open(QIODevice::ReadOnly);
        // Takes the program's name from behind the "--": for {"--", "sway", "-c", ...} that is
        // index 0 + 1, for the root form index 3 + 1. Only the last 600 bytes of the log are
        // quoted, where the cause of a failed start tends to be.
        m_error = QStringLiteral("%1 did not start: %2").arg(command.at(command.indexOf(QStringLiteral("--")) + 1),
                                                            QString::fromLocal8Bit(log.readAll().right(600)));
        return false;
    }
    // What sway's own children find.
    m_compositorEnv = env;
    m_compositorEnv.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLocal8Bit(m_socket));
    if (!m_swaySocket.isEmpty())
        m_compositorEnv.insert(QStringLiteral("SWAYSOCK"), m_swaySocket);
    return true;
}

// Programs go first, while the bus and compositor they are connected to still run, then the bus,
// and the compositor last. Pointers handed out by start() and startAsCompositor() are dead from
// here on. Members that a failed constructor never set are null, which endProcess() accepts.
TWaylandSession::~TWaylandSession()
{
    for (auto &child : m_children)
        endProcess(child.get());
    m_children.clear();
    endProcess(m_dbus.get());
    endProcess(m_compositor.get());
}

// Points the test process itself at this session. Call it before the QGuiApplication is created,
// because Qt picks its platform and connects at that moment. SWAYSOCK is skipped when there is
// none, as with weston, and HOME and the XDG config and cache folders keep their values.
void TWaylandSession::hostThisProcess() const
{
    if (!isRunning())
        return;
    for (const char *name : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
                             "DBUS_SESSION_BUS_ADDRESS", "SWAYSOCK"})
        if (m_env.contains(QString::fromLatin1(name)))
            qputenv(name, m_env.value(QString::fromLatin1(name)).toLocal8Bit());
    qunsetenv("DISPLAY");
}

// The session keeps ownership, and the returned pointer stays valid until the session is
// destroyed, however many programs follow. It doesn't wait for the program to be running, so a
// caller that needs its process ID must call waitForStarted() first, as TWaylandForm does.
QProcess *TWaylandSession::start(const QString &program, const QStringList &arguments)
{
    auto p = sessionProcess();
    p->setProcessEnvironment(m_env);
    p->start(program, arguments);
    m_children.push_back(std::move(p));
    return m_children.back().get();
}

// Runs a shell command line under the user and environment that sway's own children have. That
// environment holds the Wayland and sway sockets but not the address of the session's private bus,
// unlike the one start() uses.
QProcess *TWaylandSession::startAsCompositor(const QString &commandLine)
{
    QStringList command{QStringLiteral("sh"), QStringLiteral("-c"), commandLine};
    if (geteuid() == 0)
        command = QStringList{QStringLiteral("--reuid=%1").arg(CompositorUid), QStringLiteral("--regid=%1").arg(CompositorGid),
                              QStringLiteral("--clear-groups"), QStringLiteral("--")} + command;
    else
        command.prepend(QStringLiteral("--"));
    auto p = sessionProcess();
    p->setProcessEnvironment(m_compositorEnv);
    p->start(QStringLiteral("setpriv"), command);
    m_children.push_back(std::move(p));
    return m_children.back().get();
}

// Hands a file or a whole folder tree to the compositor's user; without root both sides are the
// same user and nothing needs changing. lchown changes a symbolic link itself and leaves its
// target alone.
bool TWaylandSession::giveToCompositor(const QString &path) const
{
    if (geteuid() != 0)
        return true;
    bool given = ::lchown(QFile::encodeName(path).constData(), CompositorUid, CompositorGid) == 0;
    QDirIterator files(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        given = ::lchown(QFile::encodeName(files.next()).constData(), CompositorUid, CompositorGid) == 0 && given;
    return given;
}

bool TWaylandSession::command(const QString &command) const
{
    if (m_swaySocket.isEmpty())
        return false;
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(QStringLiteral("swaymsg"), {command});
    // True only if sway accepted the command: swaymsg ends with a nonzero code when sway reports
    // an error. A swaymsg that can't start or takes over 10 seconds counts as refused.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray TWaylandSession::ask(const QString &type) const
{
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"), type});
    // No answer in time gives empty bytes, which tree() turns into an empty object, so the
    // searches below then simply find nothing.
    if (!p.waitForFinished(10000))
        return {};
    return p.readAllStandardOutput();
}

QJsonObject TWaylandSession::tree() const
{
    return QJsonDocument::fromJson(ask(QStringLiteral("get_tree"))).object();
}

QJsonObject TWaylandSession::focusedWindow() const
{
    // The lambda gets itself as an argument because it can't name itself while its own type is
    // being deduced. It searches depth first, tiled children before floating ones. Requiring a pid
    // passes over focused nodes that aren't windows, such as an empty workspace.
    const auto find = [](const QJsonObject &node, const auto &self) -> QJsonObject {
        if (node.value(QStringLiteral("focused")).toBool() && node.contains(QStringLiteral("pid")))
            return node;
        for (const char *list : {"nodes", "floating_nodes"})
            for (const QJsonValue &child : node.value(QLatin1String(list)).toArray())
                if (const QJsonObject found = self(child.toObject(), self); !found.isEmpty())
                    return found;
        return {};
    };
    return find(tree(), find);
}

// Asks for the tree again and again until the process has a window with a size, and gives the
// rectangle of its content on the screen, or a null one when time runs out.
QRect TWaylandSession::waitForWindow(qint64 pid, int timeoutMs) const
{
    const auto find = [pid](const QJsonObject &node, const auto &self) -> QRect {
        if (node.value(QStringLiteral("pid")).toInteger() == pid && node.contains(QStringLiteral("window_rect"))) {
            const QJsonObject r = node.value(QStringLiteral("rect")).toObject();
            const QJsonObject w = node.value(QStringLiteral("window_rect")).toObject();
            // window_rect is relative to rect, so the positions are added: rect at 100,80 with
            // window_rect at 2,20 puts the content at 102,100. A width of 0 means the window isn't
            // laid out yet, and the search goes on.
            const QRect content(r.value(QStringLiteral("x")).toInt() + w.value(QStringLiteral("x")).toInt(),
                                r.value(QStringLiteral("y")).toInt() + w.value(QStringLiteral("y")).toInt(),
                                w.value(QStringLiteral("width")).toInt(), w.value(QStringLiteral("height")).toInt());
            if (content.width() > 0)
                return content;
        }
        for (const char *list : {"nodes", "floating_nodes"})
            for (const QJsonValue &child : node.value(QLatin1String(list)).toArray())
                if (const QRect found = self(child.toObject(), self); !found.isNull())
                    return found;
        return {};
    };
    QRect found;
    waitFor([&] { return !(found = find(tree(), find)).isNull(); }, timeoutMs);
    return found;
}

struct TWaylandHand::Impl : VirtualInputGlobals {
    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    zwp_virtual_keyboard_v1 *keyboard = nullptr;
    zwlr_virtual_pointer_v1 *pointer = nullptr;
    // What the keys held so far make of the modifiers, which a virtual keyboard
    // must tell the compositor itself.
    xkb_state *state = nullptr;
    QPoint at;

    // Sends what is queued and blocks until the compositor has handled it, so the input has been
    // taken in when a public method returns. What the target program does with it may still be
    // under way.
    void sync() { wl_display_roundtrip(display); }
};

TWaylandHand::TWaylandHand(const QByteArray &socket) : d(std::make_unique<Impl>())
{
    d->display = wl_display_connect(socket.constData());
    if (!d->display)
        return;
    d->registry = wl_display_get_registry(d->display);
    d->listenTo(d->registry);
    // The compositor announces its globals in answer to the registry request, so seat and managers
    // are null until this round trip. If one is still missing afterwards, the hand stays without
    // pointer and keyboard, and isReady() says so.
    d->sync();
    if (!d->seat || !d->keyboardManager || !d->pointerManager)
        return;
    d->pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(d->pointerManager, d->seat);
    d->keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(d->keyboardManager, d->seat);

    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // A fixed US layout makes a key code mean the same character whatever keyboard the machine
    // has. The virtual keyboard protocol demands a keymap before the first key.
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    xkb_keymap *keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    char *text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    if (text) {
        // The size counts the terminating zero, as Wayland keymaps do. libwayland duplicates the
        // descriptor when it queues the request, so it can be closed right after.
        const std::size_t size = std::strlen(text) + 1;
        const int fd = memfd_create("test-keymap", MFD_CLOEXEC);
        if (fd >= 0 && write(fd, text, size) == ssize_t(size))
            zwp_virtual_keyboard_v1_keymap(d->keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, std::uint32_t(size));
        if (fd >= 0)
            close(fd);
        std::free(text);
        // The state holds its own reference to the keymap, so the release below doesn't take it
        // away.
        d->state = xkb_state_new(keymap);
    }
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    d->sync();
}

TWaylandHand::~TWaylandHand()
{
    if (d->state)
        xkb_state_unref(d->state);
    if (!d->display)
        return;
    if (d->keyboard)
        zwp_virtual_keyboard_v1_destroy(d->keyboard);
    if (d->pointer)
        zwlr_virtual_pointer_v1_destroy(d->pointer);
    if (d->pointerManager)
        zwlr_virtual_pointer_manager_v1_destroy(d->pointerManager);
    if (d->keyboardManager)
        zwp_virtual_keyboard_manager_v1_destroy(d->keyboardManager);
    if (d->seat)
        wl_seat_destroy(d->seat);
    wl_registry_destroy(d->registry);
    // A last round trip delivers the destroy requests before the connection closes.
    d->sync();
    wl_display_disconnect(d->display);
}

bool TWaylandHand::isReady() const
{
    // A protocol error is final for a Wayland connection, so after one this stays false and
    // further input calls do nothing.
    return d->display && d->pointer && d->keyboard && wl_display_get_error(d->display) == 0;
}

void TWaylandHand::moveTo(QPoint p)
{
    if (!isReady())
        return;
    const QSize screen = TWaylandSession::ScreenSize;
    // The given extent equals the screen size, so the coordinates are plain pixels. Points outside
    // are pulled to the edge: x = -5 becomes 0, and x = width becomes width - 1.
    zwlr_virtual_pointer_v1_motion_absolute(d->pointer, nowMs(), std::uint32_t(std::clamp(p.x(), 0, screen.width() - 1)),
                                            std::uint32_t(std::clamp(p.y(), 0, screen.height() - 1)),
                                            std::uint32_t(screen.width()), std::uint32_t(screen.height()));
    // The frame marks the end of events that belong together; a client may wait for it before it
    // acts on them.
    zwlr_virtual_pointer_v1_frame(d->pointer);
    d->at = p;
    d->sync();
}

void TWaylandHand::button(bool press)
{
    if (!isReady())
        return;
    zwlr_virtual_pointer_v1_button(d->pointer, nowMs(), BTN_LEFT,
                                   press ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(d->pointer);
    d->sync();
}

void TWaylandHand::glide(QPoint from, QPoint to)
{
    constexpr int steps = 25;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the end point. From 0,0
        // to 100,50 the first of 25 steps goes to 4,2 and the last to 100,50; the start itself
        // isn't visited, so drag() moves there first. The pauses alone add up to 375 ms.
        moveTo(from + (to - from) * i / steps);
        QThread::msleep(15);
    }
}

void TWaylandHand::drag(QPoint from, QPoint to)
{
    moveTo(from);
    QThread::msleep(100);
    button(true);
    QThread::msleep(100);
    glide(from, to);
    QThread::msleep(150);
    button(false);
}

void TWaylandHand::click(QPoint p)
{
    // A small move onto the point first: a surface takes a click only once it has the pointer.
    moveTo(p + QPoint(1, 0));
    moveTo(p);
    QThread::msleep(50);
    button(true);
    button(false);
}

void TWaylandHand::key(std::uint32_t code, bool press)
{
    if (!isReady())
        return;
    zwp_virtual_keyboard_v1_key(d->keyboard, nowMs(), code, press ? 1 : 0);
    // XKB key codes are the kernel's plus 8: left Shift, 42, is looked up as 50. Modifiers are
    // sent only when the key changed the effective ones, so after Shift but not after a letter,
    // and before the next key, which would otherwise be read without them.
    if (d->state
        && (xkb_state_update_key(d->state, code + 8, press ? XKB_KEY_DOWN : XKB_KEY_UP) & XKB_STATE_MODS_EFFECTIVE))
        zwp_virtual_keyboard_v1_modifiers(d->keyboard, xkb_state_serialize_mods(d->state, XKB_STATE_MODS_DEPRESSED),
                                          xkb_state_serialize_mods(d->state, XKB_STATE_MODS_LATCHED),
                                          xkb_state_serialize_mods(d->state, XKB_STATE_MODS_LOCKED),
                                          xkb_state_serialize_layout(d->state, XKB_STATE_LAYOUT_EFFECTIVE));
    d->sync();
}

void TWaylandHand::tap(std::uint32_t code)
{
    key(code, true);
    key(code, false);
}

// Opens a zenity form with one entry per label and brings it to 500 x 260. If a stage fails, the
// constructor returns early and m_rect is never filled.
TWaylandForm::TWaylandForm(TWaylandSession &session, const QStringList &labels, QPoint at)
{
    QStringList args{QStringLiteral("--forms"), QStringLiteral("--title=vellora-wayland-form"),
                     QStringLiteral("--separator=|")};
    for (const QString &label : labels)
        args << QStringLiteral("--add-entry=") + label;
    m_process = session.start(QStringLiteral("zenity"), args);
    if (!m_process->waitForStarted(10000))
        return;
    const QRect shown = session.waitForWindow(m_process->processId());
    if (shown.isNull())
        return;
    const QString criteria = QStringLiteral("[pid=%1] ").arg(m_process->processId());
    if (!session.command(criteria + QStringLiteral("resize set 500 260"))
        || !session.command(criteria + QStringLiteral("move position %1 %2").arg(at.x()).arg(at.y())))
        return;
    // sway applies the commands and the program redraws later, so the rectangle is read until it
    // shows the new size with its top below the requested y.
    waitFor([&] {
        m_rect = session.waitForWindow(m_process->processId(), 1000);
        return m_rect.size() == QSize(500, 260) && m_rect.top() > at.y();
    }, 10000);
    if (m_rect.size() != QSize(500, 260))
        m_rect = {};
}

// Waits for the form to be closed and gives its fields joined by "|": entries "a" and "b" come as
// "a|b" once zenity's final newline is cut. Cancel, a timeout or a form that never started give an
// empty string, and so does a single field left empty. Ask once, since the output is consumed by
// reading.
QString TWaylandForm::result(int timeoutMs)
{
    if (!m_process || !m_process->waitForFinished(timeoutMs) || m_process->exitCode() != 0)
        return {};
    QString out = QString::fromUtf8(m_process->readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}
