#pragma once

// The keysyms that the desktop's keyboard layouts can produce. GNOME and KDE
// turn a portal keysym into a key of the layout in use and drop one that has
// no key, so a character outside the layouts is known untypeable in advance.

#include <QByteArray>
#include <xkbcommon/xkbcommon.h>

#include <optional>
#include <unordered_set>

using TKeysymSet = std::unordered_set<xkb_keysym_t>;

// Every keysym of every layout and level of the keymap.
TKeysymSet keymapKeysyms(xkb_keymap *keymap);

// The compositor's keymap as its clients get it, read through a connection of
// our own to the Wayland display (empty: $WAYLAND_DISPLAY). nullopt when
// there is no display or no keyboard, or it does not answer within timeoutMs.
std::optional<TKeysymSet> desktopLayoutKeysyms(const QByteArray &display = {}, int timeoutMs = 1000);
