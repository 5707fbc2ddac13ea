#pragma once

#include <cstdint>

#include "squares/calendar_date.h"
#include "squares/daily_schedule.h"
#include "squares/square_enumeration.h"

namespace lexigrid {

// The shuffle of all the squares that a list allows, for a list without a
// schedule and for the days outside it: each calendar day takes the next
// place of a fixed shuffle, so that every square is as likely as any other
// and no day repeats another for as many days as there are squares. Days
// are counted from 2026-01-01; the shuffle's key depends on the side alone,
// so the same list gives the same square everywhere.
std::uint64_t TodaysSquareIndex(const CalendarDate& date, int side, std::uint64_t squares);

// Today's square, by number: the schedule's square for the day when
// `schedule` numbers the squares of this list (of fingerprint `list`) and
// has one for it; the shuffle's otherwise (before its first day, after its
// last, as the schedule says, or on a day whose square the list lost).
std::uint64_t TodaysSquareIndex(const CalendarDate& date, int side, std::uint64_t squares,
                                const DailySchedule* schedule, std::uint32_t list);

// The square itself; empty when the list allows none.
Square TodaysSquare(const CalendarDate& date, const SquareEnumeration& squares,
                    const DailySchedule* schedule = nullptr, std::uint32_t list = 0);

}  // namespace lexigrid
