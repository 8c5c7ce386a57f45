/*
 * Writes an XKB keymap as text in which each character of a batch sits alone on a key, at one
 * level and without modifiers. A caller starts build() at index 0 and passes the returned index
 * back in until the text is used up. Every call replaces both the key table and the text, so
 * keyFor() answers for the latest batch.
 */
#include "wayland_keymap.h"

#include <algorithm>

namespace {

constexpr std::uint32_t FirstKeycode = 9; // xkb keycodes below 8 do not exist, 8 has no evdev code
const xkb_keysym_t SeparatorSyms[] = {XKB_KEY_Tab, XKB_KEY_Return, XKB_KEY_space};

QByteArray keysymName(xkb_keysym_t sym)
{
    char name[64];
    const int n = xkb_keysym_get_name(sym, name, sizeof name);
    return n > 0 ? QByteArray(name, n) : QByteArray("NoSymbol");
}

} // namespace

std::size_t TypingKeymap::build(const std::vector<xkb_keysym_t> &text, std::size_t index)
{
    m_keys.clear();
    std::uint32_t next = FirstKeycode;
    for (xkb_keysym_t sym : SeparatorSyms)
        m_keys.emplace(sym, next++);
    // Tab, Return and space take 9, 10 and 11, so characters run from 12 up to 251 and last is
    // 252.
    const std::uint32_t last = next + CharacterKeys;
    for (; index < text.size(); ++index) {
        const xkb_keysym_t sym = text[index];
        // Tested before the limit, so a full keymap still carries the run on through characters it
        // already holds.
        if (sym == XKB_KEY_NoSymbol || m_keys.count(sym))
            continue;
        if (next == last)
            break;
        m_keys.emplace(sym, next++);
    }
    const std::uint32_t spare = next; // above every key that types

    QByteArray codes, symbols;
    for (const auto &[sym, keycode] : m_keys) {
        codes += "<K" + QByteArray::number(keycode) + "> = " + QByteArray::number(keycode) + ";\n";
        symbols += "key <K" + QByteArray::number(keycode) + "> { [ " + keysymName(sym) + " ] };\n";
    }
    codes += "<K" + QByteArray::number(spare) + "> = " + QByteArray::number(spare) + ";\n";
    symbols += "key <K" + QByteArray::number(spare) + "> { [ VoidSymbol ] };\n";

    m_text = "xkb_keymap {\n"
             "xkb_keycodes \"typing\" {\nminimum = 8;\nmaximum = " + QByteArray::number(std::max<std::uint32_t>(spare, 255)) + ";\n"
             + codes + "};\n"
             "xkb_types \"typing\" {\nvirtual_modifiers NumLock;\n"
             "type \"ONE_LEVEL\" { modifiers = none; level_name[Level1] = \"Any\"; };\n};\n"
             "xkb_compatibility \"typing\" {\n};\n"
             "xkb_symbols \"typing\" {\n" + symbols + "};\n"
             "};\n";
    m_text.append('\0');
    return index;
}

std::optional<std::uint32_t> TypingKeymap::keyFor(xkb_keysym_t sym) const
{
    const auto it = m_keys.find(sym);
    if (it == m_keys.end())
        return std::nullopt;
    // The first character of a batch has keycode 12 and is sent as 4.
    return it->second - 8;
}
