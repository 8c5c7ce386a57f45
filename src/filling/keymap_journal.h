#pragma once

// The keys a delivery has rebound, written down before the keymap changes, so
// that a start after a crash can put them back.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct TJournalEntry {
    std::uint8_t keycode = 0;
    std::vector<std::uint32_t> original; // keysyms of the key before the delivery
    std::vector<std::uint32_t> bound;    // keysyms the delivery gave it
};

// Under $XDG_RUNTIME_DIR, else $XDG_CACHE_HOME, else ~/.cache; one file per
// display. display empty means $DISPLAY.
QString keymapJournalPath(const QByteArray &display = {});
// Another journal of the same display in the same folder: stem-<display>.
QString displayJournalPath(const QString &stem, const QByteArray &display = {});

bool writeKeymapJournal(const QString &path, const std::vector<TJournalEntry> &entries);
// Lines that cannot be read are skipped.
std::vector<TJournalEntry> readKeymapJournal(const QString &path);
