#include "key_injector.h"

#include "settle.h"
#include "x11_queries.h"

#include <xcb/xtest.h>

void KeyInjector::fake(uint8_t type, uint8_t detail, int16_t x, int16_t y)
{
    xcb_test_fake_input(m_conn, type, detail, XCB_CURRENT_TIME, m_root, x, y, 0);
}

void KeyInjector::keyDown(xcb_keycode_t kc)
{
    fake(XCB_KEY_PRESS, kc);
    m_down.insert(kc);
}

void KeyInjector::keyUp(xcb_keycode_t kc)
{
    fake(XCB_KEY_RELEASE, kc);
    m_down.erase(kc);
}

// Per key: press to release and release to next press.
void KeyInjector::pause()
{
    int ms = 0;
    switch (speed) {
    case TypingSpeed::Fastest: return;
    case TypingSpeed::Slow: ms = 8; break;
    case TypingSpeed::Slower: ms = 25; break;
    }
    xcb_flush(m_conn);
    sleepFor(Milliseconds(ms), m_stop);
}

void KeyInjector::click(QPoint p)
{
    // A small move first: a window only takes a press once it has seen the pointer.
    fake(XCB_MOTION_NOTIFY, 0, int16_t(p.x() + 1), int16_t(p.y()));
    fake(XCB_MOTION_NOTIFY, 0, int16_t(p.x()), int16_t(p.y()));
    roundTrip(m_conn);
    fake(XCB_BUTTON_PRESS, 1, int16_t(p.x()), int16_t(p.y()));
    fake(XCB_BUTTON_RELEASE, 1, int16_t(p.x()), int16_t(p.y()));
    roundTrip(m_conn);
}

void KeyInjector::tap(const Stroke &stroke, const LayoutStrokes &strokes)
{
    for (uint8_t bit = 1; bit; bit <<= 1)
        if (stroke.mods & bit)
            keyDown(strokes.modifierKey(bit));
    keyDown(stroke.keycode);
    pause();
    keyUp(stroke.keycode);
    for (uint8_t bit = 0x80; bit; bit >>= 1)
        if (stroke.mods & bit)
            keyUp(strokes.modifierKey(bit));
    pause();
    // Xvfb handles queued fake keys only when a later request comes in; a
    // round trip per key keeps them from being decoded after a keymap change.
    if (roundTripPerKey || speed != TypingSpeed::Fastest)
        roundTrip(m_conn);
    else
        xcb_flush(m_conn);
}

void KeyInjector::tapPlain(xcb_keycode_t kc)
{
    fake(XCB_KEY_PRESS, kc);
    fake(XCB_KEY_RELEASE, kc);
    roundTrip(m_conn);
}

void KeyInjector::releaseAll()
{
    for (xcb_keycode_t kc : std::set<xcb_keycode_t>(m_down))
        keyUp(kc);
    roundTrip(m_conn);
}
