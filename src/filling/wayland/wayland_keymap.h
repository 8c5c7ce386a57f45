#pragma once

// Keymaps of the Wayland typing keyboard: every character a delivery types gets
// a key of its own, so that no layout or modifier state is involved. A text with
// more distinct characters than keys is typed in batches, one keymap each.

#include <xkbcommon/xkbcommon.h>

#include <QByteArray>
#include <optional>
#include <unordered_map>
#include <vector>

class TypingKeymap {
public:
    // Tab, Return and space keep their keys in every batch; one key more stays
    // above them, as GTK ignores the highest keycode of a keymap.
    static constexpr int CharacterKeys = 240;

    // The longest run of text from index on whose keysyms fit one keymap, with
    // the keysyms of the separator keys. Returns the index past that run.
    std::size_t build(const std::vector<xkb_keysym_t> &text, std::size_t index);

    // The evdev key code (xkb keycode - 8) that types sym, if this keymap has one.
    std::optional<std::uint32_t> keyFor(xkb_keysym_t sym) const;
    // Text form for the compositor, ending in NUL as wl_keyboard keymaps do.
    const QByteArray &text() const { return m_text; }

private:
    std::unordered_map<xkb_keysym_t, std::uint32_t> m_keys;
    QByteArray m_text;
};
