#pragma once

// Which key, with which modifiers, types each character in the active layout
// group, worked out as a program decoding the keys will see them.

#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

struct Stroke {
    std::uint8_t keycode = 0;
    std::uint8_t mods = 0;
};

// Tab and line breaks are typed as the keys they stand for.
xkb_keysym_t keysymFor(char32_t cp);

class LayoutStrokes {
public:
    // modifierMap: per modifier bit, the keycodes the server maps to it. Only keys
    // that are Shift, Level 3 or Level 5 in the layout are pressed as modifiers.
    void build(xkb_keymap *keymap, xkb_layout_index_t group, std::uint8_t lockedMods,
               const std::vector<std::vector<std::uint8_t>> &modifierMap);

    // The stroke with the fewest modifiers, or null when no key of the layout types cp.
    const Stroke *find(char32_t cp) const;
    // Defined for every modifier bit that find() returns strokes with.
    std::uint8_t modifierKey(std::uint8_t bit) const { return m_modifierKeys.at(bit); }
    std::uint8_t capsLockKey() const { return m_capsKey; }

private:
    std::unordered_map<xkb_keysym_t, Stroke> m_bySym;
    std::unordered_map<char32_t, Stroke> m_byCodePoint;
    std::map<std::uint8_t, std::uint8_t> m_modifierKeys;
    std::uint8_t m_capsKey = 0;
};
