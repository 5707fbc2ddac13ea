#include "squares/calendar_date.h"

#include <chrono>
#include <ctime>

namespace lexigrid {
namespace {

std::chrono::year_month_day Civil(const CalendarDate& date)
{
    using namespace std::chrono;
    return year{date.year} / month{static_cast<unsigned>(date.month)} / day{static_cast<unsigned>(date.day)};
}

// `count` decimal digits from `text` at `at`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::string Padded(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const CalendarDate date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
    if (date.year < 1 || date.month < 1 || date.day < 1 || !Civil(date).ok()) return std::nullopt;
    return date;
}

std::string FormatDate(const CalendarDate& date)
{
    return Padded(date.year, 4) + "-" + Padded(date.month, 2) + "-" + Padded(date.day, 2);
}

std::int64_t DayNumber(const CalendarDate& date)
{
    return std::chrono::sys_days{Civil(date)}.time_since_epoch().count();
}

CalendarDate DateOfDay(std::int64_t day)
{
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

CalendarDate LocalDate()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);  // the one caller at a time: a tool, or a window's thread
    if (!local) return DateOfDay(static_cast<std::int64_t>(now / 86400));
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

}  // namespace lexigrid
