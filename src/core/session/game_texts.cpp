#include "session/game_texts.h"

#include <cctype>
#include <iterator>

#include "session/outcome.h"

namespace lexigrid {

std::vector<std::string> MemoParagraphs()
{
    // The window's lines were broken for its width: a line that ends in a
    // space goes on in the next, when that starts with a word.
    std::vector<std::string> paragraphs(1);
    const std::size_t count = std::size(kMemoLines);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string line = kMemoLines[i];
        paragraphs.back() += line;
        if (i + 1 == count) break;
        const std::string next = kMemoLines[i + 1];
        const bool goesOn = !line.empty() && line.back() == ' ' && !next.empty() &&
                            !std::isspace(static_cast<unsigned char>(next[0]));
        if (!goesOn) paragraphs.emplace_back();
    }
    return paragraphs;
}

Message MessageOf(std::string text)
{
    Message message{std::move(text), {}};
    std::string line;
    for (std::size_t i = 0; i < message.text.size(); ++i) {
        const char c = message.text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < message.text.size() && message.text[i + 1] == '\n') ++i;
        message.lines.push_back(std::move(line));
        line.clear();
    }
    message.lines.push_back(std::move(line));
    return message;
}

}  // namespace lexigrid
