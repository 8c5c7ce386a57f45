#pragma once

// The layout that programs decode our keys with, read from the X server, and the
// strokes that type each character in it.

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <QString>
#include <memory>

#include "layout_strokes.h"
#include "x11_queries.h"

struct XkbContextUnref {
    void operator()(xkb_context *c) const { xkb_context_unref(c); }
};
struct XkbKeymapUnref {
    void operator()(xkb_keymap *k) const { xkb_keymap_unref(k); }
};
using XkbContext = std::unique_ptr<xkb_context, XkbContextUnref>;
using XkbKeymap = std::unique_ptr<xkb_keymap, XkbKeymapUnref>;

class X11Layout {
public:
    // coreDevice: the core keyboard's XKB id.
    bool load(xcb_connection_t *c, std::int32_t coreDevice);
    // True while the group and locks it was read with still hold.
    bool stillCurrent(xcb_connection_t *c) const;

    bool loaded() const { return bool(m_keymap); }
    const LayoutStrokes &strokes() const { return m_strokes; }
    // A keycode the layout gives no symbols may serve as a spare key.
    bool hasKey(xcb_keycode_t kc) const;
    // Caps Lock was on when the layout was read (it is turned off while typing).
    bool capsLocked() const { return m_state.lockedMods & XCB_MOD_MASK_LOCK; }
    QString errorString() const { return m_error; }

private:
    XkbContext m_context{xkb_context_new(XKB_CONTEXT_NO_FLAGS)};
    XkbKeymap m_keymap;
    LayoutStrokes m_strokes;
    KeyboardState m_state;
    QString m_error;
};
