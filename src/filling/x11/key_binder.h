#pragma once

// Binds characters the layout cannot type to spare keycodes, a batch at a time,
// writing each change to the journal first, and puts the keys back.

#include <QByteArray>
#include <QString>

#include <xcb/xcb.h>

#include <atomic>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "journal_guard.h"
#include "keymap_journal.h"
#include "settle.h"

class X11Layout;

class KeyBinder {
public:
    KeyBinder(xcb_connection_t *c, const QByteArray &display) : m_conn(c), m_display(display) {}

    // Keycodes with no symbols in the core map and no key in the layout.
    bool findSpareKeys(const X11Layout &layout);
    // Binds the characters missing from the layout that come next, from `from` in
    // text, as many as there are spare keys. Nothing changes when all of them are
    // bound already.
    bool bindBatch(const std::vector<char32_t> &text, std::size_t from, const X11Layout &layout);
    std::optional<xcb_keycode_t> keyFor(std::uint32_t keysym) const;
    // A bound key was typed: the target must read it before the key changes again.
    void noteTyped();
    // Puts every rebound key back; the journal goes once the server took it.
    void restore();

    // Answers whether the target has handled everything sent before; without it a
    // fixed delay stands in.
    std::function<bool()> targetCaughtUp;
    void setStopFlag(const std::atomic_bool *stop) { m_stop = stop; }
    int readDelayMs = 150;

    bool touched() const { return !m_journal.empty(); }
    int spareCount() const { return int(m_spare.size()); }
    int changeCount() const { return m_changes; }
    QString errorString() const { return m_error; }

    // After a crash: puts back what the journal holds, when it may be obeyed
    // (journal_guard.h). -1 when the display is unreachable.
    static int restoreLeftovers(const QByteArray &display);

private:
    void waitUntilTargetRead();
    bool fail(const QString &why);

    xcb_connection_t *m_conn;
    QByteArray m_display;
    const std::atomic_bool *m_stop = nullptr;
    int m_perKeycode = 0;
    std::vector<std::vector<std::uint32_t>> m_originalRows; // by spare index
    std::vector<xcb_keycode_t> m_spare;
    std::unordered_map<std::uint32_t, xcb_keycode_t> m_bound;
    std::vector<JournalEntry> m_journal;
    JournalLock m_journalLock; // from before the first change until the keys are back
    Clock::time_point m_lastTyped;
    int m_typedSinceChange = 0;
    int m_changes = 0;
    QString m_error;
};
