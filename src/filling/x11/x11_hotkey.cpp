/*
 * Grabs one key combination on the root window over an X connection of its own and emits
 * activated() when it is pressed. grab() turns the Qt key into a keysym and then a keycode, and
 * takes it once per lock-key state; read(), driven by a socket notifier, matches incoming presses
 * against the stored keycode and modifiers. Those two fields are shared: ungrab() needs them to
 * release what grab() took.
 */
#include "x11_hotkey.h"

#include <QSocketNotifier>

#include "shortcut_keys.h"

#include <optional>

namespace {

// Caps Lock and Num Lock must not keep the shortcut from working.
constexpr std::uint16_t kNumLock = XCB_MOD_MASK_2;
// X matches a grab's modifiers exactly, so each lock state needs a grab of its own: Ctrl (0x04) is
// taken as 0x04, 0x06, 0x14 and 0x16.
constexpr std::uint16_t kIgnored[] = {0, XCB_MOD_MASK_LOCK, kNumLock, XCB_MOD_MASK_LOCK | kNumLock};

std::uint16_t maskOf(Qt::KeyboardModifiers modifiers)
{
    std::uint16_t mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace

X11Hotkey::X11Hotkey(const QByteArray &display, QObject *parent) : GlobalShortcut(parent)
{
    int screen = 0;
    m_conn = connectDisplay(display, &screen);
    if (xcb_connection_has_error(m_conn.get())) {
        m_error = tr("There is no X display to take the shortcut on.");
        return;
    }
    m_root = rootWindow(m_conn.get(), screen);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_conn.get()), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11Hotkey::read);
}

X11Hotkey::~X11Hotkey()
{
    ungrab();
}

// Looks only at the first keysym of each keycode, so a symbol reached through Shift is not found.
// With min_keycode 8 and 7 keysyms per key, i = 30 reads syms[210] and yields keycode 38. 0 means
// not found.
std::uint8_t X11Hotkey::keycodeOf(std::uint32_t keysym)
{
    xcb_connection_t *c = m_conn.get();
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const XReply<xcb_get_keyboard_mapping_reply_t> map(
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, std::uint8_t(count)), nullptr));
    if (!map)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int i = 0; i < count; ++i)
        if (syms[i * map->keysyms_per_keycode] == keysym)
            return std::uint8_t(setup->min_keycode + i);
    return 0;
}

void X11Hotkey::ungrab()
{
    if (!m_keycode || xcb_connection_has_error(m_conn.get()))
        return;
    for (std::uint16_t extra : kIgnored)
        xcb_ungrab_key(m_conn.get(), m_keycode, m_root, std::uint16_t(m_modifiers | extra));
    xcb_flush(m_conn.get());
    m_keycode = 0;
}

bool X11Hotkey::grab(QKeyCombination keys)
{
    ungrab();
    m_error.clear();
    // An empty combination just switches the shortcut off, which counts as success.
    if (keys.key() == Qt::Key_unknown || keys.toCombined() == 0)
        return true;
    if (xcb_connection_has_error(m_conn.get())) {
        m_error = tr("There is no X display to take the shortcut on.");
        return false;
    }
    const std::optional<std::uint32_t> keysym = shortcutKeysym(keys.key());
    const std::uint8_t keycode = keysym ? keycodeOf(*keysym) : 0;
    if (!keycode) {
        m_error = tr("The keyboard has no such key.");
        return false;
    }
    const std::uint16_t modifiers = maskOf(keys.keyboardModifiers());
    bool taken = false;
    for (std::uint16_t extra : kIgnored) {
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(m_conn.get(), 1, m_root, std::uint16_t(modifiers | extra),
                                                              keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (const XReply<xcb_generic_error_t> error{xcb_request_check(m_conn.get(), cookie)})
            taken = true;
    }
    // Stored even when a grab failed, because ungrab() releases by these fields and some of the
    // four may have succeeded.
    m_keycode = keycode;
    m_modifiers = modifiers;
    if (taken) {
        ungrab();
        m_error = tr("Another program holds that shortcut.");
        return false;
    }
    return true;
}

void X11Hotkey::read()
{
    // One wake-up can cover several queued events, so the queue is drained.
    while (const XReply<xcb_generic_event_t> event{xcb_poll_for_event(m_conn.get())}) {
        if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
            continue;
        const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event.get());
        // The lock bits are masked out because m_modifiers was stored without them.
        if (press->detail == m_keycode && (press->state & ~(XCB_MOD_MASK_LOCK | kNumLock)) == m_modifiers)
            emit activated();
    }
}
