/*
 * Runs a private X session on Xvfb with its own session bus and openbox, and lets a test start
 * programs in it, drive them and ask the server about them. The constructor brings the parts up in
 * order, each needing the one before: display, environment, bus, the test's own connection, then
 * the window manager. A step that fails leaves its reason in m_error and ends the start there. The
 * queries share that one connection in m_x, so apart from waitForWindow they need a session that
 * got as far as connecting. The xterm and zenity helpers borrow processes that the session owns,
 * so they must go before it does.
 */
#include "x_session.h"

#include "session_processes.h"

#include "x11/x11_backend.h"
#include "x11/x11_layout.h"
#include "x11/x11_queries.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <xcb/xcb.h>
// The xcb header names a struct field "explicit", which is a keyword in C++, so the word is
// renamed just while that header is read.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <cstdlib>
#include <cstring>
#include <csignal>
#include <sys/prctl.h>

// Owns the connection: dropping m_x disconnects, and the server then frees what was made over it,
// such as the windows of createUnmanagedWindow.
struct TXSession::TConnection {
    xcb_connection_t *conn = nullptr;
    xcb_window_t root = 0;
    ~TConnection()
    {
        if (conn)
            xcb_disconnect(conn);
    }
    xcb_atom_t atom(const char *name) const { return internAtom(conn, name); }
    // Reads at most 4096 units of four bytes, so 16384 bytes; a longer property comes back cut. A
    // missing property, one of another type and a window that has gone all give an empty array, so
    // callers need only look at the size.
    QByteArray property(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type) const
    {
        const XReply<xcb_get_property_reply_t> r(
            xcb_get_property_reply(conn, xcb_get_property(conn, 0, w, prop, type, 0, 4096), nullptr));
        if (!r)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
    }
    xcb_window_t topLevelOf(xcb_window_t w) const { return ::topLevelOf(conn, root, w); }
};

namespace {

// Lets this process handle its own Qt events before it sleeps, so that windows and timers of the
// test itself go on while a wait loop polls.
void sleepMs(int ms)
{
    QCoreApplication::processEvents();
    QThread::msleep(ms);
}

// The first line a starting program prints (an address, a display number), trimmed;
// empty when it ended or the time ran out first.
QByteArray firstLine(QProcess &p, int timeoutMs)
{
    QByteArray out;
    const QDeadlineTimer deadline(timeoutMs);
    // Waits in slices of 100 ms so that an early end of the program or the deadline is noticed
    // soon. Output is read after each slice, so a line printed just before the program ended still
    // counts.
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired() && !out.contains('\n')) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
    }
    return out.contains('\n') ? out.trimmed() : QByteArray();
}

} // namespace

bool TXSession::xvfbInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty();
}

TXSession::TXSession()
{
    // Kept before anything can fail, because the destructor puts DISPLAY back even after a failed
    // start. The flag tells a variable that was unset from one that was set but empty.
    m_hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    m_oldDisplay = qgetenv("DISPLAY");
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    if (!startXvfb())
        return;

    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    m_env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    m_env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    m_env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    m_env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    // Home, runtime, config and cache folders all lie in the temporary folder, so programs neither
    // read the settings of the user running the tests nor write to them.
    m_env.insert(QStringLiteral("HOME"), m_dir.path());
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.path() + QStringLiteral("/cache"));
    // With these two left in place, a toolkit could open its windows on the desktop's Wayland
    // compositor instead of on this display.
    m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));

    // The bus starts with the finished environment because services it activates inherit it.
    // --nofork keeps the daemon the direct child that the destructor ends, and its address arrives
    // on standard output.
    m_dbus = sessionProcess();
    m_dbus->setProcessEnvironment(m_env);
    m_dbus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address")});
    const QByteArray address = firstLine(*m_dbus, 10000);
    if (address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon gave no address");
        return;
    }
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address));

    // This process and the backends it creates use the session too.
    qputenv("DISPLAY", m_display);

    // xcb_connect returns an object even when it fails, so the result is judged by
    // xcb_connection_has_error and not by a null check.
    m_x = std::make_unique<TConnection>();
    m_x->conn = xcb_connect(m_display.constData(), nullptr);
    if (xcb_connection_has_error(m_x->conn)) {
        m_error = QStringLiteral("cannot connect to %1").arg(QString::fromLatin1(m_display));
        return;
    }
    m_x->root = xcb_setup_roots_iterator(xcb_get_setup(m_x->conn)).data->root;

    // Comes after the connection because waitForWindowManager polls the root window through m_x.
    m_wm = sessionProcess();
    m_wm->setProcessEnvironment(m_env);
    m_wm->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!waitForWindowManager(15000))
        m_error = QStringLiteral("openbox did not start");
}

