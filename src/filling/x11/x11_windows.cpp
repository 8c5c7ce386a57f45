/*
 * Finds the window under a point, waits until it has the focus, brings windows back and asks a
 * program whether it has caught up. waitForFocus() sets the state the later calls rely on: the
 * top-level window that focusStillInTarget() compares with, and the window that pingTarget()
 * addresses. activate() ends in waitForFocus() too, so it leaves the same state behind. The waits
 * poll against a deadline, and a false from sleepFor() ends them early.
 */
#include "x11_windows.h"

#include "settle.h"
#include "x11_backend.h"
#include "x11_queries.h"

#include <algorithm>

Target X11Windows::findTarget(QPoint p)
{
    Target target;
    xcb_window_t window = m_root;
    // Each step asks for the child that holds the point, which stays in root coordinates
    // throughout. With root, frame, client and button nested, topLevel becomes the frame and
    // window the button.
    for (int depth = 0; depth < 64; ++depth) {
        const XReply<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
            m_conn, xcb_translate_coordinates(m_conn, m_root, window, int16_t(p.x()), int16_t(p.y())), nullptr));
        if (!reply || reply->child == XCB_WINDOW_NONE)
            break;
        if (window == m_root)
            target.topLevel = reply->child;
        window = reply->child;
    }
    if (window == m_root) {
        // Under Wayland the pointer over bare root means a native window we cannot see.
        target.kind = isWaylandSession() ? TargetKind::NativeWayland : TargetKind::None;
        return target;
    }
    target.kind = TargetKind::Window;
    target.window = window;
    return target;
}

bool X11Windows::waitUntilInputIdle(int timeoutMs)
{
    const auto deadline = Clock::now() + Milliseconds(timeoutMs);
    for (;;) {
        KeyboardState st;
        const bool known = readKeyboardState(m_conn, st);
        // Locked modifiers are left out, so Caps Lock being on does not hold up a delivery. A
        // failed state read counts as busy.
        if (known && buttonsHeld(m_conn, m_root) == 0 && st.baseMods == 0 && st.latchedMods == 0)
            return true;
        if (Clock::now() >= deadline || !sleepFor(Milliseconds(10), m_stop))
            return false;
    }
}

// Needs m_targetTopLevel to be set: topLevelOf() gives 0 for a vanished window, which would equal
// an unset target.
bool X11Windows::focusInTarget()
{
    const XReply<xcb_get_input_focus_reply_t> reply(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
    // A focus window that was already checked is accepted without walking up the tree again, which
    // saves a round trip per level.
    if (focus == m_verifiedFocus && focus)
        return true;
    // PointerRoot sends keys to the window under the pointer, which is the target.
    const bool inside = focus == XCB_INPUT_FOCUS_POINTER_ROOT
                        || (focus != XCB_WINDOW_NONE && focus != m_root
                            && topLevelOf(m_conn, m_root, focus) == m_targetTopLevel);
    m_verifiedFocus = inside ? focus : 0;
    return inside;
}

bool X11Windows::waitForFocus(const Target &target, int timeoutMs)
{
    if (target.kind != TargetKind::Window)
        return false;
    m_targetTopLevel = target.topLevel;
    // The focus window verified for an earlier target must not pass for this one.
    m_verifiedFocus = 0;
    const auto deadline = Clock::now() + Milliseconds(timeoutMs);
    for (;;) {
        if (focusInTarget()) {
            findPingWindow(target.window);
            return true;
        }
        if (Clock::now() >= deadline || xcb_connection_has_error(m_conn) || !sleepFor(Milliseconds(10), m_stop)) {
            m_targetTopLevel = 0;
            return false;
        }
    }
}

bool X11Windows::exists(xcb_window_t w)
{
    return XReply<xcb_get_window_attributes_reply_t>(
               xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, w), nullptr))
           != nullptr;
}

