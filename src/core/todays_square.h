#pragma once

#include <cstdint>

#include "calendar_date.h"
#include "square_enumeration.h"

namespace lexigrid {

// Today's square: each calendar day takes the next place of a fixed shuffle
// of all the squares that the list allows, so that every square is as
// likely as any other and no day repeats another for as many days as there
// are squares. Days are counted from 2026-01-01; the shuffle's key depends
// on the side alone, so the same list gives the same square everywhere.
std::uint64_t TodaysSquareIndex(const CalendarDate& date, int side, std::uint64_t squares);

// The square itself; empty when the list allows none.
Square TodaysSquare(const CalendarDate& date, const SquareEnumeration& squares);

}  // namespace lexigrid