// With -displayfd 1 the server picks a free display number itself and prints it once it is ready,
// so sessions running side by side do not clash: "99" becomes ":99". Standard error stays on a
// channel of its own, so that warnings cannot mix with the number and can be quoted in the error.
// -noreset keeps the server from resetting whenever its last client leaves.
bool TXSession::startXvfb()
{
    m_xvfb = sessionProcess();
    m_xvfb->setProcessChannelMode(QProcess::SeparateChannels);
    m_xvfb->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    const QByteArray number = firstLine(*m_xvfb, 15000);
    if (number.isEmpty()) {
        m_error = QStringLiteral("Xvfb did not report a display: %1").arg(QString::fromLocal8Bit(m_xvfb->readAllStandardError()));
        return false;
    }
    m_display = ':' + number;
    return true;
}

// A window manager that follows EWMH puts the id of a window of its own, four bytes, in this root
// property. Until then windows would be mapped without a frame and be missing from
// _NET_CLIENT_LIST, which the searches by title read.
bool TXSession::waitForWindowManager(int timeoutMs)
{
    const xcb_atom_t check = m_x->atom("_NET_SUPPORTING_WM_CHECK");
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (m_x->property(m_x->root, check, XCB_ATOM_WINDOW).size() >= 4)
            return true;
        sleepMs(50);
    }
    return false;
}

TXSession::~TXSession()
{
    // Programs end first, while their display, bus and window manager still exist. The test's
    // connection closes before the server ends, and only then does DISPLAY get its old value back.
    for (auto &child : m_children)
        endProcess(child.get());
    m_children.clear();
    m_x.reset();
    endProcess(m_wm.get());
    endProcess(m_dbus.get());
    endProcess(m_xvfb.get());
    if (m_hadDisplay)
        qputenv("DISPLAY", m_oldDisplay);
    else
        qunsetenv("DISPLAY");
}

// Must run before the application object is made, since Qt chooses its platform plugin at that
// moment. DISPLAY needs no setting here because the constructor has already done it.
void TXSession::hostThisProcess() const
{
    if (!isRunning())
        return;
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_RUNTIME_DIR", tempPath().toLocal8Bit());
}

// Points this process at the session's bus and config folder. IBUS_ADDRESS goes because an input
// method client would take it before looking for an address under the config folder.
void TXSession::useSessionBus() const
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_env.value(QStringLiteral("XDG_CONFIG_HOME")).toLocal8Bit());
    qunsetenv("IBUS_ADDRESS");
    qunsetenv("WAYLAND_DISPLAY");
}