xcb_timestamp_t X11Windows::serverTime()
{
    // A property change on a window of our own comes back with the time it happened.
    const xcb_window_t probe = xcb_generate_id(m_conn);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_conn, 0, probe, m_root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, &mask);
    // Appending zero bytes leaves the property's content alone but still makes the server send a
    // PropertyNotify with its time.
    xcb_change_property(m_conn, XCB_PROP_MODE_APPEND, probe, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(m_conn);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    const auto deadline = Clock::now() + Milliseconds(500);
    // XCB_CURRENT_TIME doubles as "nothing yet" and is also what the caller gets after 500 ms
    // without the event. Other events polled here are dropped.
    while (time == XCB_CURRENT_TIME && Clock::now() < deadline && !xcb_connection_has_error(m_conn)) {
        while (const XReply<xcb_generic_event_t> e{xcb_poll_for_event(m_conn)}) {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(e.get());
            if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == probe)
                time = change->time;
        }
        if (time == XCB_CURRENT_TIME && !sleepFor(Milliseconds(1), m_stop))
            break;
    }
    xcb_destroy_window(m_conn, probe);
    return time;
}

Activation X11Windows::activate(xcb_window_t client, int timeoutMs)
{
    if (!client || !exists(client))
        return Activation::Gone;
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = client;
    ev.type = internAtom(m_conn, "_NET_ACTIVE_WINDOW");
    ev.data.data32[0] = 2; // a pager: the user asked for it, the window manager should not refuse
    ev.data.data32[1] = serverTime();
    // Sent to the root with the substructure masks, because that is where a window manager listens
    // for such requests.
    xcb_send_event(m_conn, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&ev));
    xcb_flush(m_conn);
    Target target;
    target.kind = TargetKind::Window;
    target.window = client;
    target.topLevel = topLevelOf(m_conn, m_root, client);
    if (!target.topLevel)
        return Activation::Gone;
    if (waitForFocus(target, timeoutMs))
        return Activation::Activated;
    // The window may have closed during the wait, so it is looked up again to tell Gone from
    // NoFocus.
    return exists(client) ? Activation::NoFocus : Activation::Gone;
}

bool X11Windows::focusStillInTarget()
{
    // Without a target there is nothing to compare, so the answer is true, as after a
    // waitForFocus() that timed out.
    return !m_targetTopLevel || focusInTarget();
}

bool X11Windows::answersPing(xcb_window_t w)
{
    const XReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
        m_conn, xcb_get_property(m_conn, 0, w, m_atomProtocols, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!r)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(r.get()));
    // The length is in bytes and an atom takes 4: two protocols give 8 bytes and n = 2. A missing
    // property gives n = 0 and so false.
    const int n = xcb_get_property_value_length(r.get()) / 4;
    return std::find(atoms, atoms + n, m_atomPing) != atoms + n;
}

// The client window at or above the target that answers pings.
void X11Windows::findPingWindow(xcb_window_t w)
{
    m_atomProtocols = internAtom(m_conn, "WM_PROTOCOLS");
    m_atomPing = internAtom(m_conn, "_NET_WM_PING");
    // Cleared first, so that a target without ping support does not inherit the window of the one
    // before.
    m_pingWindow = 0;
    for (int depth = 0; depth < 64 && w && w != m_root; ++depth) {
        if (answersPing(w)) {
            m_pingWindow = w;
            return;
        }
        const XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, w), nullptr));
        if (!tree)
            return;
        w = tree->parent;
    }
}

// The program handles its events in order: once it answered a ping sent after
// our keys, it has decoded them with the keymap they were typed with.
bool X11Windows::pingTarget(int timeoutMs)
{
    if (!m_pingWindow)
        return false;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Programs send their ping answers to the root window, and this connection receives them only
    // if it selects substructure events there.
    xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = m_pingWindow;
    ev.type = m_atomProtocols;
    ev.data.data32[0] = m_atomPing;
    // The program echoes this value, so the serial tells answers apart: a late answer to ping 4
    // does not satisfy ping 5.
    ev.data.data32[1] = ++m_pingSerial;
    ev.data.data32[2] = m_pingWindow;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    xcb_send_event(m_conn, 0, m_pingWindow, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
    xcb_flush(m_conn);
    const auto deadline = Clock::now() + Milliseconds(timeoutMs);
    while (Clock::now() < deadline && !xcb_connection_has_error(m_conn)) {
        while (const XReply<xcb_generic_event_t> e{xcb_poll_for_event(m_conn)}) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(e.get());
            if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->data.data32[0] == m_atomPing
                && message->data.data32[1] == m_pingSerial)
                return true;
        }
        if (!sleepFor(Milliseconds(2), m_stop))
            return false;
    }
    return false;
}
