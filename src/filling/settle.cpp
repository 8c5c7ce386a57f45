/*
 * Sleeps that a stop flag can cut short, and a process-wide time of the last keymap change from
 * which the wait before the next key is measured.
 */
#include "settle.h"

#include <algorithm>
#include <thread>

namespace {

std::atomic<TClock::rep> g_lastKeymapChange{0};

} // namespace

bool sleepUntil(TClock::time_point when, const std::atomic_bool *stop)
{
    // Slices short enough that a cancel is never felt as a delay.
    constexpr TMs slice(5);
    for (;;) {
        // Tested before the time, so a raised stop gives false even when the moment has passed.
        if (stopped(stop))
            return false;
        const auto now = TClock::now();
        if (now >= when)
            return true;
        // A 12 ms wait sleeps about 5, 5 and 2.
        std::this_thread::sleep_for(std::min<TClock::duration>(when - now, slice));
    }
}

void noteKeymapChange()
{
    g_lastKeymapChange = TClock::now().time_since_epoch().count();
}

TClock::time_point lastKeymapChange()
{
    return TClock::time_point(TClock::duration(g_lastKeymapChange.load()));
}

bool waitForSettledKeymap(const TSettleTimes &times, bool controlKey, const std::atomic_bool *stop)
{
    return sleepUntil(lastKeymapChange() + TMs(controlKey ? times.controlMs : times.bindMs), stop);
}
