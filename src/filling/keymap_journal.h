#pragma once

// The keys a delivery has rebound, written down before the keymap changes, so
// that a start after a crash can put them back.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct JournalEntry {
    std::uint8_t keycode = 0;
    std::vector<std::uint32_t> original; // keysyms of the key before the delivery
    std::vector<std::uint32_t> bound;    // keysyms the delivery gave it
};

// Under $XDG_RUNTIME_DIR, else $XDG_CACHE_HOME, else ~/.cache; one file per
// display. display empty means $DISPLAY.
QString keymapJournalPath(const QByteArray &display = {});
// Another journal of the same display in the same folder: stem-<display>.
QString displayJournalPath(const QString &stem, const QByteArray &display = {});

// A delivery rebinds only keys without symbols, at most one line per keycode.
constexpr int MaxJournalEntries = 256 - 8;
constexpr int MaxJournalSyms = 255; // keysyms per keycode, a byte in the protocol
constexpr qint64 MaxKeymapJournalBytes = 256 * 1024;

bool writeKeymapJournal(const QString &path, const std::vector<JournalEntry> &entries);
// Nothing when the text is not what a delivery writes: a line that does not
// parse, a key that had symbols before, more lines than keycodes.
std::optional<std::vector<JournalEntry>> parseKeymapJournal(const QByteArray &text);
// The file as parseKeymapJournal() reads it; empty when absent or unreadable.
std::vector<JournalEntry> readKeymapJournal(const QString &path);
