/*
 * Rewrites unused rows of the server's core keymap so that characters outside the layout get a
 * key, and undoes it later. findSpareKeys() has to run first, since bindBatch() takes both the
 * keycodes and their original rows from it. Each change then follows one order: let the target
 * finish reading, write the journal, change the keys. restore() works from the journal in memory,
 * while restoreLeftovers() reads the file an earlier process left and uses a connection of its
 * own.
 */
#include "key_binder.h"

#include "filling_types.h"
#include "x11_layout.h"
#include "x11_queries.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <xcb/xtest.h>

#include <algorithm>
#include <set>

namespace {

struct CoreMap {
    xcb_keycode_t minKeycode = 8;
    xcb_keycode_t maxKeycode = 255;
    int perKeycode = 0;
    std::vector<xcb_keysym_t> syms;

    // kc must lie between minKeycode and maxKeycode, since nothing checks it here. With a minimum
    // of 8 and 7 symbols per key, keycode 10 starts at index 14.
    std::vector<xcb_keysym_t> row(xcb_keycode_t kc) const
    {
        const auto begin = syms.begin() + (kc - minKeycode) * perKeycode;
        return {begin, begin + perKeycode};
    }
    bool empty(xcb_keycode_t kc) const
    {
        const auto r = row(kc);
        return std::all_of(r.begin(), r.end(), [](xcb_keysym_t s) { return s == 0; });
    }
};

bool readCoreMap(xcb_connection_t *c, CoreMap &map)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    map.minKeycode = setup->min_keycode;
    map.maxKeycode = setup->max_keycode;
    const XReply<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, map.minKeycode, map.maxKeycode - map.minKeycode + 1), nullptr));
    if (!reply)
        return false;
    map.perKeycode = reply->keysyms_per_keycode;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply.get());
    // Copied out because the symbols lie inside the reply, which is freed on return.
    map.syms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
    return map.perKeycode > 0;
}

// Rows shorter than the server's width are padded with NoSymbol.
void setRow(xcb_connection_t *c, xcb_keycode_t kc, int perKeycode, std::vector<xcb_keysym_t> row)
{
    row.resize(perKeycode, 0);
    xcb_change_keyboard_mapping(c, 1, kc, uint8_t(perKeycode), row.data());
}

// Drops order, repeats and NoSymbol, so the rows {a, a, 0, 0} and {a} compare as equal.
std::set<xcb_keysym_t> symbols(const std::vector<xcb_keysym_t> &row)
{
    std::set<xcb_keysym_t> out(row.begin(), row.end());
    out.erase(0);
    return out;
}

} // namespace

bool KeyBinder::fail(const QString &why)
{
    // The first reason stays; a later failure is often just a consequence of it.
    if (m_error.isEmpty())
        m_error = why;
    return false;
}

bool KeyBinder::findSpareKeys(const X11Layout &layout)
{
    m_spare.clear();
    m_originalRows.clear();
    CoreMap core;
    if (!readCoreMap(m_conn, core))
        return fail(QCoreApplication::translate("X11Backend", "The keymap could not be read."));
    m_perKeycode = core.perKeycode;
    // The counter is wider than a keycode on purpose: with a maximum of 255, an 8-bit one would
    // wrap to 0 and the loop would not end.
    for (unsigned kc = core.minKeycode; kc <= core.maxKeycode; ++kc) {
        if (core.empty(xcb_keycode_t(kc)) && !layout.hasKey(xcb_keycode_t(kc))) {
            // m_spare and m_originalRows grow together, as bindBatch() uses one index for both.
            m_spare.push_back(xcb_keycode_t(kc));
            m_originalRows.push_back(core.row(xcb_keycode_t(kc)));
        }
    }
    return true;
}

