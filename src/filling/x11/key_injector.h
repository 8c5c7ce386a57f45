#pragma once

// XTest key and button events with the pauses of the chosen typing speed; keeps
// track of the keys it holds down so that all of them can be let go.

#include <QPoint>

#include <xcb/xcb.h>

#include <atomic>
#include <set>

#include "filling_types.h"
#include "layout_strokes.h"

class KeyInjector {
public:
    KeyInjector(xcb_connection_t *c, xcb_window_t root) : m_conn(c), m_root(root) {}

    TypingSpeed speed = TypingSpeed::Fastest;
    // A round trip after every key; off only to measure what it cures.
    bool roundTripPerKey = true;
    void setStopFlag(const std::atomic_bool *stop) { m_stop = stop; }

    void click(QPoint p);
    // Modifiers down, the key, modifiers up, with the speed's pauses. A stop cuts
    // the pauses short; the keys still come up.
    void tap(const Stroke &stroke, const LayoutStrokes &strokes);
    void tapPlain(xcb_keycode_t kc); // press and release, no pauses
    void releaseAll();

private:
    void fake(uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0);
    void keyDown(xcb_keycode_t kc);
    void keyUp(xcb_keycode_t kc);
    void pause();

    xcb_connection_t *m_conn;
    xcb_window_t m_root;
    const std::atomic_bool *m_stop = nullptr;
    std::set<xcb_keycode_t> m_down;
};