// A negative device leaves out -device, so setxkbmap acts on the core keyboard. True means that
// setxkbmap ended in time with exit code 0.
bool TXSession::setLayout(const QString &layout, const QString &variant, int device)
{
    QStringList args{QStringLiteral("-layout"), layout};
    if (device >= 0)
        args << QStringLiteral("-device") << QString::number(device);
    if (!variant.isEmpty())
        args << QStringLiteral("-variant") << variant;
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(QStringLiteral("setxkbmap"), args);
    return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Returns without waiting for the program to come up; waitForWindow does that. The session keeps
// ownership, and the pointer stays valid until the session goes, also when m_children grows, since
// the vector holds pointers and not the processes themselves.
QProcess *TXSession::start(const QString &program, const QStringList &arguments)
{
    auto p = sessionProcess();
    p->setProcessEnvironment(m_env);
    p->start(program, arguments);
    m_children.push_back(std::move(p));
    return m_children.back().get();
}

// Ends the process but leaves its object in m_children, so the caller can still read its output
// and exit state.
void TXSession::stop(QProcess *process)
{
    endProcess(process);
}

// Polls the window manager's client list until a window with exactly this title can be seen. The
// list is read afresh in each pass because windows come and go; a window that vanishes between two
// requests gives null replies and is passed over. The result is null on timeout.
QRect TXSession::waitForWindow(const QString &title, int timeoutMs) const
{
    if (!m_x)
        return {};
    const xcb_atom_t clientList = m_x->atom("_NET_CLIENT_LIST");
    const xcb_atom_t netName = m_x->atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = m_x->atom("UTF8_STRING");
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QByteArray list = m_x->property(m_x->root, clientList, XCB_ATOM_WINDOW);
        const auto *ids = reinterpret_cast<const xcb_window_t *>(list.constData());
        // The property is a packed array of 32-bit ids, so 12 bytes hold three windows.
        for (qsizetype i = 0; i < list.size() / 4; ++i) {
            const xcb_window_t w = ids[i];
            QByteArray name = m_x->property(w, netName, utf8);
            // Older clients set just WM_NAME, so it stands in when the UTF-8 name is missing.
            if (name.isEmpty())
                name = m_x->property(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            if (QString::fromUtf8(name) != title)
                continue;
            const XReply<xcb_get_window_attributes_reply_t> attr(
                xcb_get_window_attributes_reply(m_x->conn, xcb_get_window_attributes(m_x->conn, w), nullptr));
            const bool viewable = attr && attr->map_state == XCB_MAP_STATE_VIEWABLE;
            const XReply<xcb_get_geometry_reply_t> geo(xcb_get_geometry_reply(m_x->conn, xcb_get_geometry(m_x->conn, w), nullptr));
            // The geometry's own x and y are relative to the parent, which is the window manager's
            // frame once it has reparented the window. Translating the window's corner (0, 0) to
            // the root gives its true place on the screen, without the frame.
            const XReply<xcb_translate_coordinates_reply_t> pos(xcb_translate_coordinates_reply(
                m_x->conn, xcb_translate_coordinates(m_x->conn, w, m_x->root, 0, 0), nullptr));
            QRect rect;
            if (geo && pos)
                rect = QRect(pos->dst_x, pos->dst_y, geo->width, geo->height);
            // A match that is still unmapped or iconified does not end the search: a later window
            // of the same title may be visible, or this one may be in the next pass.
            if (viewable && !rect.isEmpty())
                return rect;
        }
        sleepMs(50);
    }
    return {};
}

// Focus values 0 (none) and 1 (follows the pointer) are not windows, so they are returned as they
// are; a real window is traced up to its top-level window.
quint32 TXSession::focusedTopLevel() const
{
    const XReply<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(m_x->conn, xcb_get_input_focus(m_x->conn), nullptr));
    const xcb_window_t focus = r ? r->focus : 0;
    return focus > 1 ? m_x->topLevelOf(focus) : focus;
}

// Translating a point from the root to the root changes nothing, but the reply also names the
// root's mapped child under that point: the frame of a managed window, or an unmanaged window
// itself. 0 means bare background or no reply.
quint32 TXSession::topLevelAt(QPoint p) const
{
    const XReply<xcb_translate_coordinates_reply_t> r(xcb_translate_coordinates_reply(
        m_x->conn, xcb_translate_coordinates(m_x->conn, m_x->root, m_x->root, int16_t(p.x()), int16_t(p.y())), nullptr));
    return r ? r->child : 0;
}

// All keysyms, keycode after keycode from min_keycode on, followed by one extra element: the
// number of keysyms per keycode. For keycodes 8 to 255 with 7 each, that is 248 * 7 = 1736 keysyms
// and 1737 elements. keycodeOf relies on the extra one. Empty when there is no reply.
std::vector<quint32> TXSession::coreKeymap() const
{
    const xcb_setup_t *setup = xcb_get_setup(m_x->conn);
    const XReply<xcb_get_keyboard_mapping_reply_t> r(xcb_get_keyboard_mapping_reply(
        m_x->conn, xcb_get_keyboard_mapping(m_x->conn, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1),
        nullptr));
    std::vector<quint32> out;
    if (r) {
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r.get());
        out.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(r.get()));
        out.push_back(r->keysyms_per_keycode);
    }
    return out;
}

