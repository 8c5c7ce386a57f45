/*
 * Loads the keymap the server uses for XTEST keys and builds from it the strokes for each
 * character. load() fetches the core keyboard's keymap, replaces it with the XTEST device's if the
 * two differ, reads the group and locks, and feeds all of it to the stroke table. stillCurrent()
 * later compares the live state with the stored one, so a caller can tell when the strokes no
 * longer fit.
 */
#include "x11_layout.h"

#include <QCoreApplication>
#include <xkbcommon/xkbcommon-x11.h>

#include <cstring>
#include <vector>

namespace {

XkbKeymap deviceKeymap(xkb_context *context, xcb_connection_t *c, std::int32_t device)
{
    return XkbKeymap(xkb_x11_keymap_new_from_device(context, c, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

// A keymap that cannot be written out as text counts as the same, so load() then stays with the
// core keyboard's.
bool sameKeymap(xkb_keymap *a, xkb_keymap *b)
{
    const std::unique_ptr<char, FreeDeleter> ta(xkb_keymap_get_as_string(a, XKB_KEYMAP_FORMAT_TEXT_V1));
    const std::unique_ptr<char, FreeDeleter> tb(xkb_keymap_get_as_string(b, XKB_KEYMAP_FORMAT_TEXT_V1));
    return !ta || !tb || std::strcmp(ta.get(), tb.get()) == 0;
}

// Per modifier bit, the keycodes the server maps to it.
std::vector<std::vector<uint8_t>> modifierMap(xcb_connection_t *c)
{
    std::vector<std::vector<uint8_t>> map(8);
    const XReply<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (!reply)
        return map;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int per = reply->keycodes_per_modifier;
    // The reply is one flat array with the same number of slots per modifier: with 4 slots,
    // Control (bit 2) has entries 8 to 11. A zero is an unused slot.
    for (int bit = 0; bit < 8; ++bit)
        for (int i = 0; i < per; ++i)
            if (codes[bit * per + i])
                map[bit].push_back(codes[bit * per + i]);
    return map;
}

} // namespace

bool X11Layout::load(xcb_connection_t *c, std::int32_t coreDevice)
{
    // Our keys come from the XTEST device, and the server decodes them with its
    // keymap (it hands that one to the programs): look keys up there.
    XkbKeymap keymap = deviceKeymap(m_context.get(), c, coreDevice);
    const std::int32_t xtest = xtestKeyboardDevice(c);
    if (keymap && xtest >= 0 && xtest != coreDevice)
        if (XkbKeymap own = deviceKeymap(m_context.get(), c, xtest); own && !sameKeymap(keymap.get(), own.get()))
            keymap = std::move(own);
    if (!keymap) {
        m_error = QCoreApplication::translate("X11Backend", "The keyboard layout could not be read.");
        return false;
    }
    if (!readKeyboardState(c, m_state)) {
        m_error = QCoreApplication::translate("X11Backend", "The keyboard state could not be read.");
        return false;
    }
    // Caps Lock is turned off while typing.
    m_strokes.build(keymap.get(), m_state.group, m_state.lockedMods & ~XCB_MOD_MASK_LOCK, modifierMap(c));
    // Moved in last, so loaded() stays false when a first load() fails at a step above.
    m_keymap = std::move(keymap);
    return true;
}

bool X11Layout::stillCurrent(xcb_connection_t *c) const
{
    KeyboardState now;
    // A state that cannot be read counts as changed.
    return m_keymap && readKeyboardState(c, now) && now.group == m_state.group && now.lockedMods == m_state.lockedMods;
}

bool X11Layout::hasKey(xcb_keycode_t kc) const
{
    return m_keymap && xkb_keymap_num_layouts_for_key(m_keymap.get(), kc) != 0;
}
