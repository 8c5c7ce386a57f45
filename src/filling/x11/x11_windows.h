#pragma once

// What the backend asks the X server about windows: the one under the pointer,
// whether the keyboard focus is inside it, and whether its program has caught up.

#include <QPoint>

#include <xcb/xcb.h>

#include <atomic>

#include "input_backend.h"

class X11Windows {
public:
    X11Windows(xcb_connection_t *c, xcb_window_t root) : m_conn(c), m_root(root) {}
    void setStopFlag(const std::atomic_bool *stop) { m_stop = stop; }

    Target findTarget(QPoint p);
    // Until no modifier and no button is held; false on time-out or stop.
    bool waitUntilInputIdle(int timeoutMs);
    // Until the focus is inside the target's top level; false on time-out or stop.
    bool waitForFocus(const Target &target, int timeoutMs);
    // Asks the window manager to activate the client window, as a pager does, and
    // waits until the focus is inside it; keys are then checked against it.
    Activation activate(xcb_window_t client, int timeoutMs);
    // Before every key (one round trip while the focus stays put). True when no
    // target was set.
    bool focusStillInTarget();
    // The target's program answered a ping sent now: it has handled everything before.
    bool pingTarget(int timeoutMs);

private:
    bool focusInTarget();
    bool exists(xcb_window_t w);
    // The server's time now, for requests that must not look older than the user's last input.
    xcb_timestamp_t serverTime();
    bool answersPing(xcb_window_t w);
    void findPingWindow(xcb_window_t w);

    xcb_connection_t *m_conn;
    xcb_window_t m_root;
    const std::atomic_bool *m_stop = nullptr;
    xcb_window_t m_targetTopLevel = 0;
    xcb_window_t m_verifiedFocus = 0; // last focus window found inside the target
    xcb_window_t m_pingWindow = 0;    // target's client, when it answers _NET_WM_PING
    xcb_atom_t m_atomProtocols = 0;
    xcb_atom_t m_atomPing = 0;
    uint32_t m_pingSerial = 0;
};
