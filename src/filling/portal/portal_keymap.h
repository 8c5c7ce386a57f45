#pragma once

// The keysyms that the desktop's keyboard layouts can produce. GNOME and KDE
// turn a portal keysym into a key of the layout in use and drop one that has
// no key, so a character outside the layouts is known untypeable in advance.

#include <QByteArray>
#include <xkbcommon/xkbcommon.h>

#include <optional>
#include <unordered_set>

using KeysymSet = std::unordered_set<xkb_keysym_t>;

#include <vector>

// Every keysym of every layout and level of the keymap.
KeysymSet keymapKeysyms(xkb_keymap *keymap);
// Those of one layout (an XKB group) of the keymap.
KeysymSet keymapKeysyms(xkb_keymap *keymap, xkb_layout_index_t layout);

// The keysyms of each layout of the desktop's keymap, in the keymap's order.
using DesktopLayouts = std::vector<KeysymSet>;
DesktopLayouts keymapLayouts(xkb_keymap *keymap);

// The compositor's keymap as its clients get it, read through a connection of
// our own to the Wayland display (empty: $WAYLAND_DISPLAY). nullopt when
// there is no display or no keyboard, or it does not answer within timeoutMs.
std::optional<DesktopLayouts> desktopLayouts(const QByteArray &display = {}, int timeoutMs = 1000);

// Which of the keymap's layouts is in use, where the desktop tells (KDE Plasma's
// keyboard service on the session bus); nullopt where it does not.
std::optional<int> desktopLayoutInUse(int timeoutMs = 300);
// Makes layout index the one in use, where the desktop lets programs (KDE
// Plasma's keyboard service); false where it does not.
bool desktopSelectLayout(int index, int timeoutMs = 300);
