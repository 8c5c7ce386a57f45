/*
 * Types text into another program's window by sending fake key events through the XTEST extension.
 * prepare() works out which key and modifiers give each character and binds characters the layout
 * lacks to unused keycodes; typeText() and pressKey() then send the strokes, and finish() releases
 * held keys, puts the keymap back and turns Caps Lock on again if prepare() turned it off. All
 * clients of the X server share its keymap, so a change is first written to a journal on disk,
 * from which restoreLeftoverKeymap() can undo it after a crash. The typing calls fail before
 * prepare(), and the focus is checked only after a successful waitForFocus().
 */
#include "x11_backend.h"

#include "layout_strokes.h"

#include <QFile>
#include <QFileInfo>

#include <xcb/xcb.h>
// xkb.h names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xcb/xtest.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
using TMs = std::chrono::milliseconds;

// Shared by all backends of the process: a new delivery must also wait out the
// keymap change (often the restore) of the one before it.
std::atomic<TClock::rep> g_lastKeymapChange{0};

// Rebuilds the time point from the raw tick count in the atomic. The initial 0 is the clock's
// epoch, so before the first change the settle times normally lie in the past and cost nothing.
TClock::time_point lastKeymapChange()
{
    return TClock::time_point(TClock::duration(g_lastKeymapChange.load()));
}

// Called after sync(), so that settle times count from when the server has handled the change, not
// from when it was queued.
void noteKeymapChange()
{
    g_lastKeymapChange = TClock::now().time_since_epoch().count();
}

void sleepUntil(TClock::time_point when)
{
    if (when > TClock::now())
        std::this_thread::sleep_until(when);
}

// The result can still be empty when DISPLAY is unset; callers then pass a null name to
// xcb_connect().
QByteArray displayName(const QByteArray &display)
{
    return display.isEmpty() ? qgetenv("DISPLAY") : display;
}

// Works in code points, not UTF-16 units: U+1F600 takes two QChars but gives one entry, so the
// reserved size is an upper bound.
std::vector<char32_t> codePoints(const QString &text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (char32_t cp : text.toUcs4())
        out.push_back(cp);
    return out;
}


// The core keymap as one flat table: perKeycode symbols for minKeycode, then as many for the next
// keycode, and so on.
struct TCoreMap {
    xcb_keycode_t minKeycode = 8;
    xcb_keycode_t maxKeycode = 255;
    int perKeycode = 0;
    std::vector<xcb_keysym_t> syms;

    std::vector<xcb_keysym_t> row(xcb_keycode_t kc) const
    {
        // With minKeycode 8 and 7 symbols per keycode, keycode 10 starts at (10 - 8) * 7 = 14 and
        // ends before 21. The keycode must lie within minKeycode..maxKeycode; nothing here checks
        // it.
        const auto begin = syms.begin() + (kc - minKeycode) * perKeycode;
        return {begin, begin + perKeycode};
    }
    bool empty(xcb_keycode_t kc) const
    {
        const auto r = row(kc);
        return std::all_of(r.begin(), r.end(), [](xcb_keysym_t s) { return s == 0; });
    }
};

bool readCoreMap(xcb_connection_t *c, TCoreMap &map)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    map.minKeycode = setup->min_keycode;
    map.maxKeycode = setup->max_keycode;
    // Both ends are included: 8..255 asks for 248 keycodes, which fits the request's 8-bit count.
    auto *reply = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, map.minKeycode, map.maxKeycode - map.minKeycode + 1), nullptr);
    if (!reply)
        return false;
    map.perKeycode = reply->keysyms_per_keycode;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
    map.syms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply));
    free(reply);
    return map.perKeycode > 0;
}

// Rows shorter than the server's width are padded with NoSymbol.
void setRow(xcb_connection_t *c, xcb_keycode_t kc, int perKeycode, std::vector<xcb_keysym_t> row)
{
    row.resize(perKeycode, 0);
    xcb_change_keyboard_mapping(c, 1, kc, uint8_t(perKeycode), row.data());
}

