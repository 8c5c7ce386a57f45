#pragma once

// Waits of the typing engine: all of them end early when the delivery is stopped.
// And the one rule for keys after a keymap change.

#include <atomic>
#include <chrono>

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// Sleeps until when in short slices; false as soon as stop is raised.
bool sleepUntil(Clock::time_point when, const std::atomic_bool *stop);
inline bool sleepFor(Milliseconds ms, const std::atomic_bool *stop) { return sleepUntil(Clock::now() + ms, stop); }
inline bool stopped(const std::atomic_bool *stop) { return stop && stop->load(); }

// Shared by every backend of the process: a new delivery must also wait out the
// keymap change (often the restore) of the one before it.
void noteKeymapChange();
Clock::time_point lastKeymapChange();

struct SettleTimes {
    int bindMs = 120;    // after a keymap change, before the next key
    int controlMs = 300; // before Tab or Return: GTK ignores them for a while after a change
};

// Programs take in a keymap change some time after it: waits until the last one
// is old enough for the next key. False when stopped on the way.
bool waitForSettledKeymap(const SettleTimes &times, bool controlKey, const std::atomic_bool *stop);
