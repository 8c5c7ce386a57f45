/*
 * Turns XKB keymaps into sets of the keysyms they can produce, and fetches the compositor's keymap
 * to do so. desktopLayouts opens a short-lived Wayland connection whose listeners fill a Reader
 * step by step: the registry yields a seat, the seat a keyboard, the keyboard the keymap text,
 * which is then compiled and split by layout. Which layout is in use is a separate matter:
 * desktopLayoutInUse and desktopSelectLayout ask KDE's keyboard service over D-Bus. These calls
 * block their thread while they wait for an answer.
 */
#include "portal_keymap.h"

#include <wayland-client.h>

#include <QDBusConnection>
#include <QDBusMessage>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

namespace {

// Adds to out without clearing it, so callers can gather several layouts; a keysym found on two
// keys or levels is kept once. A level may hold several keysyms or none, in which case n is 0 and
// syms is not read.
void addLayoutKeysyms(xkb_keymap *keymap, xkb_keycode_t kc, xkb_layout_index_t layout, KeysymSet &out)
{
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, kc, layout);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t *syms = nullptr;
        const int n = xkb_keymap_key_get_syms_by_level(keymap, kc, layout, level, &syms);
        for (int i = 0; i < n; ++i)
            out.insert(syms[i]);
    }
}

// Calls f for every keycode of the keymap.
template <class F>
void forEachKey(xkb_keymap *keymap, F f)
{
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap); kc <= last && kc != 0; ++kc) {
        f(kc);
        // Leaves before the increment, which would wrap to 0 if last were the largest 32-bit
        // value; kc <= last alone could not end the loop then.
        if (kc == last)
            break;
    }
}

} // namespace

KeysymSet keymapKeysyms(xkb_keymap *keymap)
{
    KeysymSet out;
    if (!keymap)
        return out;
    forEachKey(keymap, [&](xkb_keycode_t kc) {
        const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, kc);
        for (xkb_layout_index_t layout = 0; layout < layouts; ++layout)
            addLayoutKeysyms(keymap, kc, layout, out);
    });
    return out;
}

KeysymSet keymapKeysyms(xkb_keymap *keymap, xkb_layout_index_t layout)
{
    KeysymSet out;
    if (!keymap)
        return out;
    forEachKey(keymap, [&](xkb_keycode_t kc) {
        // A key with fewer layouts than the keymap repeats its first one, as XKB wraps the group.
        const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, kc);
        if (layouts > 0)
            addLayoutKeysyms(keymap, kc, layout < layouts ? layout : 0, out);
    });
    return out;
}

// The position in the result is the XKB layout index, so entry 1 belongs to layout 1 even if its
// set is empty. A null keymap gives an empty list.
DesktopLayouts keymapLayouts(xkb_keymap *keymap)
{
    DesktopLayouts out;
    if (!keymap)
        return out;
    for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts(keymap); ++layout)
        out.push_back(keymapKeysyms(keymap, layout));
    return out;
}

namespace {

// Filled by the listeners below, which get its address as their data pointer, so it must outlive
// the dispatching. desktopLayouts gives seat and keyboard back at the end, in a way that depends
// on seatVersion, the version bound.
struct Reader {
    wl_seat *seat = nullptr;
    uint32_t seatVersion = 0;
    wl_keyboard *keyboard = nullptr;
    bool capabilitiesKnown = false;
    std::string keymapText;
    bool keymapDone = false;
};

// The receiver owns fd, so it is closed whatever the format. keymapDone is set even when the
// format is not XKB text or mmap fails, so the wait ends at once; keymapText then stays empty,
// which desktopLayouts turns into nullopt.
void onKeymap(void *data, wl_keyboard *, uint32_t format, int32_t fd, uint32_t size)
{
    auto *r = static_cast<Reader *>(data);
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
        void *map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            // size normally counts the closing NUL, so the length comes from strnlen, which also
            // stays inside the mapping if there is none.
            r->keymapText.assign(static_cast<const char *>(map), strnlen(static_cast<const char *>(map), size));
            munmap(map, size);
        }
    }
    close(fd);
    r->keymapDone = true;
}

// Events of no interest still need a handler: libwayland aborts when one arrives for a null
// listener entry.
void onEnter(void *, wl_keyboard *, uint32_t, wl_surface *, wl_array *) {}
void onLeave(void *, wl_keyboard *, uint32_t, wl_surface *) {}
void onKey(void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t) {}
void onModifiers(void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void onRepeat(void *, wl_keyboard *, int32_t, int32_t) {}

const wl_keyboard_listener KeyboardListener = {onKeymap, onEnter, onLeave, onKey, onModifiers, onRepeat};

void onCapabilities(void *data, wl_seat *seat, uint32_t caps)
{
    auto *r = static_cast<Reader *>(data);
    r->capabilitiesKnown = true;
    // Capabilities can be announced more than once; the second condition keeps a single keyboard
    // proxy.
    if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) && !r->keyboard) {
        r->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(r->keyboard, &KeyboardListener, r);
    }
}

void onSeatName(void *, wl_seat *, const char *) {}

const wl_seat_listener SeatListener = {onCapabilities, onSeatName};