// The focus itself is of no interest. The server handles a connection's requests in order, so once
// this reply is here, everything sent before it has been handled.
void sync(xcb_connection_t *c)
{
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// The XTEST slave keyboard, found by its name among the XKB devices.
int32_t xtestKeyboardDevice(xcb_connection_t *c)
{
    // The server expects this request before other XKB requests on a connection; the answer is not
    // needed.
    free(xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, 1, 0), nullptr));
    // XInput 2 reserves ids 0 and 1 for "all devices" and "all master devices", so real ones start
    // at 2. An id without a keyboard gives an error, seen here as a null reply.
    for (int id = 2; id < 64; ++id) {
        auto *r = xcb_xkb_get_device_info_reply(
            c, xcb_xkb_get_device_info(c, xcb_xkb_device_spec_t(id), 0, 0, 0, 0, XCB_XKB_LED_CLASS_DFLT_XI_CLASS,
                                       XCB_XKB_ID_DFLT_XI_ID), nullptr);
        if (!r)
            continue;
        // xcb's accessor looks for the name two bytes too late; on the wire it
        // follows the 16-bit length at byte 32.
        const qsizetype size = 32 + qsizetype(r->length) * 4;
        // Keeps the name inside the reply. With r->length 4 the reply is 48 bytes, which leaves at
        // most 14 for the name; with length 0 the difference is -2 and the inner max makes it 0.
        const qsizetype length = std::min<qsizetype>(r->nameLen, std::max<qsizetype>(size - 34, 0));
        const QByteArray name(reinterpret_cast<const char *>(r) + 34, length);
        free(r);
        if (name.contains("XTEST keyboard"))
            return id;
    }
    return -1;
}

} // namespace

// Uses a connection of its own, so no backend is needed. Gives -1 both when the display cannot be
// opened and when no such keyboard is found.
int xtestKeyboardId(const QByteArray &display)
{
    const QByteArray name = displayName(display);
    xcb_connection_t *c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    const int id = xcb_connection_has_error(c) ? -1 : xtestKeyboardDevice(c);
    // xcb_connect() returns an object even when it fails, so it is released on both paths.
    xcb_disconnect(c);
    return id;
}

// Either variable is enough. DISPLAY would tell nothing, because XWayland sets it inside a Wayland
// session too.
bool isWaylandSession()
{
    return !qgetenv("WAYLAND_DISPLAY").isEmpty()
           || qgetenv("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
}

// Undoes the key bindings of a run that ended without finish(). Returns how many keys were put
// back, 0 when there is no journal, or -1 when the display cannot be opened; in that last case the
// journal stays for another try.
int restoreLeftoverKeymap(const QByteArray &display)
{
    const QString path = keymapJournalPath(display);
    if (!QFileInfo::exists(path))
        return 0;
    const QByteArray name = displayName(display);
    xcb_connection_t *c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return -1;
    }
    int restored = 0;
    TCoreMap map;
    if (readCoreMap(c, map)) {
        for (const TJournalEntry &e : readKeymapJournal(path)) {
            // row() would read outside the table for a keycode the present server does not have.
            if (e.keycode < map.minKeycode || e.keycode > map.maxKeycode)
                continue;
            // The server reports a bound key with its symbol repeated per group: compare
            // the symbols it holds. Someone else has changed the key since: leave it to them.
            const auto symbols = [](const std::vector<xcb_keysym_t> &row) {
                // A set drops order and repeats, and NoSymbol is taken out: a key bound as
                // {eacute, eacute} and reported as {eacute, eacute, eacute, eacute, 0, 0} gives
                // {eacute} both times.
                std::set<xcb_keysym_t> out(row.begin(), row.end());
                out.erase(0);
                return out;
            };
            // The second test skips entries that bindBatch() recorded with bound equal to
            // original: those keys were already given back, so there is nothing to restore.
            if (symbols(map.row(e.keycode)) != symbols(e.bound) || symbols(e.bound) == symbols(e.original))
                continue;
            setRow(c, e.keycode, map.perKeycode, e.original);
            ++restored;
        }
        // The journal may go only after the server has handled the restored rows; otherwise a
        // crash in between would lose the way back.
        sync(c);
        if (restored > 0)
            noteKeymapChange();
        QFile::remove(path);
    }
    xcb_disconnect(c);
    return restored;
}

// Everything that belongs to one connection: the layout, the keys bound at present, the text still
// to come and the target window. The public methods check the order of calls and leave the X work
// to this.
struct TX11Backend::TImpl {
    TOptions options;
    QByteArray display;
    xcb_connection_t *conn = nullptr;
    xcb_window_t root = 0;
    QString error;

    xkb_context *context = nullptr;
    int32_t deviceId = -1;
    xkb_keymap *layoutKeys = nullptr; // keymap the strokes were worked out from
    bool xtestDifferent = false;

    TLayoutStrokes strokes;
    // Set only when prepare() itself pressed Caps Lock, so finish() does not switch on a lock the
    // user had off.
    bool capsTurnedOff = false;

    // The keymap as findSpareKeys() read it, before this backend binds anything; the original rows
    // in the journal come from here.
    TCoreMap core;
    // Keycodes free to bind. Each batch fills them from the front, so their number is also the
    // largest batch.
    std::vector<xcb_keycode_t> spare;
    // Symbol to keycode for the current batch only; a symbol from an earlier batch that was
    // replaced has to be bound again.
    std::unordered_map<xkb_keysym_t, xcb_keycode_t> bound;
    // One entry for each key changed since the last restore, including keys that only an earlier
    // batch used.
    std::vector<TJournalEntry> journal;
    bool keymapTouched = false;
    int changes = 0;

