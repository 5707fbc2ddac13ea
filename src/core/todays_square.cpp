#include "todays_square.h"

#include "shuffled_order.h"

namespace lexigrid {
namespace {

// Fixed for good: changing either changes every day's square.
constexpr std::uint64_t kShuffleKey = 0x4c657869677269ddu;
const CalendarDate kFirstDay{2026, 1, 1};

}  // namespace

std::uint64_t TodaysSquareIndex(const CalendarDate& date, int side, std::uint64_t squares)
{
    if (squares == 0) return 0;
    const std::int64_t days = DayNumber(date) - DayNumber(kFirstDay);
    const auto n = static_cast<std::int64_t>(squares);
    const auto position = static_cast<std::uint64_t>(((days % n) + n) % n);
    return ShuffledOrder(squares, kShuffleKey + static_cast<std::uint64_t>(side)).At(position);
}

Square TodaysSquare(const CalendarDate& date, const SquareEnumeration& squares)
{
    if (squares.Count() == 0) return {};
    return squares.At(TodaysSquareIndex(date, squares.Side(), squares.Count()));
}

}  // namespace lexigrid
