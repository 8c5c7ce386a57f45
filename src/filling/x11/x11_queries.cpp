/*
 * Opens X connections and wraps small X and XKB queries as blocking calls that send, wait for the
 * reply and free it through XReply. A failed request gives a null reply, which the callers here
 * turn into 0, false, -1 or an empty result. useXkb() has to come before readKeyboardState() and
 * so before activeLayoutName(), which calls it; xtestKeyboardDevice() makes that call itself.
 */
#include "x11_queries.h"

// xkb.h names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cstring>

QByteArray displayName(const QByteArray &display)
{
    return display.isEmpty() ? qgetenv("DISPLAY") : display;
}

XConnection connectDisplay(const QByteArray &display, int *screen)
{
    const QByteArray name = displayName(display);
    return XConnection(xcb_connect(name.isEmpty() ? nullptr : name.constData(), screen));
}

xcb_window_t rootWindow(xcb_connection_t *c, int screen)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Stops at the last screen when the number is too high, so it.data stays valid: with 2
    // screens, screen 5 gives the second root.
    for (int i = 0; i < screen && it.rem > 1; ++i)
        xcb_screen_next(&it);
    return it.data->root;
}

void roundTrip(xcb_connection_t *c)
{
    XReply<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    const XReply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : 0;
}

// Climbs parent by parent, at one round trip a level. For a client inside a window manager's frame
// the result is the frame. The root itself, a vanished window or a nesting beyond 64 levels gives
// 0.
xcb_window_t topLevelOf(xcb_connection_t *c, xcb_window_t root, xcb_window_t w)
{
    for (int depth = 0; depth < 64 && w && w != root; ++depth) {
        const XReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == root)
            return w;
        w = tree->parent;
    }
    return 0;
}

std::uint16_t buttonsHeld(xcb_connection_t *c, xcb_window_t root)
{
    const XReply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr));
    const uint16_t all = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    // Modifier bits share this mask: 0x104, button 1 with Control, becomes 0x100.
    return pointer ? pointer->mask & all : 0;
}

bool useXkb(xcb_connection_t *c)
{
    const XReply<xcb_xkb_use_extension_reply_t> r(xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, 1, 0), nullptr));
    return r && r->supported;
}

bool readKeyboardState(xcb_connection_t *c, KeyboardState &state)
{
    const XReply<xcb_xkb_get_state_reply_t> r(
        xcb_xkb_get_state_reply(c, xcb_xkb_get_state(c, XCB_XKB_ID_USE_CORE_KBD), nullptr));
    if (!r)
        return false;
    state = {r->baseMods, r->latchedMods, r->lockedMods, r->group};
    return true;
}

std::int32_t xtestKeyboardDevice(xcb_connection_t *c)
{
    useXkb(c);
    // Ids 0 and 1 stand for groups of devices in the input extension, so single devices start at
    // 2. An id that brings no reply is skipped.
    for (int id = 2; id < 64; ++id) {
        const XReply<xcb_xkb_get_device_info_reply_t> r(xcb_xkb_get_device_info_reply(
            c, xcb_xkb_get_device_info(c, xcb_xkb_device_spec_t(id), 0, 0, 0, 0, XCB_XKB_LED_CLASS_DFLT_XI_CLASS,
                                       XCB_XKB_ID_DFLT_XI_ID), nullptr));
        if (!r)
            continue;
        // xcb's accessor looks for the name two bytes too late; on the wire it
        // follows the 16-bit length at byte 32.
        const qsizetype size = 32 + qsizetype(r->length) * 4;
        // The stated name length is capped by what the reply holds: a length field of 7 makes 60
        // bytes, which leaves at most 26 from offset 34.
        const qsizetype length = std::min<qsizetype>(r->nameLen, std::max<qsizetype>(size - 34, 0));
        const QByteArray name(reinterpret_cast<const char *>(r.get()) + 34, length);
        if (name.contains("XTEST keyboard"))
            return id;
    }
    return -1;
}

std::pair<QString, QString> activeLayoutName(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_atom_t names = internAtom(c, "_XKB_RULES_NAMES");
    const XReply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, names, XCB_ATOM_STRING, 0, 1024), nullptr));
    if (!r || r->format != 8)
        return {};
    // rules, model, layouts, variants, options: each a comma list, NUL after each.
    const QList<QByteArray> fields =
        QByteArray(static_cast<const char *>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()))
            .split('\0');
    if (fields.size() < 4)
        return {};
    KeyboardState state;
    const int group = readKeyboardState(c, state) ? state.group : 0;
    // With layouts "us,de" and variants ",nodeadkeys", group 1 gives de and nodeadkeys, group 0
    // gives us and an empty variant. A group past the end of a list gives an empty string.
    const QList<QByteArray> layouts = fields.at(2).split(',');
    const QList<QByteArray> variants = fields.at(3).split(',');
    return {group < layouts.size() ? QString::fromLatin1(layouts.at(group)) : QString(),
            group < variants.size() ? QString::fromLatin1(variants.at(group)) : QString()};
}