    // The whole text given to prepare(), with cursor at the next character expected. It lets a
    // batch look ahead beyond the text of a single typeText() call.
    std::vector<char32_t> plan;
    size_t cursor = 0;

    // Keys sent down and not yet up, so finish() knows what to release.
    std::set<xcb_keycode_t> down;
    TClock::time_point lastBoundKey;
    // How many bound keys were typed since the last rebinding. Zero means the target has nothing
    // left to read that a new change could alter.
    int boundKeysSinceChange = 0;
    xcb_window_t pingWindow = 0; // target's client, when it answers _NET_WM_PING
    xcb_atom_t atomProtocols = 0;
    xcb_atom_t atomPing = 0;
    uint32_t pingSerial = 0;
    bool prepared = false;
    bool finished = false;

    bool ok() const { return conn && !xcb_connection_has_error(conn); }

    // Keeps the first message, since later failures often follow from it. The constant false lets
    // callers write "return fail(...)".
    bool fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }

    // Only queues the request; it leaves with the next flush or sync. For motion events, detail 0
    // makes x and y absolute positions on the root window.
    void fake(uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0)
    {
        xcb_test_fake_input(conn, type, detail, XCB_CURRENT_TIME, root, x, y, 0);
    }

    void keyDown(xcb_keycode_t kc)
    {
        fake(XCB_KEY_PRESS, kc);
        down.insert(kc);
    }

    void keyUp(xcb_keycode_t kc)
    {
        fake(XCB_KEY_RELEASE, kc);
        down.erase(kc);
    }

    // tap() waits this long after the press and again after the release, so Slow adds 16 ms per
    // stroke and Slower 50 ms.
    TMs pressPause() const
    {
        switch (options.speed) {
        case TTypingSpeed::Fastest: return TMs(0);
        case TTypingSpeed::Slow: return TMs(8);
        case TTypingSpeed::Slower: return TMs(25);
        }
        return TMs(0);
    }

    void pause(TMs ms)
    {
        if (ms.count() > 0) {
            // Without the flush the event would still sit in the local buffer during the sleep,
            // and press and release would leave together.
            xcb_flush(conn);
            std::this_thread::sleep_for(ms);
        }
    }

    bool tap(const TStroke &stroke)
    {
        // Checked before the first modifier goes down, so a lost focus leaves no key held.
        if (!focusStillInTarget())
            return false;
        // Modifiers go down from the lowest bit and come up from the highest, around the key. For
        // mods 0x81: down 0x01, down 0x80, the key, up 0x80, up 0x01. The loops end when the shift
        // pushes the bit out of the 8-bit variable and leaves 0.
        for (uint8_t bit = 1; bit; bit <<= 1)
            if (stroke.mods & bit)
                keyDown(strokes.modifierKey(bit));
        keyDown(stroke.keycode);
        pause(pressPause());
        keyUp(stroke.keycode);
        for (uint8_t bit = 0x80; bit; bit >>= 1)
            if (stroke.mods & bit)
                keyUp(strokes.modifierKey(bit));
        pause(pressPause());
        // Xvfb handles queued fake keys only when a later request comes in; a
        // round trip per key keeps them from being decoded after a keymap change.
        if (options.roundTripPerKey || options.speed != TTypingSpeed::Fastest)
            sync(conn);
        else
            xcb_flush(conn);
        return ok() || fail(QStringLiteral("The connection to the X server was lost."));
    }

    bool readState(xcb_xkb_get_state_reply_t &state)
    {
        auto *reply = xcb_xkb_get_state_reply(conn, xcb_xkb_get_state(conn, XCB_XKB_ID_USE_CORE_KBD), nullptr);
        if (!reply)
            return false;
        state = *reply;
        free(reply);
        return true;
    }

    // Works out which key and modifiers type each character, from the keymap and
    // state that programs decoding our keys will use.
    bool loadLayout()
    {
        // Our keys come from the XTEST device, and the server decodes them with its
        // keymap (it hands that one to the programs): look keys up there.
        xtestDifferent = false;
        // The core keyboard's keymap comes first and is kept when there is no XTEST keyboard or
        // its keymap cannot be loaded.
        xkb_keymap *keymap = xkb_x11_keymap_new_from_device(context, conn, deviceId, XKB_KEYMAP_COMPILE_NO_FLAGS);
        const int32_t xtest = xtestKeyboardDevice(conn);
        if (keymap && xtest >= 0 && xtest != deviceId) {
            if (xkb_keymap *own = xkb_x11_keymap_new_from_device(context, conn, xtest, XKB_KEYMAP_COMPILE_NO_FLAGS)) {
                // The keymaps are compared by their text form. If either string cannot be made,
                // they count as equal and the core keymap stays.
                char *a = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
                char *b = xkb_keymap_get_as_string(own, XKB_KEYMAP_FORMAT_TEXT_V1);
                xtestDifferent = a && b && strcmp(a, b) != 0;
                free(a);
                free(b);
                if (xtestDifferent)
                    std::swap(keymap, own);
                // After the swap, own holds whichever keymap lost, so this one unref is right in
                // both cases.
                xkb_keymap_unref(own);
            }
        }
        if (!keymap)
            return fail(QStringLiteral("The keyboard layout could not be read."));
        xcb_xkb_get_state_reply_t st{};
        if (!readState(st)) {
            xkb_keymap_unref(keymap);
            return fail(QStringLiteral("The keyboard state could not be read."));
        }
        // Indexed by modifier bit: 0 is Shift, 1 Lock, 2 Control and 3 to 7 are Mod1 to Mod5.
        std::vector<std::vector<uint8_t>> modifierMap(8);
        if (auto *modmap = xcb_get_modifier_mapping_reply(conn, xcb_get_modifier_mapping(conn), nullptr)) {
            const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(modmap);
            const int per = modmap->keycodes_per_modifier;
            // The reply is eight rows of equal width, padded with zero keycodes. With 4 keycodes
            // per modifier, Control's keys are at 8 to 11.
            for (int bit = 0; bit < 8; ++bit)
                for (int i = 0; i < per; ++i)
                    if (codes[bit * per + i])
                        modifierMap[bit].push_back(codes[bit * per + i]);
            free(modmap);
        }
        // Caps Lock is turned off while typing.
        strokes.build(keymap, st.group, st.lockedMods & ~XCB_MOD_MASK_LOCK, modifierMap);
        if (layoutKeys)
            xkb_keymap_unref(layoutKeys);
        // Kept because findSpareKeys() asks it which keycodes have no layout; the keymap of an
        // earlier prepare() has just been released.
        layoutKeys = keymap;
        return true;
    }

    // Runs after loadLayout(), because a key is spare only when both views agree: no symbol in the
    // core map and no layout in the XKB keymap.
    bool findSpareKeys()
    {
        spare.clear();
        if (!readCoreMap(conn, core))
            return fail(QStringLiteral("The keymap could not be read."));
        // The counter is wider than a keycode on purpose: with maxKeycode 255 an 8-bit one would
        // wrap to 0 and the loop would never end.
        for (unsigned kc = core.minKeycode; kc <= core.maxKeycode; ++kc)
            if (core.empty(xcb_keycode_t(kc)) && (!layoutKeys || xkb_keymap_num_layouts_for_key(layoutKeys, kc) == 0))
                spare.push_back(xcb_keycode_t(kc));
        return true;
    }

    // Binds the characters missing from the layout that come next, starting at
    // `from` in `text`, as many as there are spare keys.
    bool bindBatch(const std::vector<char32_t> &text, size_t from)
    {
        // Distinct symbols in the order they are needed. With two spare keys and the missing
        // characters é, é, ñ, ü still to come, this gets é and ñ; ü waits for the next batch.
        std::vector<xkb_keysym_t> wanted;
        for (size_t i = from; i < text.size() && wanted.size() < spare.size(); ++i) {
            if (strokes.find(text[i]))
                continue;
            const xkb_keysym_t sym = keysymFor(text[i]);
            if (sym == XKB_KEY_NoSymbol)
                continue;
            if (std::find(wanted.begin(), wanted.end(), sym) == wanted.end())
                wanted.push_back(sym);
        }
        if (wanted.empty())
            return true;
        if (spare.empty())
            return fail(QStringLiteral("The keyboard has no free key to type \"%1\".")
                            .arg(QString::fromUcs4(&text[from], 1)));

        // The target may still be decoding the keys of the batch before.
        if (!bound.empty())
            waitUntilTargetRead();

        // Built apart from the member journal, which still describes the server's keymap until the
        // new list is on disk.
        std::vector<TJournalEntry> next;
        bound.clear();
        for (size_t i = 0; i < wanted.size(); ++i) {
            TJournalEntry e;
            e.keycode = spare[i];
            e.original = core.row(spare[i]);
            // The symbol fills both the plain and the Shift place. With the second one empty, the
            // core protocol would treat a letter as a lower and upper case pair.
            e.bound = {wanted[i], wanted[i]};
            next.push_back(e);
            bound[wanted[i]] = spare[i];
        }
        // Keys bound by an earlier batch and not rebound now go back at the end too.
        for (const TJournalEntry &old : journal)
            if (std::none_of(next.begin(), next.end(), [&](const TJournalEntry &e) { return e.keycode == old.keycode; }))
                next.push_back({old.keycode, old.original, old.original});
        // Written first, so a crash after the change still leaves a way back.
        if (!writeKeymapJournal(keymapJournalPath(display), next))
            return fail(QStringLiteral("Could not record the keys to be rebound in %1.").arg(keymapJournalPath(display)));
        // The list covers old and new keys, so one loop does both jobs: if the last batch used
        // three keys and this one needs one, the other two get their original rows back here.
        journal = next;
        for (const TJournalEntry &e : journal)
            setRow(conn, e.keycode, core.perKeycode, e.bound);
        sync(conn);
        keymapTouched = true;
        boundKeysSinceChange = 0;
        ++changes;
        noteKeymapChange();
        return ok() || fail(QStringLiteral("The connection to the X server was lost."));
    }

    // Tries the layout's own key first, then skips what has no keysym, and only then uses a bound
    // key, rebinding when the current batch lacks the symbol.
    bool typeCodePoint(char32_t cp, const std::vector<char32_t> &text, size_t index)
    {
        if (const TStroke *stroke = strokes.find(cp)) {
            const xkb_keysym_t sym = keysymFor(cp);
            const bool control = sym == XKB_KEY_Tab || sym == XKB_KEY_Return;
            // Layout keys wait too, because a change makes programs reload the whole keymap. Time
            // already gone counts: 50 ms after a change, a setting of 80 sleeps for 30 more.
            sleepUntil(lastKeymapChange() + TMs(control ? options.controlSettleMs : options.bindSettleMs));
            return tap(*stroke);
        }
        const xkb_keysym_t sym = keysymFor(cp);
        if (sym == XKB_KEY_NoSymbol)
            return true; // not a character (a lone surrogate): nothing to type
        if (!bound.count(sym)) {
            // Follow the plan when it matches, else bind from what is being typed now.
            const bool onPlan = cursor < plan.size() && plan[cursor] == cp;
            // Both calls start at the character being typed, so it is the first to get a key.
            // Following the plan also binds characters of later texts, which saves keymap changes.
            if (!(onPlan ? bindBatch(plan, cursor) : bindBatch(text, index)))
                return false;
        }
        sleepUntil(lastKeymapChange() + TMs(options.bindSettleMs));
        const bool typed = tap({bound.at(sym), 0});
        // Taken after the stroke, as waitUntilTargetRead() measures its delay from here. A failed
        // tap() is counted as well, which can only make that wait longer.
        lastBoundKey = TClock::now();
        ++boundKeysSinceChange;
        return typed;
    }

    // The 0 for only_if_exists makes the server create an unknown atom. A failed request gives 0,
    // the value of XCB_ATOM_NONE.
    xcb_atom_t atom(const char *name)
    {
        auto *r = xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }

    // Looks for _NET_WM_PING in the window's WM_PROTOCOLS list, reading up to 64 atoms. The length
    // comes in bytes, hence the division by 4; a window without the property gives length 0 and so
    // false.
    bool answersPing(xcb_window_t w)
    {
        auto *r = xcb_get_property_reply(conn, xcb_get_property(conn, 0, w, atomProtocols, XCB_ATOM_ATOM, 0, 64), nullptr);
        bool found = false;
        if (r) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
            const int n = xcb_get_property_value_length(r) / 4;
            found = std::find(atoms, atoms + n, atomPing) != atoms + n;
            free(r);
        }
        return found;
    }

    // Set by waitForFocus(); 0 means no target, and then focusStillInTarget() lets every key
    // through.
    xcb_window_t targetTopLevel = 0;
    xcb_window_t verifiedFocus = 0; // last focus window found inside the target

    // Climbs to the direct child of the root, which is the window manager's frame when it has
    // reparented the client. Gives 0 when the window is gone, for the root itself, or after 64
    // steps. Each step costs a round trip.
    xcb_window_t topLevelOf(xcb_window_t w)
    {
        for (int depth = 0; depth < 64 && w; ++depth) {
            auto *tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, w), nullptr);
            if (!tree)
                return 0;
            const xcb_window_t parent = tree->parent;
            free(tree);
            if (parent == root)
                return w;
            w = parent;
        }
        return 0;
    }

    bool focusInTarget()
    {
        auto *reply = xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr);
        const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
        free(reply);
        // The usual case while typing: the focus has not moved since the last check, so the climb
        // through the window tree is skipped.
        if (focus == verifiedFocus && focus)
            return true;
        // PointerRoot sends keys to the window under the pointer, which is the target.
        const bool inside = focus == XCB_INPUT_FOCUS_POINTER_ROOT
                            || (focus != XCB_WINDOW_NONE && focus != root && topLevelOf(focus) == targetTopLevel);
        // A focus found outside clears the memory, so the next call checks again from the start.
        verifiedFocus = inside ? focus : 0;
        return inside;
    }

    // Checked before every key (one round trip while the focus stays put): when
    // another window takes the focus, stop rather than type there.
    bool focusStillInTarget()
    {
        return !targetTopLevel || focusInTarget()
               || fail(QStringLiteral("Typing stopped: the keyboard focus left the window."));
    }

    // Finds the client window at or above the target that answers pings.
    void findPingWindow(xcb_window_t w)
    {
        atomProtocols = atom("WM_PROTOCOLS");
        atomPing = atom("_NET_WM_PING");
        pingWindow = 0;
        // Starts at the innermost window and climbs, because WM_PROTOCOLS sits on the client's
        // main window, somewhere between the widget under the pointer and the frame. If none
        // answers, pingWindow stays 0 and waitUntilTargetRead() relies on time alone.
        for (int depth = 0; depth < 64 && w && w != root; ++depth) {
            if (answersPing(w)) {
                pingWindow = w;
                return;
            }
            auto *tree = xcb_query_tree_reply(conn, xcb_query_tree(conn, w), nullptr);
            if (!tree)
                return;
            w = tree->parent;
            free(tree);
        }
    }

    // The program handles its events in order: once it answered a ping sent after
    // our keys, it has decoded them with the keymap they were typed with.
    bool pingTarget(int timeoutMs)
    {
        if (!pingWindow)
            return false;
        // A program answers a ping by sending the message on to the root window, and this mask
        // makes the server pass it to this connection.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &mask);
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = pingWindow;
        ev.type = atomProtocols;
        ev.data.data32[0] = atomPing;
        // This field normally holds a timestamp, which the program sends back unchanged. A rising
        // serial in its place tells this answer from a late one to an earlier ping.
        ev.data.data32[1] = ++pingSerial;
        ev.data.data32[2] = pingWindow;
        xcb_send_event(conn, 0, pingWindow, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
        xcb_flush(conn);
        const auto deadline = TClock::now() + TMs(timeoutMs);
        while (TClock::now() < deadline && ok()) {
            // Empties the queue on each round and drops whatever is not the awaited answer.
            while (xcb_generic_event_t *e = xcb_poll_for_event(conn)) {
                const bool answer = (e->response_type & 0x7f) == XCB_CLIENT_MESSAGE
                                    && reinterpret_cast<xcb_client_message_event_t *>(e)->data.data32[0] == atomPing
                                    && reinterpret_cast<xcb_client_message_event_t *>(e)->data.data32[1] == pingSerial;
                free(e);
                if (answer)
                    return true;
            }
            std::this_thread::sleep_for(TMs(2));
        }
        return false;
    }

    // Rebinding a key while the program has not decoded it yet changes what it reads.
    void waitUntilTargetRead()
    {
        // Only bound keys matter here: keys of the layout itself keep their meaning through a
        // rebinding.
        if (boundKeysSinceChange == 0)
            return;
        sync(conn);
        const bool answered = pingTarget(1000);
        // Without an answer, a time that grows with the keys it has to work through.
        const int ms = answered ? 30 : std::min(options.readDelayMs + boundKeysSinceChange, 600);
        // Counted from the last bound key, so time spent on the ping is taken off. Without an
        // answer, a readDelayMs of 100 and 40 bound keys give 140 ms. The delay matters mostly
        // when there is no ping window, since a ping that runs its full 1000 ms has outlasted the
        // 600 ms cap.
        sleepUntil(lastBoundKey + TMs(ms));
        boundKeysSinceChange = 0;
    }

    // Waits for the target to read the last bound keys, then writes back the original row of each
    // journal entry. Does nothing when no batch was bound.
    void restoreKeymap()
    {
        if (!keymapTouched)
            return;
        waitUntilTargetRead();
        for (const TJournalEntry &e : journal)
            setRow(conn, e.keycode, core.perKeycode, e.original);
        sync(conn);
        noteKeymapChange();
        // On a lost connection the rows may not have arrived, so the journal stays on disk for
        // restoreLeftoverKeymap().
        if (ok())
            QFile::remove(keymapJournalPath(display));
        journal.clear();
        bound.clear();
        keymapTouched = false;
    }
};

