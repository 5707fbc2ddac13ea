#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lexigrid {

// What the game keeps as text (the played squares, the statistics, the
// frequencies) is lines, each ended by LF. Nothing when the last line has
// no LF: the text was cut.
std::optional<std::vector<std::string_view>> RecordLines(std::string_view text);

// A count written in decimal digits alone (no sign, no space), up to the
// largest int; nothing otherwise.
std::optional<int> ParseCount(std::string_view text);

}  // namespace lexigrid
