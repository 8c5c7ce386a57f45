/*
 * Runs a small Wayland server inside the test process, so that client code can ask a seat for its
 * keyboard and keymap. The constructor compiles the keymap, creates the socket and then starts a
 * thread that dispatches requests. bindSeat answers a client's bind and seatGetKeyboard hands over
 * the keymap, both finding the TFakeWaylandSeat through the user data pointer. The destructor
 * stops the thread before it takes the display apart.
 */
#include "fake_wayland_seat.h"

#include <wayland-server-core.h>
#include <wayland-server-protocol.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void keyboardRelease(wl_client *, wl_resource *resource)
{
    wl_resource_destroy(resource);
}

const struct wl_keyboard_interface KeyboardImpl = {keyboardRelease};

void seatGetPointer(wl_client *, wl_resource *, uint32_t) {}
void seatGetTouch(wl_client *, wl_resource *, uint32_t) {}

void seatGetKeyboard(wl_client *client, wl_resource *seat, uint32_t id)
{
    auto *fake = static_cast<TFakeWaylandSeat *>(wl_resource_get_user_data(seat));
    wl_resource *keyboard = wl_resource_create(client, &wl_keyboard_interface, wl_resource_get_version(seat), id);
    wl_resource_set_implementation(keyboard, &KeyboardImpl, fake, nullptr);
    // With SilentKeymap the client gets a keyboard object but no keymap event, so it must not wait
    // for one forever.
    if (fake->keyboard() != TFakeWaylandSeat::TKeyboard::WithKeymap)
        return;
    // As compositors do: the keymap text with its NUL, in a file the client maps.
    const QByteArray &text = fake->keymapText();
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    // constData() ends in a NUL, so reading size() + 1 bytes stays inside the buffer.
    if (fd < 0 || write(fd, text.constData(), size_t(text.size()) + 1) != text.size() + 1)
        return;
    wl_keyboard_send_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(text.size()) + 1);
    // libwayland duplicates the descriptor when it queues the event, so this one can be closed
    // before the flush.
    close(fd);
}

void seatRelease(wl_client *, wl_resource *resource)
{
    wl_resource_destroy(resource);
}

const struct wl_seat_interface SeatImpl = {seatGetPointer, seatGetKeyboard, seatGetTouch, seatRelease};

void bindSeat(wl_client *client, void *data, uint32_t version, uint32_t id)
{
    auto *fake = static_cast<TFakeWaylandSeat *>(data);
    wl_resource *seat = wl_resource_create(client, &wl_seat_interface, int(version), id);
    wl_resource_set_implementation(seat, &SeatImpl, fake, nullptr);
    wl_seat_send_capabilities(seat, fake->keyboard() == TFakeWaylandSeat::TKeyboard::None
                                        ? WL_SEAT_CAPABILITY_POINTER
                                        : WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_KEYBOARD);
    if (version >= WL_SEAT_NAME_SINCE_VERSION)
        wl_seat_send_name(seat, "seat0");
}

// Returns an empty text when the context or the keymap can't be made, for example for an unknown
// layout.
QByteArray keymapFor(const QByteArray &layouts)
{
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names rules{"evdev", "pc105", layouts.constData(), "", ""};
    xkb_keymap *keymap = context ? xkb_keymap_new_from_names(context, &rules, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    QByteArray text;
    if (keymap) {
        char *s = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        text = s;
        free(s);
    }
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return text;
}

} // namespace

TFakeWaylandSeat::TFakeWaylandSeat(const QByteArray &layouts, TKeyboard keyboard, TSeat seat)
    : m_savedRuntimeDir(qgetenv("XDG_RUNTIME_DIR")), m_keymap(keymapFor(layouts)), m_keyboard(keyboard)
{
    // Must precede wl_display_add_socket_auto(), which creates the socket in this folder. The old
    // value was saved in the initializer list.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeDir.path()));
    m_display = wl_display_create();
    if (!m_display)
        return;
    if (seat == TSeat::Present)
        wl_global_create(m_display, &wl_seat_interface, 5, this, bindSeat);
    if (const char *name = wl_display_add_socket_auto(m_display))
        m_socket = name;
    // Started last: the global and the socket are set up before another thread touches the
    // display, so no lock is needed.
    m_thread = std::thread([this] {
        wl_event_loop *loop = wl_display_get_event_loop(m_display);
        while (!m_stop.load()) {
            // Waits at most 20 ms, which bounds how long the destructor waits for an idle loop to
            // notice m_stop.
            wl_event_loop_dispatch(loop, 20);
            wl_display_flush_clients(m_display);
        }
    });
}

TFakeWaylandSeat::~TFakeWaylandSeat()
{
    m_stop = true;
    // The thread uses the display until it ends, so it is joined first. It was never started if
    // the display could not be created.
    if (m_thread.joinable())
        m_thread.join();
    // A client that hung up after the last dispatch is still the display's.
    if (m_display) {
        wl_display_destroy_clients(m_display);
        wl_display_destroy(m_display);
    }
    if (m_savedRuntimeDir.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", m_savedRuntimeDir);
}