TX11Backend::TX11Backend() : TX11Backend(TOptions{}) {}

// Does not throw on failure: it records the error and returns early, which leaves context null and
// deviceId at -1, so isConnected() is false and the other methods refuse to work.
TX11Backend::TX11Backend(const TOptions &options) : d(std::make_unique<TImpl>())
{
    d->options = options;
    d->display = displayName(options.display);
    int screenIndex = 0;
    d->conn = xcb_connect(d->display.isEmpty() ? nullptr : d->display.constData(), &screenIndex);
    if (xcb_connection_has_error(d->conn)) {
        d->fail(QStringLiteral("Could not open the X display \"%1\".").arg(QString::fromLocal8Bit(d->display)));
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d->conn));
    // Walks to the screen named in the display string, such as 1 for ":0.1"; its root window is
    // used for all coordinates.
    for (int i = 0; i < screenIndex && it.rem; ++i)
        xcb_screen_next(&it);
    d->root = it.data->root;

    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(d->conn, &xcb_test_id);
    if (!xtest || !xtest->present) {
        d->fail(QStringLiteral("The X server has no XTEST extension."));
        return;
    }
    if (!xkb_x11_setup_xkb_extension(d->conn, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        d->fail(QStringLiteral("The X server has no usable XKEYBOARD extension."));
        return;
    }
    d->deviceId = xkb_x11_get_core_keyboard_device_id(d->conn);
    d->context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
}

