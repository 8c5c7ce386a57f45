/*
 * Sleeps that a stop flag can cut short, and the process-wide time of the last keymap change that
 * key waits count from.
 */
#include "settle.h"

#include <algorithm>
#include <thread>

namespace {

std::atomic<Clock::rep> g_lastKeymapChange{0};

} // namespace

bool sleepUntil(Clock::time_point when, const std::atomic_bool *stop)
{
    // Slices short enough that a cancel is never felt as a delay.
    constexpr Milliseconds slice(5);
    for (;;) {
        if (stopped(stop))
            return false;
        const auto now = Clock::now();
        if (now >= when)
            return true;
        std::this_thread::sleep_for(std::min<Clock::duration>(when - now, slice));
    }
}

void noteKeymapChange()
{
    g_lastKeymapChange = Clock::now().time_since_epoch().count();
}

Clock::time_point lastKeymapChange()
{
    return Clock::time_point(Clock::duration(g_lastKeymapChange.load()));
}

// With the default times, 100 ms after a change a text key waits 20 ms more and a control key 200
// ms.
bool waitForSettledKeymap(const SettleTimes &times, bool controlKey, const std::atomic_bool *stop)
{
    return sleepUntil(lastKeymapChange() + Milliseconds(controlKey ? times.controlMs : times.bindMs), stop);
}
