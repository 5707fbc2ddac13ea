#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "squares/calendar_date.h"

namespace lexigrid {

// The time of one puzzle, from the first letter placed to the solve (or to
// I give up), from times in milliseconds on any clock that the caller
// keeps; nothing ticks, the ends are only written down. Time while the game
// is out of sight (another tab, the window minimized) does not count: the
// start moves on by as much when it is seen again.
struct PlayClock {
    std::optional<std::int64_t> firstLetterMs;
    std::optional<std::int64_t> endMs;
    std::int64_t awayMs = 0;               // out of sight while it ran
    std::optional<std::int64_t> hiddenMs;  // out of sight since then

    // Only the first letter starts it, and only the first end stops it.
    void LetterPlaced(std::int64_t nowMs)
    {
        Shown(nowMs);  // a letter is placed in sight
        if (!firstLetterMs) firstLetterMs = nowMs;
    }
    void Ended(std::int64_t nowMs)
    {
        if (firstLetterMs && !endMs) endMs = hiddenMs ? std::max(*hiddenMs, *firstLetterMs) : nowMs;
    }
    // Out of sight from `nowMs` (only while it runs), and back in sight;
    // true when what is kept of it changed.
    bool Hidden(std::int64_t nowMs)
    {
        if (hiddenMs || !firstLetterMs || endMs) return false;
        hiddenMs = nowMs;
        return true;
    }
    bool Shown(std::int64_t nowMs);
    // Whole seconds, once it has ended; nothing before, or when no letter
    // was placed.
    std::optional<std::int64_t> Seconds() const;
    bool operator==(const PlayClock&) const = default;
};

// How a puzzle ended, as a result to share.
struct PlayResult {
    int side = 4;
    std::optional<CalendarDate> day;  // when it was that day's square
    bool solved = false;              // else given up
    bool helped = false;              // a hint or a check was used
    std::optional<std::int64_t> seconds;
    // What opens the same puzzle: its link, else its ID; "" for nothing.
    std::string link;
    std::string id;
};

// "Lexigrid 2026-12-25 5x5 solved in 3:12, no help": the day (for today's
// square), the size, the outcome and the time, and never the answer; then,
// on a line of its own, the link that opens the same puzzle, or its ID.
std::string ShareText(const PlayResult& result);

// "3:12", "1:02:03".
std::string FormatDuration(std::int64_t seconds);

}  // namespace lexigrid
