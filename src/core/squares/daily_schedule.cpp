#include "squares/daily_schedule.h"

#include <charconv>
#include <new>

#include "words/in_out_error.h"
#include "words/record_lines.h"
#include "words/text_input.h"

namespace lexigrid {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kMaxDays = 1000000;  // some 2,700 years

// The bits a number up to `largest` takes, at least 1.
int BitsFor(std::uint64_t largest)
{
    int bits = 1;
    while (bits < 64 && (largest >> bits) != 0) ++bits;
    return bits;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10)
{
    Number n{};
    if (text.empty() || text.size() > 20) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n, base);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const auto space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    return words;
}

}  // namespace

std::optional<DailySchedule> DailySchedule::Parse(std::string_view bytes)
{
    const auto lines = RecordLines(bytes);
    if (!lines || lines->size() < 4 || (*lines)[0] != kScheduleHeader) return std::nullopt;
    DailySchedule schedule;
    const auto after = [&](std::size_t at, std::string_view prefix) -> std::optional<std::string_view> {
        const std::string_view line = (*lines)[at];
        if (line.substr(0, prefix.size()) != prefix) return std::nullopt;
        return line.substr(prefix.size());
    };
    const auto list = after(1, "list ");
    const auto first = after(2, "first ");
    if (!list || list->size() != 8 || !first || (*lines)[3] != "after shuffle") return std::nullopt;
    const auto fingerprint = ParseNumber<std::uint32_t>(*list, 16);
    const auto day = ParseDate(*first);
    if (!fingerprint || !day) return std::nullopt;
    schedule.list = *fingerprint;
    schedule.first = *day;
    for (std::size_t at = 4; at < lines->size(); ++at) {
        const auto words = Words((*lines)[at]);
        if (words.size() != 4) return std::nullopt;
        ScheduledSide side;
        const auto number = ParseNumber<int>(words[0]);
        const auto squares = ParseNumber<std::uint64_t>(words[1]);
        const auto days = ParseNumber<std::size_t>(words[2]);
        if (!number || *number < 1 || *number > 255 || !squares || !days || *days > kMaxDays) return std::nullopt;
        for (const ScheduledSide& known : schedule.sides)
            if (known.side == *number) return std::nullopt;
        side.side = *number;
        side.squares = *squares;
        const int bits = BitsFor(*squares);
        const std::string_view data = words[3];
        if (data.size() != (*days * static_cast<std::size_t>(bits) + 5) / 6) return std::nullopt;
        std::uint64_t value = 0;
        int have = 0;  // bits read into `value` of the day being read
        std::size_t pos = 0;
        unsigned buffer = 0;
        int buffered = 0;
        side.days.reserve(*days);
        while (side.days.size() < *days) {
            if (buffered == 0) {
                const auto digit = kDigits.find(data[pos++]);
                if (digit == std::string_view::npos) return std::nullopt;
                buffer = static_cast<unsigned>(digit);
                buffered = 6;
            }
            value = value << 1 | ((buffer >> (buffered - 1)) & 1u);
            --buffered;
            if (++have == bits) {
                if (value > *squares) return std::nullopt;
                side.days.push_back(value);
                value = 0;
                have = 0;
            }
        }
        if ((buffer & ((1u << buffered) - 1)) != 0) return std::nullopt;  // the padding is zero
        schedule.sides.push_back(std::move(side));
    }
    return schedule;
}

std::string DailySchedule::Text() const
{
    std::string out = std::string(kScheduleHeader) + "\nlist " + FingerprintText(list) + "\nfirst " + FormatDate(first) +
                      "\nafter shuffle\n";
    for (const ScheduledSide& side : sides) {
        out += std::to_string(side.side) + " " + std::to_string(side.squares) + " " + std::to_string(side.days.size()) +
               " ";
        const int bits = BitsFor(side.squares);
        unsigned buffer = 0;
        int buffered = 0;
        for (const std::uint64_t day : side.days)
            for (int bit = bits - 1; bit >= 0; --bit) {
                buffer = buffer << 1 | static_cast<unsigned>((day >> bit) & 1u);
                if (++buffered == 6) {
                    out += kDigits[buffer];
                    buffer = 0;
                    buffered = 0;
                }
            }
        if (buffered > 0) out += kDigits[buffer << (6 - buffered)];
        out += '\n';
    }
    return out;
}

std::optional<std::uint64_t> DailySchedule::SquareOn(const CalendarDate& date, int side) const
{
    const std::int64_t day = DayNumber(date) - DayNumber(first);
    for (const ScheduledSide& s : sides) {
        if (s.side != side) continue;
        if (day < 0 || static_cast<std::uint64_t>(day) >= s.days.size()) return std::nullopt;
        const std::uint64_t square = s.days[static_cast<std::size_t>(day)];
        if (square >= s.squares) return std::nullopt;
        return square;
    }
    return std::nullopt;
}

std::optional<CalendarDate> DailySchedule::LastDay(int side) const
{
    for (const ScheduledSide& s : sides)
        if (s.side == side && !s.days.empty())
            return DateOfDay(DayNumber(first) + static_cast<std::int64_t>(s.days.size()) - 1);
    return std::nullopt;
}

std::optional<DailySchedule> LoadSchedule(const std::string& fileName)
{
    try {
        return DailySchedule::Parse(ReadWholeFile(fileName));
    } catch (const InOutError&) {  // missing, not a regular file, or unreadable
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace lexigrid