bool KeyBinder::bindBatch(const std::vector<char32_t> &text, std::size_t from, const X11Layout &layout)
{
    std::vector<xcb_keysym_t> wanted;
    // With three spare keys and the missing characters a b a c d ahead, the batch is a, b, c: the
    // repeat costs no key, and d waits for a later call.
    for (std::size_t i = from; i < text.size() && wanted.size() < m_spare.size(); ++i) {
        if (layout.strokes().find(text[i]))
            continue;
        const xkb_keysym_t sym = keysymFor(text[i]);
        if (sym != XKB_KEY_NoSymbol && std::find(wanted.begin(), wanted.end(), sym) == wanted.end())
            wanted.push_back(sym);
    }
    if (std::all_of(wanted.begin(), wanted.end(), [&](xcb_keysym_t s) { return m_bound.count(s); }))
        return true;
    if (m_spare.empty())
        return fail(QCoreApplication::translate("X11Backend", "The keyboard has no free key to type \"%1\".")
                        .arg(QString::fromUcs4(&text[from], 1)));
    if (stopped(m_stop))
        return fail(FillingTexts::cancelled());

    // The target may still be decoding the keys of the batch before.
    if (!m_bound.empty())
        waitUntilTargetRead();

    std::vector<JournalEntry> next;
    m_bound.clear();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // The symbol is given twice, for the plain and the shifted level, so a Shift held down
        // does not change what the key types.
        next.push_back({m_spare[i], m_originalRows[i], {wanted[i], wanted[i]}});
        m_bound[wanted[i]] = m_spare[i];
    }
    // Keys bound by an earlier batch and not rebound now go back at the end too.
    for (const JournalEntry &old : m_journal)
        if (std::none_of(next.begin(), next.end(), [&](const JournalEntry &e) { return e.keycode == old.keycode; }))
            next.push_back({old.keycode, old.original, old.original});
    // Written first, so a crash after the change still leaves a way back.
    const QString journalPath = keymapJournalPath(m_display);
    QString why;
    // Taken at the first change and kept through later batches; restore() lets go of it.
    if (!m_journalLock.held())
        m_journalLock = JournalLock::forWriting(journalPath, &why);
    if (!m_journalLock.held())
        return fail(QCoreApplication::translate("X11Backend", "Could not record the keys to be rebound in %1: %2.")
                        .arg(journalPath, why));
    if (!writeKeymapJournal(journalPath, next))
        return fail(QCoreApplication::translate("X11Backend", "Could not record the keys to be rebound in %1.")
                        .arg(journalPath));
    m_journal = next;
    // An entry whose bound row equals its original puts that key back right here. If the first
    // batch used five keys and this one needs two, the other three get their old rows now and stay
    // in the journal.
    for (const JournalEntry &e : m_journal)
        setRow(m_conn, e.keycode, m_perKeycode, e.bound);
    // The server has to have the new rows before a key event that relies on them is sent.
    roundTrip(m_conn);
    m_typedSinceChange = 0;
    ++m_changes;
    noteKeymapChange();
    return !xcb_connection_has_error(m_conn)
        || fail(QCoreApplication::translate("X11Backend", "The connection to the X server was lost."));
}

std::optional<xcb_keycode_t> KeyBinder::keyFor(std::uint32_t keysym) const
{
    const auto it = m_bound.find(keysym);
    return it == m_bound.end() ? std::nullopt : std::optional(it->second);
}

void KeyBinder::noteTyped()
{
    m_lastTyped = Clock::now();
    ++m_typedSinceChange;
}

// Rebinding a key while the program has not decoded it yet changes what it reads.
void KeyBinder::waitUntilTargetRead()
{
    // Nothing was typed on bound keys since the last change, so no pending key can be misread.
    if (m_typedSinceChange == 0)
        return;
    roundTrip(m_conn);
    // The wait counts from the last key typed, so time spent on the question is already part of
    // it. Without an answer, the default of 150 ms and 40 keys give 190 ms; from 450 keys on it
    // stays at 600 ms.
    const bool answered = targetCaughtUp && targetCaughtUp();
    // Without an answer, a time that grows with the keys it has to work through.
    const int ms = answered ? 30 : std::min(readDelayMs + m_typedSinceChange, 600);
    // Cut short by a stop: a key decoded after the restore types nothing.
    sleepUntil(m_lastTyped + Milliseconds(ms), m_stop);
    m_typedSinceChange = 0;
}

