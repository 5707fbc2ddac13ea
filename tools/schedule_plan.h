#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "squares/calendar_date.h"
#include "words/candidate_words.h"
#include "squares/daily_schedule.h"
#include "squares/square_search.h"

namespace lexigrid {

// The days' squares as the editors keep them (data/schedule.txt): text, `#`
// lines are comments, then
//   shown YYYY-MM-DD      the last day already shown: it and every day before
//                         it stay as they are, whatever the list holds
//   after shuffle         what comes after the last day (TodaysSquareIndex)
//   YYYY-MM-DD SIDE ROW...  one line a day and side, in order of day and side,
//                         each side's days one after another from the first
// The rules for every day after `shown`: its square is one of the list's,
// with no word twice; no two days within kNearDays of each other share
// kNearWords words or more; no square comes on two days.
inline constexpr int kNearDays = 30;
inline constexpr int kNearWords = 3;
// A new schedule's first day, the release's, and its length: six years.
inline constexpr CalendarDate kScheduleFirstDay{2026, 12, 22};
inline constexpr std::size_t kScheduleDays = 2192;

struct SchedulePlan {
    CalendarDate first = kScheduleFirstDay;
    CalendarDate shown = kScheduleFirstDay;  // before `first`: nothing shown yet
    bool anyShown = false;
    std::map<int, std::vector<Square>> days;  // each side's squares from `first`

    static SchedulePlan Parse(const std::string& text, std::vector<std::string>& faults);
    std::string Text() const;
};

// The squares a list allows for one side, in the order of SquareEnumeration.
struct ListSquares {
    int side = 0;
    std::vector<Square> squares;
    std::map<Square, std::uint64_t> number;  // a square's place in `squares`
    std::vector<std::string> words;          // the list's words of `side`, sorted
    static ListSquares Of(const CandidateWords& words, int side);
    bool Holds(const Square& square) const { return number.count(square) != 0; }
};

// The rules' faults, one a line ("2027-03-04 5x5: shares 3 words with
// 2027-02-20"), for the days after `shown` against the list's squares.
std::vector<std::string> CheckPlan(const SchedulePlan& plan, const std::map<int, ListSquares>& lists);

// What an update did and what the schedule is now, per side.
struct PlanFigures {
    std::size_t days = 0;
    std::size_t keptShown = 0;   // days up to `shown`, kept as they were
    std::size_t kept = 0;        // later days kept
    std::size_t replaced = 0;    // later days whose square lost a word, or broke a rule
    std::size_t added = 0;       // days added at the end
    std::size_t unused = 0;      // the list's squares with no word twice on no day: what replacements draw on
    std::size_t nearRepeats = 0;       // days after `shown` sharing kNearWords words with one of kNearDays before
    std::size_t sharingTwo = 0;        // days after `shown` sharing two words with one of kNearDays before
    std::size_t laterDays = 0;         // days after `shown`
};

// Makes the schedule, or updates it after an edit of the list: the days
// before `from` stay as they are (shown is moved up to the day before it);
// a later day keeps its square while the list holds it and it keeps the
// rules with the days before it; every other day, and every day up to
// `days` days from the first, takes the first square in a fixed order of
// the list's squares (by a hash of their words, so that an edit of the
// list moves none) that keeps the rules with the days around it. A new
// schedule (`plan` empty) starts on kScheduleFirstDay with the days before
// `from` as the shuffle gave them (the days already shown). Nothing when
// the list's squares do not suffice; `figures` says per side what was done.
std::optional<SchedulePlan> UpdatePlan(const std::optional<SchedulePlan>& plan, const std::map<int, ListSquares>& lists,
                                       const CalendarDate& from, std::optional<std::size_t> days,
                                       std::map<int, PlanFigures>& figures);

// The game's form of a plan that keeps the rules: each day's square by its
// number among the list's squares (`list` the list's fingerprint).
DailySchedule CompilePlan(const SchedulePlan& plan, const std::map<int, ListSquares>& lists, std::uint32_t list);

// The figures of a plan as it stands, per side.
std::map<int, PlanFigures> PlanFiguresOf(const SchedulePlan& plan, const std::map<int, ListSquares>& lists);

}  // namespace lexigrid
