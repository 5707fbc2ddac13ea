#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexigrid {

// What the game keeps as text (the played squares, the statistics, the
// frequencies) is lines, each ended by LF. Nothing when the last line has
// no LF: the text was cut.
std::optional<std::vector<std::string_view>> RecordLines(std::string_view text);

// A count written in decimal digits alone (no sign, no space), up to the
// largest Number; nothing otherwise.
template <class Number = int>
std::optional<Number> ParseCount(std::string_view text)
{
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    Number number = 0;
    const auto [stop, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return number;
}

// A list's fingerprint as IDs and the days' schedule write it: eight
// lowercase hexadecimal digits, zeros in front.
inline std::string FingerprintText(std::uint32_t fingerprint)
{
    char digits[8];
    const auto length = std::to_chars(digits, digits + sizeof digits, fingerprint, 16).ptr - digits;
    std::string text(8, '0');
    std::copy(digits, digits + length, text.end() - length);
    return text;
}

}  // namespace lexigrid
