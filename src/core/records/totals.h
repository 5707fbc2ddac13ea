#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "squares/calendar_date.h"
#include "words/difficulty.h"

namespace lexigrid {

// One size's record. A run is of consecutive days on each of which that
// day's square was solved.
struct SizeTotals {
    int played = 0;
    int solved = 0;
    int solvedWithoutHelp = 0;
    int givenUp = 0;
    int currentRun = 0;  // as of lastDaySolved; see CurrentRun
    int bestRun = 0;
    std::optional<CalendarDate> lastDaySolved;  // the last day whose square was solved on it
    std::array<int, kDifficulties> playedBy{};  // by difficulty, where it was known
    std::array<int, kDifficulties> solvedBy{};
    bool operator==(const SizeTotals&) const = default;
};

// The player's record for 4 and 5 a side; a fresh one is all zero.
struct PlayTotals {
    SizeTotals four, five;
    SizeTotals& Of(int side) { return side == 4 ? four : five; }
    const SizeTotals& Of(int side) const { return side == 4 ? four : five; }
    bool operator==(const PlayTotals&) const = default;
};

// A puzzle shown, once per puzzle: New Puzzle or Today's square.
void CountPlayed(PlayTotals& stats, int side, std::optional<Difficulty> difficulty);
// A puzzle solved, the first time only; `today` is the day when the square
// solved is that day's own square and it is solved on that day.
void CountSolved(PlayTotals& stats, int side, std::optional<Difficulty> difficulty, bool helped,
                 std::optional<CalendarDate> today);
// I give up on a puzzle not solved.
void CountGivenUp(PlayTotals& stats, int side);

// The run as it stands on `today`: over once a day has passed unsolved.
int CurrentRun(const SizeTotals& size, const CalendarDate& today);

// The table a front end shows: each row a label and the values for 4 and
// 5 a side, as texts (the runs as they stand on `today`; by difficulty,
// "3 of 4").
struct TotalsRow {
    std::string label;
    std::string four;
    std::string five;
};
std::vector<TotalsRow> TotalsTable(const PlayTotals& stats, const CalendarDate& today);

// Key and value lines ("4 played 12"), every field of both sizes.
std::string TotalsToText(const PlayTotals& stats);
// Nothing unless every field is there once, a number in range, with no
// other line, and the numbers agree with one another.
std::optional<PlayTotals> ParseTotals(std::string_view text);
// One line of TotalsToText read into `stats`; false, with nothing
// changed, for a line of no field or a value out of range.
bool ReadTotalsLine(PlayTotals& stats, std::string_view line);
// The numbers agree with one another (no more solved than played, ...).
bool TotalsAgree(const PlayTotals& stats);
// What the game keeps: a damaged text is a fresh record.
inline PlayTotals ReadTotals(std::string_view text) { return ParseTotals(text).value_or(PlayTotals{}); }

}  // namespace lexigrid