// The XKB extension has to be set up on the connection before xkbcommon can read a device's
// keymap. Gives the core keyboard's keymap as text, or an empty string when either step fails.
QString TXSession::keymapText() const
{
    if (!xkb_x11_setup_xkb_extension(m_x->conn, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return {};
    const XkbContext ctx(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    const XkbKeymap km(xkb_x11_keymap_new_from_device(ctx.get(), m_x->conn, xkb_x11_get_core_keyboard_device_id(m_x->conn),
                                                      XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!km)
        return {};
    const std::unique_ptr<char, FreeDeleter> text(xkb_keymap_get_as_string(km.get(), XKB_KEYMAP_FORMAT_TEXT_V1));
    return QString::fromUtf8(text.get());
}

quint16 TXSession::pointerMask() const
{
    const XReply<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(m_x->conn, xcb_query_pointer(m_x->conn, m_x->root), nullptr));
    return r ? r->mask : 0;
}

// Opens an xterm whose shell writes what is typed into it to a file, byte for byte, and waits
// until it can take input. If it does not come up, m_error says why and m_rect is null.
TXtermCapture::TXtermCapture(TXSession &session, qsizetype expectedBytes, const QString &title, QPoint position)
    : m_session(session), m_expected(expectedBytes)
{
    // Numbers the files, so that several captures in one session do not share them.
    static int serial = 0;
    const QString base = session.tempPath() + QStringLiteral("/capture-%1").arg(++serial);
    m_out = base + QStringLiteral(".out");
    const QString ready = base + QStringLiteral(".ready");
    // dd writes every byte at once, so a short capture still shows what came.
    const QString script = QStringLiteral("stty raw -echo; : > '%1'; dd bs=1 count=%2 of='%3' status=none")
                               .arg(ready).arg(expectedBytes).arg(m_out);
    m_process = session.start(QStringLiteral("xterm"),
                              {QStringLiteral("-u8"), QStringLiteral("-T"), title, QStringLiteral("-geometry"),
                               QStringLiteral("80x24+%1+%2").arg(position.x()).arg(position.y()), QStringLiteral("-e"), QStringLiteral("sh"),
                               QStringLiteral("-c"), script});
    m_rect = session.waitForWindow(title);
    const QDeadlineTimer deadline(15000);
    // A visible window is not enough: the shell inside may not have switched to raw mode yet.
    while (!QFileInfo::exists(ready) && !deadline.hasExpired())
        sleepMs(20);
    if (m_rect.isNull() || !QFileInfo::exists(ready)) {
        m_error = QStringLiteral("xterm did not come up: %1").arg(QString::fromLocal8Bit(m_process->readAllStandardError()));
        m_rect = {};
    }
}

TXtermCapture::~TXtermCapture()
{
    m_session.stop(m_process);
}

qsizetype TXtermCapture::received() const
{
    return QFileInfo(m_out).size();
}

// Waits until enough bytes came, xterm ended or the time ran out, and then returns whatever the
// file holds. A short result is thus possible and shows how much arrived.
QByteArray TXtermCapture::read(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && QFileInfo(m_out).size() < m_expected && m_process->state() != QProcess::NotRunning)
        sleepMs(20);
    // head exits after the last byte; a short wait shows nothing more was buffered.
    m_process->waitForFinished(1000);
    QFile f(m_out);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

namespace {
// ok keeps a failed query apart from a state that is really all zero. The callers turn a failure
// into a value a test would not expect: 0xff for the modifier masks, -1 for the group.
KeyboardState xkbState(xcb_connection_t *c, bool &ok)
{
    KeyboardState state;
    ok = useXkb(c) && readKeyboardState(c, state);
    return state;
}
} // namespace

quint8 TXSession::baseMods() const
{
    bool ok = false;
    const KeyboardState st = xkbState(m_x->conn, ok);
    return ok ? st.baseMods : 0xff;
}

quint8 TXSession::lockedMods() const
{
    bool ok = false;
    const KeyboardState st = xkbState(m_x->conn, ok);
    return ok ? st.lockedMods : 0xff;
}

int TXSession::group() const
{
    bool ok = false;
    const KeyboardState st = xkbState(m_x->conn, ok);
    return ok ? st.group : -1;
}

// Locks just the group: the zero masks leave modifier locks and latches alone. The state is then
// read back, so true means that the server reports the group asked for.
bool TXSession::lockGroup(int group)
{
    useXkb(m_x->conn);
    xcb_xkb_latch_lock_state(m_x->conn, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, uint8_t(group), 0, 0, 0);
    roundTrip(m_x->conn);
    return this->group() == group;
}

// The reply holds one bit per keycode in 32 bytes: keycode 38 is bit 6 of byte 4. Counting starts
// at 8, the lowest keycode X allows. No reply looks the same as no key held.
std::vector<quint8> TXSession::keysDown() const
{
    const XReply<xcb_query_keymap_reply_t> r(xcb_query_keymap_reply(m_x->conn, xcb_query_keymap(m_x->conn), nullptr));
    std::vector<quint8> out;
    for (int kc = 8; r && kc < 256; ++kc)
        if (r->keys[kc / 8] >> (kc % 8) & 1)
            out.push_back(quint8(kc));
    return out;
}

void TXSession::releaseKeycode(quint8 keycode)
{
    xcb_test_fake_input(m_x->conn, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, m_x->root, 0, 0, 0);
    roundTrip(m_x->conn);
}

// Looks just at the first keysym of each keycode, the one typed without Shift in the first group;
// a keysym found only on another level gives 0. With min_keycode 8 and 7 keysyms per keycode,
// index 210 is keycode 8 + 210 / 7 = 38. The loop stops short of the last element, which is the
// count and not a keysym.
quint8 TXSession::keycodeOf(quint32 keysym) const
{
    const std::vector<quint32> map = coreKeymap();
    if (map.empty())
        return 0;
    const quint32 per = map.back();
    const xcb_keycode_t min = xcb_get_setup(m_x->conn)->min_keycode;
    for (size_t i = 0; i + 1 < map.size(); i += per)
        if (map[i] == keysym)
            return quint8(min + i / per);
    return 0;
}

// Presses or releases one key through XTEST, so each press needs its own release. False means that
// keycodeOf found no key and nothing was sent.
bool TXSession::fakeKey(quint32 keysym, bool press)
{
    const quint8 keycode = keycodeOf(keysym);
    if (!keycode)
        return false;
    xcb_test_fake_input(m_x->conn, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, m_x->root, 0, 0, 0);
    roundTrip(m_x->conn);
    return true;
}

quint32 TXSession::createUnmanagedWindow(const QRect &rect)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_x->conn)).data;
    const xcb_window_t w = xcb_generate_id(m_x->conn);
    // The values must stand in the order of their mask bits: background pixel, then override
    // redirect. The latter makes the window manager leave the window alone, so it gets no frame
    // and the searches by title do not see it.
    const uint32_t values[] = {screen->white_pixel, 1};
    xcb_create_window(m_x->conn, XCB_COPY_FROM_PARENT, w, m_x->root, int16_t(rect.x()), int16_t(rect.y()),
                      uint16_t(rect.width()), uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(m_x->conn, w);
    roundTrip(m_x->conn);
    return w;
}

quint32 TXSession::topLevelOf(quint32 window) const
{
    return window ? m_x->topLevelOf(window) : 0;
}

// Writes the root property that the window manager normally keeps. It changes only what is
// announced; the input focus stays where it is.
void TXSession::announceActive(quint32 window)
{
    const xcb_window_t w = window;
    xcb_change_property(m_x->conn, XCB_PROP_MODE_REPLACE, m_x->root, m_x->atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW,
                        32, 1, &w);
    roundTrip(m_x->conn);
}

// Judges by the announced property and not by the focus, for which there is hasFocus. The test on
// w keeps an unknown title from matching an absent active window, as both are 0.
bool TXSession::isActive(const QString &title) const
{
    const xcb_window_t w = clientByTitle(title);
    const QByteArray value = m_x->property(m_x->root, m_x->atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    quint32 active = 0;
    if (value.size() >= 4)
        std::memcpy(&active, value.constData(), 4);
    return w && active == w;
}

int TXSession::xtestKeyboardId() const
{
    return ::xtestKeyboardId(m_display);
}

// Keeps the order of _NET_CLIENT_LIST, which EWMH defines as oldest first, so clientByTitle picks
// the window mapped first when titles are shared.
std::vector<quint32> TXSession::clientsByTitle(const QString &title) const
{
    std::vector<quint32> found;
    const xcb_atom_t clientList = m_x->atom("_NET_CLIENT_LIST");
    const xcb_atom_t netName = m_x->atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = m_x->atom("UTF8_STRING");
    const QByteArray list = m_x->property(m_x->root, clientList, XCB_ATOM_WINDOW);
    const auto *ids = reinterpret_cast<const xcb_window_t *>(list.constData());
    for (qsizetype i = 0; i < list.size() / 4; ++i) {
        QByteArray name = m_x->property(ids[i], netName, utf8);
        if (name.isEmpty())
            name = m_x->property(ids[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        if (QString::fromUtf8(name) == title)
            found.push_back(ids[i]);
    }
    return found;
}

quint32 TXSession::clientByTitle(const QString &title) const
{
    const std::vector<quint32> found = clientsByTitle(title);
    return found.empty() ? 0 : found.front();
}

int TXSession::clientCount(const QString &title) const
{
    return int(clientsByTitle(title).size());
}

// Compares top-level windows because the focus may sit on a child of the client, while the client
// itself lies inside a frame.
bool TXSession::hasFocus(const QString &title) const
{
    const xcb_window_t w = clientByTitle(title);
    return w && focusedTopLevel() == m_x->topLevelOf(w);
}

// Asks the window manager by a message to the root window; the event mask is what makes it reach
// the manager. True means only that the request was sent, so a test has to wait for the effect.
bool TXSession::iconify(const QString &title)
{
    const xcb_window_t w = clientByTitle(title);
    if (!w)
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = m_x->atom("WM_CHANGE_STATE");
    event.data.data32[0] = 3; // IconicState
    xcb_send_event(m_x->conn, 0, m_x->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    roundTrip(m_x->conn);
    return true;
}

// One message may name two states, so both directions change together. As with iconify, true says
// that the window was found and the request sent, not that the window has grown.
bool TXSession::maximize(const QString &title)
{
    const xcb_window_t w = clientByTitle(title);
    if (!w)
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = m_x->atom("_NET_WM_STATE");
    event.data.data32[0] = 1; // _NET_WM_STATE_ADD
    event.data.data32[1] = m_x->atom("_NET_WM_STATE_MAXIMIZED_VERT");
    event.data.data32[2] = m_x->atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    event.data.data32[3] = 1; // from an application
    xcb_send_event(m_x->conn, 0, m_x->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    roundTrip(m_x->conn);
    return true;
}

// Names the atoms in a property that holds a list of them, such as _NET_WM_STATE. Empty when there
// is no such window or property.
QStringList TXSession::atomNames(const QString &title, const char *property) const
{
    QStringList names;
    const xcb_window_t w = clientByTitle(title);
    if (!w)
        return names;
    const QByteArray state = m_x->property(w, m_x->atom(property), XCB_ATOM_ATOM);
    const auto *atoms = reinterpret_cast<const xcb_atom_t *>(state.constData());
    for (qsizetype i = 0; i < state.size() / 4; ++i) {
        const XReply<xcb_get_atom_name_reply_t> r(
            xcb_get_atom_name_reply(m_x->conn, xcb_get_atom_name(m_x->conn, atoms[i]), nullptr));
        if (r)
            names << QString::fromLatin1(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
    }
    return names;
}

// Accepts a property of any type but reads it as 32-bit items, so it suits format 32 only.
std::vector<quint32> TXSession::cardinals(const QString &title, const char *property) const
{
    const xcb_window_t w = clientByTitle(title);
    if (!w)
        return {};
    const QByteArray data = m_x->property(w, m_x->atom(property), XCB_GET_PROPERTY_TYPE_ANY);
    std::vector<quint32> items(data.size() / 4);
    memcpy(items.data(), data.constData(), items.size() * 4);
    return items;
}

QPoint TXSession::screenOrigin(quint32 window) const
{
    const XReply<xcb_translate_coordinates_reply_t> r(xcb_translate_coordinates_reply(
        m_x->conn, xcb_translate_coordinates(m_x->conn, window, m_x->root, 0, 0), nullptr));
    return r ? QPoint(r->dst_x, r->dst_y) : QPoint();
}

// Sets the focus directly, without asking the window manager. The server refuses a window that is
// not viewable, hence the result comes from reading the focus back.
bool TXSession::focusWindow(const QString &title)
{
    const xcb_window_t w = clientByTitle(title);
    if (!w)
        return false;
    xcb_set_input_focus(m_x->conn, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
    roundTrip(m_x->conn);
    return focusedTopLevel() == m_x->topLevelOf(w);
}

TZenityForm::TZenityForm(TXSession &session, const QString &title, const QStringList &labels)
{
    QStringList args{QStringLiteral("--forms"), QStringLiteral("--title"), title, QStringLiteral("--separator=|")};
    for (const QString &label : labels)
        args << QStringLiteral("--add-entry=") + label;
    m_process = session.start(QStringLiteral("zenity"), args);
    m_rect = session.waitForWindow(title, 30000);
}

// zenity exits with 0 only when the form was accepted, so a cancelled, killed or still open form
// gives an empty string. Just the newline zenity adds is cut: "a|b" and a newline become "a|b".
QString TZenityForm::result(int timeoutMs)
{
    if (!m_process->waitForFinished(timeoutMs) || m_process->exitStatus() != QProcess::NormalExit
        || m_process->exitCode() != 0)
        return {};
    QString out = QString::fromUtf8(m_process->readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

// The session owns the process object, so this only ends a program that still runs.
TZenityForm::~TZenityForm()
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        kill();
}

void TZenityForm::kill()
{
    m_process->kill();
    m_process->waitForFinished(15000);
}

// Uses a connection of its own, so that a drag can run in another thread without sharing the
// session's connection.
TXPointer::TXPointer(const QByteArray &display)
{
    m_conn = xcb_connect(display.constData(), nullptr);
    if (!xcb_connection_has_error(m_conn))
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
}

TXPointer::~TXPointer()
{
    xcb_disconnect(m_conn);
}

void TXPointer::sync()
{
    roundTrip(m_conn);
}

// Detail 0 makes the motion absolute, so p is a position on the screen and not an offset.
void TXPointer::moveTo(QPoint p)
{
    xcb_test_fake_input(m_conn, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(p.x()), int16_t(p.y()), 0);
    sync();
}

void TXPointer::button(bool press)
{
    xcb_test_fake_input(m_conn, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    sync();
}

void TXPointer::glide(QPoint from, QPoint to)
{
    const int steps = 30;
    for (int i = 1; i <= steps; ++i) {
        // Multiplies before dividing, so rounding does not add up and the last step lands exactly
        // on the target. From (100, 100) to (400, 160) the first step is (110, 102) and the
        // thirtieth (400, 160).
        moveTo(from + (to - from) * i / steps);
        QThread::msleep(20);
    }
    // Drop targets answer the last position before the drop.
    QThread::msleep(300);
}

// The pauses let the program see the pointer arrive and the button go down before the motion
// starts. The button is released only after the glide has rested on the target.
void TXPointer::drag(QPoint from, QPoint to)
{
    moveTo(from);
    QThread::msleep(100);
    button(true);
    QThread::msleep(100);
    glide(from, to);
    button(false);
}

// Takes a raw keycode; TXSession::keycodeOf finds the one for a keysym.
void TXPointer::key(quint8 keycode, bool press)
{
    xcb_test_fake_input(m_conn, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    sync();
}

void TXPointer::click(QPoint p)
{
    moveTo(p);
    QThread::msleep(50);
    button(true);
    button(false);
}
