#pragma once

// Small X requests that the backend and the test session both make, and owners
// for what xcb hands out.

#include <QByteArray>
#include <QString>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
// xcb replies and events are malloc'd and the caller frees them.
template <class T>
using XReply = std::unique_ptr<T, FreeDeleter>;

struct Disconnect {
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};
using XConnection = std::unique_ptr<xcb_connection_t, Disconnect>;

// display empty means $DISPLAY.
QByteArray displayName(const QByteArray &display);
// Never null; check xcb_connection_has_error().
XConnection connectDisplay(const QByteArray &display, int *screen = nullptr);
xcb_window_t rootWindow(xcb_connection_t *c, int screen = 0);

// A request with a reply: every request sent before it has been handled.
void roundTrip(xcb_connection_t *c);
xcb_atom_t internAtom(xcb_connection_t *c, const char *name);
// The ancestor just below the root, or 0.
xcb_window_t topLevelOf(xcb_connection_t *c, xcb_window_t root, xcb_window_t w);
// Buttons 1 to 5 held, from the pointer's mask.
std::uint16_t buttonsHeld(xcb_connection_t *c, xcb_window_t root);

struct KeyboardState {
    std::uint8_t baseMods = 0;
    std::uint8_t latchedMods = 0;
    std::uint8_t lockedMods = 0;
    int group = 0;
};
// Once per connection, before the XKB requests below.
bool useXkb(xcb_connection_t *c);
bool readKeyboardState(xcb_connection_t *c, KeyboardState &state);
// The XKB id of the XTEST slave keyboard, found by its name, or -1.
std::int32_t xtestKeyboardDevice(xcb_connection_t *c);

// Layout and variant of the effective group, as the server's rules names give them.
std::pair<QString, QString> activeLayoutName(xcb_connection_t *c, xcb_window_t root);