void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *r = static_cast<Reader *>(data);
    // The first seat: the one the desktop's portal types on.
    if (!r->seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        // A compositor offering 9 is bound at 5, one offering 3 at 3. The keyboard inherits this
        // version, and its listener has an entry for each event up to it.
        r->seatVersion = std::min(version, 5u);
        r->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, r->seatVersion));
        wl_seat_add_listener(r->seat, &SeatListener, r);
    }
}

void onGlobalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener RegistryListener = {onGlobal, onGlobalRemove};

// Dispatches until done() or the deadline; false on a broken connection or timeout.
template <class Done>
bool dispatchUntil(wl_display *display, std::chrono::steady_clock::time_point deadline, Done done)
{
    while (!done()) {
        // prepare_read fails while events are already queued. They are dispatched first, and as
        // they may be the ones waited for, done() is asked again before sleeping.
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0)
                return false;
        if (done()) {
            // A successful prepare_read must be matched by a cancel or by wl_display_read_events,
            // so the exits before the read cancel it.
            wl_display_cancel_read(display);
            return true;
        }
        // Sends the buffered requests before sleeping, as the compositor cannot answer what it has
        // not received.
        wl_display_flush(display);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            wl_display_cancel_read(display);
            return false;
        }
        pollfd p{wl_display_get_fd(display), POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0) {
            wl_display_cancel_read(display);
            return false;
        }
        if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
            return false;
    }
    return true;
}

void onSyncDone(void *data, wl_callback *, uint32_t)
{
    *static_cast<bool *>(data) = true;
}

const wl_callback_listener SyncListener = {onSyncDone};

// The compositor handles requests in order, so once the sync callback fires, the events it sent
// for earlier requests have been through their listeners. The callback is destroyed on failure
// too, as it points at synced on this stack frame.
bool roundTrip(wl_display *display, std::chrono::steady_clock::time_point deadline)
{
    bool synced = false;
    wl_callback *callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &SyncListener, &synced);
    const bool ok = dispatchUntil(display, deadline, [&] { return synced; });
    wl_callback_destroy(callback);
    return ok;
}

} // namespace

std::optional<DesktopLayouts> desktopLayouts(const QByteArray &display, int timeoutMs)
{
    wl_display *connection = wl_display_connect(display.isEmpty() ? nullptr : display.constData());
    if (!connection)
        return std::nullopt;
    // One deadline spans all the waits: with timeoutMs 1000, 700 ms spent on the globals leave 300
    // for the rest.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Reader reader;
    wl_registry *registry = wl_display_get_registry(connection);
    wl_registry_add_listener(registry, &RegistryListener, &reader);
    // Globals, then the seat's capabilities, then the keymap.
    const bool ok = roundTrip(connection, deadline) && reader.seat && roundTrip(connection, deadline)
                    && reader.keyboard && dispatchUntil(connection, deadline, [&] { return reader.keymapDone; });

    std::optional<DesktopLayouts> out;
    if (ok && !reader.keymapText.empty()) {
        // The keymap text is complete in itself, so include paths and XKB environment variables of
        // this process are kept out of it.
        xkb_context *context = xkb_context_new(xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
        xkb_keymap *keymap = xkb_keymap_new_from_string(context, reader.keymapText.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                        XKB_KEYMAP_COMPILE_NO_FLAGS);
        if (keymap)
            out = keymapLayouts(keymap);
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }
    // The release requests let the compositor drop its object as well; versions without them can
    // only free the local proxy. Both proxies go before the connection they belong to.
    if (reader.keyboard) {
        if (reader.seatVersion >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
            wl_keyboard_release(reader.keyboard);
        else
            wl_keyboard_destroy(reader.keyboard);
    }
    if (reader.seat) {
        if (reader.seatVersion >= WL_SEAT_RELEASE_SINCE_VERSION)
            wl_seat_release(reader.seat);
        else
            wl_seat_destroy(reader.seat);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(connection);
    return out;
}

namespace {

// Without a session bus the result is a default QDBusMessage, whose type is InvalidMessage and not
// ErrorMessage; callers therefore test for ReplyMessage.
QDBusMessage askKeyboardService(const QString &method, const QVariantList &arguments, int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.keyboard"), QStringLiteral("/Layouts"),
                                                       QStringLiteral("org.kde.KeyboardLayouts"), method);
    call.setArguments(arguments);
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() ? bus.call(call, QDBus::Block, timeoutMs) : QDBusMessage();
}

} // namespace

// An error, a reply without arguments or a value that is no number gives nullopt. The index is
// passed on as the service gave it, so a caller that indexes a DesktopLayouts with it has to check
// the range.
std::optional<int> desktopLayoutInUse(int timeoutMs)
{
    const QDBusMessage reply = askKeyboardService(QStringLiteral("getLayout"), {}, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const uint index = reply.arguments().constFirst().toUInt(&ok);
    return ok ? std::optional<int>(int(index)) : std::nullopt;
}

// A reply alone is not success: its first argument must also be true, and a reply without
// arguments counts as failure.
bool desktopSelectLayout(int index, int timeoutMs)
{
    const QDBusMessage reply = askKeyboardService(QStringLiteral("setLayout"), {uint(index)}, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
           && reply.arguments().constFirst().toBool();
}
