#include "record_lines.h"

#include <charconv>

namespace lexigrid {

std::optional<std::vector<std::string_view>> RecordLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<int> ParseCount(std::string_view text)
{
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    int number = 0;
    const auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace lexigrid
