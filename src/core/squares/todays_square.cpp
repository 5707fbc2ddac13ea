#include "squares/todays_square.h"

#include "squares/shuffled_order.h"

namespace lexigrid {
namespace {

// Fixed for good: changing either changes every day's square.
constexpr std::uint64_t kShuffleKey = 0x4c657869677269ddu;
const CalendarDate kFirstDay{2026, 1, 1};

}  // namespace

std::uint64_t TodaysSquareIndex(const CalendarDate& date, int side, std::uint64_t squares)
{
    if (squares == 0) return 0;
    // The days since the first day, wrapped into [0, squares): days before it
    // count back from the end of the order.
    const std::int64_t days = DayNumber(date) - DayNumber(kFirstDay);
    const std::uint64_t back = static_cast<std::uint64_t>(days < 0 ? -days : days) % squares;
    const std::uint64_t position = days >= 0 || back == 0 ? back : squares - back;
    return ShuffledOrder(squares, kShuffleKey + static_cast<std::uint64_t>(side)).At(position);
}

std::uint64_t TodaysSquareIndex(const CalendarDate& date, int side, std::uint64_t squares,
                                const DailySchedule* schedule, std::uint32_t list)
{
    if (schedule && schedule->list == list) {
        const auto scheduled = schedule->SquareOn(date, side);
        if (scheduled && *scheduled < squares) return *scheduled;
    }
    return TodaysSquareIndex(date, side, squares);
}

Square TodaysSquare(const CalendarDate& date, const SquareEnumeration& squares, const DailySchedule* schedule,
                    std::uint32_t list)
{
    if (squares.Count() == 0) return {};
    return squares.At(TodaysSquareIndex(date, squares.Side(), squares.Count(), schedule, list));
}

}  // namespace lexigrid
