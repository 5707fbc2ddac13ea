/*
 * Splits text at each LF into views of the caller's buffer, which must outlive them.
 */
#include "words/record_lines.h"

namespace lexigrid {

std::optional<std::vector<std::string_view>> RecordLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(text.substr(0, end));
        // Drops the LF too, so "a\n" leaves nothing and gives one line.
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace lexigrid
