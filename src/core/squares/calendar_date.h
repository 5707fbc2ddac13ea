#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexigrid {

// A day of the proleptic Gregorian calendar, as the player's clock names it.
struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's last day
    bool operator==(const CalendarDate&) const = default;
};

// "2026-12-25"; nothing unless it is a real date of years 1 to 9999, written
// with four, two and two digits.
std::optional<CalendarDate> ParseDate(std::string_view text);
std::string FormatDate(const CalendarDate& date);

// Days since 1970-01-01 (negative before it), and back: the same on every
// platform, with no time zone involved.
std::int64_t DayNumber(const CalendarDate& date);
CalendarDate DateOfDay(std::int64_t day);

// The date of the player's clock, in the local time zone.
CalendarDate LocalDate();

}  // namespace lexigrid