TX11Backend::~TX11Backend()
{
    // Must come first: restoring the keymap and Caps Lock still needs the connection.
    finish();
    if (d->layoutKeys)
        xkb_keymap_unref(d->layoutKeys);
    if (d->context)
        xkb_context_unref(d->context);
    if (d->conn)
        xcb_disconnect(d->conn);
}

// A live connection is not enough. The device id and context are set at the very end of the
// constructor, so they also show that XTEST and XKB were found.
bool TX11Backend::isConnected() const
{
    return d->ok() && d->context && d->deviceId >= 0;
}

QString TX11Backend::errorString() const
{
    return d->error;
}

// The number found by the last prepare(), 0 before it. Binding keys does not lower it.
int TX11Backend::spareKeycodeCount() const
{
    return int(d->spare.size());
}

// Counts batches, not keys, and leaves out the final restore.
int TX11Backend::keymapChangeCount() const
{
    return d->changes;
}

// Takes a point in root coordinates and goes down one child at a time until no child contains it.
TTarget TX11Backend::findTarget(QPoint p)
{
    TTarget target;
    if (!isConnected()) {
        // A Wayland session without XWayland: every window is a native one.
        if (isWaylandSession())
            target.kind = TTargetKind::NativeWayland;
        return target;
    }
    xcb_window_t window = d->root;
    for (int depth = 0; depth < 64; ++depth) {
        auto *reply = xcb_translate_coordinates_reply(
            d->conn, xcb_translate_coordinates(d->conn, d->root, window, int16_t(p.x()), int16_t(p.y())), nullptr);
        if (!reply)
            break;
        const xcb_window_t child = reply->child;
        free(reply);
        if (child == XCB_WINDOW_NONE)
            break;
        // The root's direct child is remembered apart from the innermost window, because the focus
        // check compares top levels.
        if (window == d->root)
            target.topLevel = child;
        window = child;
    }
    if (window == d->root) {
        // Under Wayland the pointer over bare root means a native window we cannot see.
        target.kind = isWaylandSession() ? TTargetKind::NativeWayland : TTargetKind::None;
        return target;
    }
    target.kind = TTargetKind::Window;
    target.window = window;
    return target;
}

