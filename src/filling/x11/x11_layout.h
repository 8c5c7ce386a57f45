#pragma once

// The layout that programs decode our keys with, read from the X server, and the
// strokes that type each character in it.

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <QString>
#include <memory>

#include "layout_strokes.h"
#include "x11_queries.h"

struct TXkbContextUnref {
    void operator()(xkb_context *c) const { xkb_context_unref(c); }
};
struct TXkbKeymapUnref {
    void operator()(xkb_keymap *k) const { xkb_keymap_unref(k); }
};
using TXkbContext = std::unique_ptr<xkb_context, TXkbContextUnref>;
using TXkbKeymap = std::unique_ptr<xkb_keymap, TXkbKeymapUnref>;

class TX11Layout {
public:
    // coreDevice: the core keyboard's XKB id.
    bool load(xcb_connection_t *c, std::int32_t coreDevice);
    // True while the group and locks it was read with still hold.
    bool stillCurrent(xcb_connection_t *c) const;

    bool loaded() const { return bool(m_keymap); }
    const TLayoutStrokes &strokes() const { return m_strokes; }
    // A keycode the layout gives no symbols may serve as a spare key.
    bool hasKey(xcb_keycode_t kc) const;
    // Caps Lock was on when the layout was read (it is turned off while typing).
    bool capsLocked() const { return m_state.lockedMods & XCB_MOD_MASK_LOCK; }
    QString errorString() const { return m_error; }

private:
    TXkbContext m_context{xkb_context_new(XKB_CONTEXT_NO_FLAGS)};
    TXkbKeymap m_keymap;
    TLayoutStrokes m_strokes;
    TKeyboardState m_state;
    QString m_error;
};
