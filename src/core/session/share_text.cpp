/*
 * Works out how long a puzzle took and writes its result as text to share. Shown adds up the time
 * out of sight, and Seconds takes that sum off the span from first letter to end. ShareText prints
 * those seconds through FormatDuration.
 */
#include "session/share_text.h"

#include "session/game_texts.h"

namespace lexigrid {

std::optional<std::int64_t> PlayClock::Seconds() const
{
    if (!firstLetterMs || !endMs) return std::nullopt;
    // First letter at 1000, end at 200000 and 6000 away leave 193000 ms, so 193 seconds, shown as
    // 3:13.
    const std::int64_t ms = *endMs - *firstLetterMs - awayMs;
    return ms > 0 ? ms / 1000 : 0;  // a clock set back counts as no time
}

bool PlayClock::Shown(std::int64_t nowMs)
{
    const auto since = hiddenMs;
    if (!since) return false;
    hiddenMs.reset();
    // A clock set back while hidden adds nothing, yet the result is still true, as hiddenMs was
    // cleared.
    if (nowMs > *since) awayMs += nowMs - *since;
    return true;
}

std::string FormatDuration(std::int64_t seconds)
{
    if (seconds < 0) seconds = 0;
    const auto two = [](std::int64_t n) { return std::string(n < 10 ? "0" : "").append(std::to_string(n)); };
    // 3723 seconds give 1, 2 and 3: "1:02:03".
    const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    if (hours > 0) return std::to_string(hours) + ":" + two(minutes) + ":" + two(rest);
    return std::to_string(minutes) + ":" + two(rest);
}

std::string ShareText(const PlayResult& result)
{
    std::string text = kTitle;
    if (result.day) text.append(" ").append(FormatDate(*result.day));
    const std::string side = std::to_string(result.side);
    text += " " + side + "x" + side + " ";
    if (result.solved) {
        text += kShareSolved;
        if (result.seconds) text += std::string(" ") + kShareSolvedIn + " " + FormatDuration(*result.seconds);
        text += std::string(", ") + (result.helped ? kShareWithHelp : kShareNoHelp);
    } else {
        text += kShareGivenUp;
        if (result.seconds) text += std::string(" ") + kShareGivenUpAfter + " " + FormatDuration(*result.seconds);
    }
    if (!result.link.empty()) text.append("\n").append(result.link);
    else if (!result.id.empty()) text.append("\n").append(SharePuzzleId(result.id));
    return text;
}

}  // namespace lexigrid