bool TX11Backend::waitUntilInputIdle()
{
    if (!isConnected())
        return d->fail(QStringLiteral("No X display."));
    const auto deadline = TClock::now() + TMs(d->options.idleTimeoutMs);
    for (;;) {
        xcb_xkb_get_state_reply_t st{};
        auto *pointer = xcb_query_pointer_reply(d->conn, xcb_query_pointer(d->conn, d->root), nullptr);
        const uint16_t buttons = pointer ? pointer->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3
                                                            | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5)
                                         : 0;
        free(pointer);
        if (!d->readState(st))
            return d->fail(QStringLiteral("The keyboard state could not be read."));
        // Held and latched modifiers would combine with the fake keys. Locked ones are left out:
        // with Num Lock on, the wait would never end.
        if (buttons == 0 && st.baseMods == 0 && st.latchedMods == 0)
            return true;
        // Tested after the state, so input that is already idle passes even with a time-out of 0.
        // Running out of time returns false without recording an error.
        if (TClock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(TMs(10));
    }
}

void TX11Backend::click(QPoint p)
{
    if (!isConnected())
        return;
    // A small move first: a window only takes a press once it has seen the pointer.
    d->fake(XCB_MOTION_NOTIFY, 0, int16_t(p.x() + 1), int16_t(p.y()));
    // Back to the exact point. The one-pixel detour makes a real motion even if the pointer
    // already stood there.
    d->fake(XCB_MOTION_NOTIFY, 0, int16_t(p.x()), int16_t(p.y()));
    sync(d->conn);
    d->fake(XCB_BUTTON_PRESS, 1, int16_t(p.x()), int16_t(p.y()));
    d->fake(XCB_BUTTON_RELEASE, 1, int16_t(p.x()), int16_t(p.y()));
    sync(d->conn);
}