void KeyBinder::restore()
{
    if (m_journal.empty())
        return;
    waitUntilTargetRead();
    for (const JournalEntry &e : m_journal)
        setRow(m_conn, e.keycode, m_perKeycode, e.original);
    roundTrip(m_conn);
    noteKeymapChange();
    // On a lost connection the rows may not have gone back, so the file stays for
    // restoreLeftovers().
    if (!xcb_connection_has_error(m_conn))
        QFile::remove(keymapJournalPath(m_display));
    m_journalLock.release();
    m_journal.clear();
    m_bound.clear();
}

// Returns how many keys were put back, which is 0 when there is no journal to obey or no key still
// needs it.
int KeyBinder::restoreLeftovers(const QByteArray &display)
{
    const QString path = keymapJournalPath(display);
    const LeftoverJournal journal = LeftoverJournal::open(path, MaxKeymapJournalBytes);
    if (journal.state != LeftoverJournal::State::Obey)
        return 0;
    const std::optional<std::vector<JournalEntry>> entries = parseKeymapJournal(journal.content);
    // A journal that does not parse is set aside whole; none of its entries is applied.
    if (!entries) {
        setJournalAside(path, QStringLiteral("not what a delivery writes"));
        return 0;
    }
    const XConnection c = connectDisplay(display);
    // Leaves before the file is removed, so a later call can try again once the display answers.
    if (xcb_connection_has_error(c.get()))
        return -1;
    CoreMap map;
    if (!readCoreMap(c.get(), map))
        return 0;
    // One bit per keycode: keycode 38 is bit 6 of byte 4. If this query fails, keys are still
    // restored, just without the releases.
    const XReply<xcb_query_keymap_reply_t> down(xcb_query_keymap_reply(c.get(), xcb_query_keymap(c.get()), nullptr));
    const xcb_window_t root = rootWindow(c.get());
    std::set<xcb_keycode_t> seen;
    int restored = 0;
    for (const JournalEntry &e : *entries) {
        // The first entry for a keycode counts; repeats are passed over.
        if (!seen.insert(e.keycode).second)
            continue;
        // XTest keys of a dead client stay down (and repeat once the key is bound again).
        if (down && (down->keys[e.keycode / 8] >> (e.keycode % 8) & 1))
            xcb_test_fake_input(c.get(), XCB_KEY_RELEASE, e.keycode, XCB_CURRENT_TIME, root, 0, 0, 0);
        // Has to come before map.row(), which would read outside the map for such a keycode.
        if (e.keycode < map.minKeycode || e.keycode > map.maxKeycode)
            continue;
        // The server reports a bound key with its symbol repeated per group: compare
        // the symbols it holds. Someone else has changed the key since: leave it to them.
        if (symbols(map.row(e.keycode)) != symbols(e.bound) || symbols(e.bound) == symbols(e.original))
            continue;
        setRow(c.get(), e.keycode, map.perKeycode, e.original);
        // The map as it stands now, for the lines after this one.
        std::vector<xcb_keysym_t> row = e.original;
        // Brought to the exact width before copying: a longer row would spill into the next
        // keycode's symbols, a shorter one would leave old symbols behind.
        row.resize(map.perKeycode, 0);
        std::copy(row.begin(), row.end(), map.syms.begin() + (e.keycode - map.minKeycode) * map.perKeycode);
        ++restored;
    }
    roundTrip(c.get());
    if (restored > 0)
        noteKeymapChange();
    QFile::remove(path);
    return restored;
}
