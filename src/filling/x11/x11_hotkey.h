#pragma once

// A key combination grabbed on the root window for the whole desktop, on a
// connection of its own: the picker's shortcut on X11. Only one program can hold a
// combination; grab() says when another one does.

#include <cstdint>

#include "global_shortcut.h"
#include "x11_queries.h"

class QSocketNotifier;

class X11Hotkey : public GlobalShortcut {
    Q_OBJECT
public:
    // display empty means $DISPLAY.
    explicit X11Hotkey(const QByteArray &display = {}, QObject *parent = nullptr);
    ~X11Hotkey() override;

    // Takes the keys at once: it never answers later.
    bool grab(QKeyCombination keys) override;

private:
    void ungrab();
    void read();
    std::uint8_t keycodeOf(std::uint32_t keysym);

    XConnection m_conn;
    xcb_window_t m_root = 0;
    QSocketNotifier *m_notifier = nullptr;
    std::uint8_t m_keycode = 0;
    std::uint16_t m_modifiers = 0;
};