bool TX11Backend::waitForFocus(const TTarget &target)
{
    if (!isConnected() || target.kind != TTargetKind::Window)
        return false;
    // Set before the loop because focusInTarget() compares against it. The remembered focus is
    // cleared with it, or a window of an earlier target could pass as inside this one.
    d->targetTopLevel = target.topLevel;
    d->verifiedFocus = 0;
    const auto deadline = TClock::now() + TMs(d->options.focusTimeoutMs);
    for (;;) {
        if (d->focusInTarget()) {
            // Looked up once here, while the target is known to be there, and used for every later
            // ping.
            d->findPingWindow(target.window);
            return true;
        }
        if (TClock::now() >= deadline || !d->ok()) {
            d->targetTopLevel = 0;
            return false;
        }
        std::this_thread::sleep_for(TMs(10));
    }
}

bool TX11Backend::prepare(const QString &allText)
{
    if (!isConnected())
        return d->fail(d->error.isEmpty() ? QStringLiteral("No X display.") : d->error);
    // Cleared before anything is changed, so finish() also cleans up after a prepare() that fails
    // half way.
    d->finished = false;
    // The order matters: the spare key search reads the keymap that loadLayout() stores, and
    // bindBatch() below needs the results of both.
    if (!d->loadLayout() || !d->findSpareKeys())
        return false;
    d->plan = codePoints(allText);
    d->cursor = 0;

    xcb_xkb_get_state_reply_t st{};
    if (d->readState(st) && (st.lockedMods & XCB_MOD_MASK_LOCK) && d->strokes.capsLockKey()) {
        // Caps Lock would change the case of what arrives: off while typing, back on after.
        d->fake(XCB_KEY_PRESS, d->strokes.capsLockKey());
        d->fake(XCB_KEY_RELEASE, d->strokes.capsLockKey());
        sync(d->conn);
        // The presses went straight to fake(), not through tap(), so they need no focus and are
        // not in the down set.
        d->capsTurnedOff = true;
    }
    // The first batch is bound before typing starts, so part of its settle time may already have
    // passed at the first key.
    if (!d->bindBatch(d->plan, 0))
        return false;
    d->prepared = true;
    return true;
}

