#include "layout_strokes.h"

#include <algorithm>
#include <bit>

namespace {

bool isKeypadSym(xkb_keysym_t sym)
{
    return sym >= XKB_KEY_KP_Space && sym <= XKB_KEY_KP_Equal;
}

bool isText(char32_t cp)
{
    return cp >= 0x20 && cp != 0x7f;
}

} // namespace

xkb_keysym_t keysymFor(char32_t cp)
{
    switch (cp) {
    case U'\t': return XKB_KEY_Tab;
    case U'\n':
    case U'\r': return XKB_KEY_Return;
    default: return xkb_utf32_to_keysym(cp);
    }
}

void LayoutStrokes::build(xkb_keymap *keymap, xkb_layout_index_t group, std::uint8_t lockedMods,
                          const std::vector<std::vector<std::uint8_t>> &modifierMap)
{
    m_bySym.clear();
    m_byCodePoint.clear();
    m_modifierKeys.clear();
    m_capsKey = 0;

    xkb_state *state = xkb_state_new(keymap);
    const auto symAt = [&](std::uint8_t kc, std::uint8_t mods) {
        xkb_state_update_mask(state, mods, 0, lockedMods, 0, 0, group);
        return xkb_state_key_get_one_sym(state, kc);
    };

    for (std::size_t bitIndex = 0; bitIndex < modifierMap.size() && bitIndex < 8; ++bitIndex) {
        const auto bit = std::uint8_t(1u << bitIndex);
        for (std::uint8_t kc : modifierMap[bitIndex]) {
            const xkb_keysym_t sym = symAt(kc, 0);
            const bool shift = bitIndex == 0 && (sym == XKB_KEY_Shift_L || sym == XKB_KEY_Shift_R);
            const bool level = sym == XKB_KEY_ISO_Level3_Shift || sym == XKB_KEY_ISO_Level5_Shift;
            if ((shift || level) && !m_modifierKeys.count(bit))
                m_modifierKeys[bit] = kc;
        }
    }
    std::uint8_t usable = 0;
    for (const auto &[bit, kc] : m_modifierKeys)
        usable |= bit;
    std::vector<std::uint8_t> masks;
    for (unsigned m = 0; m < 256; ++m)
        if ((m & ~usable) == 0)
            masks.push_back(std::uint8_t(m));
    std::stable_sort(masks.begin(), masks.end(),
                     [](std::uint8_t a, std::uint8_t b) { return std::popcount(a) < std::popcount(b); });

    for (unsigned kc = xkb_keymap_min_keycode(keymap); kc <= xkb_keymap_max_keycode(keymap) && kc <= 255; ++kc) {
        if (xkb_keymap_num_layouts_for_key(keymap, kc) == 0)
            continue;
        const xkb_keysym_t base = symAt(std::uint8_t(kc), 0);
        if (base == XKB_KEY_Caps_Lock && !m_capsKey)
            m_capsKey = std::uint8_t(kc);
        if (isKeypadSym(base))
            continue; // Num Lock would decide what they type
        for (std::uint8_t mods : masks) {
            const xkb_keysym_t sym = symAt(std::uint8_t(kc), mods);
            if (sym == XKB_KEY_NoSymbol || isKeypadSym(sym))
                continue;
            const Stroke stroke{std::uint8_t(kc), mods};
            const auto better = [&](const Stroke &old) { return std::popcount(mods) < std::popcount(old.mods); };
            if (auto s = m_bySym.find(sym); s == m_bySym.end() || better(s->second))
                m_bySym[sym] = stroke;
            if (const char32_t cp = xkb_keysym_to_utf32(sym); isText(cp))
                if (auto p = m_byCodePoint.find(cp); p == m_byCodePoint.end() || better(p->second))
                    m_byCodePoint[cp] = stroke;
        }
    }
    xkb_state_unref(state);
}

const Stroke *LayoutStrokes::find(char32_t cp) const
{
    if (isText(cp))
        if (auto p = m_byCodePoint.find(cp); p != m_byCodePoint.end())
            return &p->second;
    auto s = m_bySym.find(keysymFor(cp));
    return s == m_bySym.end() ? nullptr : &s->second;
}
