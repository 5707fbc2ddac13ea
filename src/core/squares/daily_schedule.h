#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "squares/calendar_date.h"

namespace lexigrid {

// The days' squares as the game reads them, from the file beside the list
// (Schedule.txt) that the build makes from data/schedule.txt: for each
// side, the number of each day's square among the list's squares
// (SquareEnumeration), from the first day on. The numbers are of one list,
// named by its fingerprint (ListFingerprint); a day whose square that list
// no longer holds (a day already shown before an edit took a word) has
// none. What comes after the last day is written in the file: the shuffle
// of all the list's squares (TodaysSquareIndex).
//
// The text: the line kScheduleHeader, then "list HEX8", "first YYYY-MM-DD",
// "after shuffle", and one line a side, "SIDE SQUARES DAYS DATA": DATA the
// DAYS numbers, each of as many bits as SQUARES takes (SQUARES itself for a
// day without a square), packed from the high bit down into base64url
// characters (A-Z a-z 0-9 - _), the last one padded with zero bits.
inline constexpr const char* kScheduleHeader = "Lexigrid schedule 1";

struct ScheduledSide {
    int side = 0;
    std::uint64_t squares = 0;         // the list's squares of that side
    std::vector<std::uint64_t> days;   // from the first day; `squares` for none
    bool operator==(const ScheduledSide&) const = default;
};

struct DailySchedule {
    std::uint32_t list = 0;
    CalendarDate first;
    std::vector<ScheduledSide> sides;
    bool operator==(const DailySchedule&) const = default;

    // Nothing unless the bytes are a whole schedule, as Text() writes them.
    static std::optional<DailySchedule> Parse(std::string_view bytes);
    std::string Text() const;

    // The number of the square of `date` for `side`, when the schedule has
    // that day and a square for it; nothing before the first day, after the
    // last, on a day without a square, or for a side it lacks.
    std::optional<std::uint64_t> SquareOn(const CalendarDate& date, int side) const;
    // The last day of `side`'s days; nothing for a side it lacks or without days.
    std::optional<CalendarDate> LastDay(int side) const;
};

// The schedule of a file beside the list, if it is one.
std::optional<DailySchedule> LoadSchedule(const std::string& fileName);

}  // namespace lexigrid