bool TX11Backend::typeText(const QString &text)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    const std::vector<char32_t> cps = codePoints(text);
    for (size_t i = 0; i < cps.size(); ++i) {
        // Tested between characters, so a stop never falls between a key's press and its release.
        if (stopRequested())
            return d->fail(FillingTexts::cancelled());
        if (!d->typeCodePoint(cps[i], cps, i))
            return false;
        // Moves only on a match. With the plan "ab" and the typed text "xab", x leaves the cursor
        // at 0, and a and b then take it to 2.
        if (d->cursor < d->plan.size() && d->plan[d->cursor] == cps[i])
            ++d->cursor;
    }
    return true;
}

// Sends a separator with the layout's own key only. It fails when the layout has none, as it never
// binds a spare key for one.
bool TX11Backend::pressKey(TKey key)
{
    if (!d->prepared)
        return d->fail(QStringLiteral("Typing before prepare()."));
    const char32_t cp = key == TKey::Tab ? U'\t' : key == TKey::Return ? U'\r' : U' ';
    const TStroke *stroke = d->strokes.find(cp);
    if (!stroke)
        return d->fail(QStringLiteral("The keyboard layout has no key for the separator."));
    const xkb_keysym_t sym = keysymFor(cp);
    const bool control = sym == XKB_KEY_Tab || sym == XKB_KEY_Return;
    sleepUntil(lastKeymapChange() + TMs(control ? d->options.controlSettleMs : d->options.bindSettleMs));
    return d->tap(*stroke);
}

// Does its work once per prepare(), so an explicit call followed by the destructor is harmless.
// With the connection lost it leaves the journal on disk.
void TX11Backend::finish()
{
    if (!d->conn || d->finished)
        return;
    d->finished = true;
    d->prepared = false;
    if (!d->ok())
        return;
    // Loops over a copy because keyUp() erases from the set.
    for (xcb_keycode_t kc : std::set<xcb_keycode_t>(d->down))
        d->keyUp(kc);
    // The releases are handled before the keymap changes, so each key comes up with the meaning it
    // went down with.
    sync(d->conn);
    d->restoreKeymap();
    // Left until after the typed keys, whose case it would otherwise change.
    if (d->capsTurnedOff) {
        d->fake(XCB_KEY_PRESS, d->strokes.capsLockKey());
        d->fake(XCB_KEY_RELEASE, d->strokes.capsLockKey());
        d->capsTurnedOff = false;
    }
    // Makes sure the last events have reached the server before the destructor closes the
    // connection.
    sync(d->conn);
}
