#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexigrid {

inline bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

// Takes the next run of the letters a to z from `line`, starting at the
// 1-based `position`. Afterwards `position` is one past the character that
// ended the run (the line's length + 2 when the run reaches its end), or 0
// when no letter was left; the word is empty then.
void NextLetterRun(std::string_view line, std::size_t& position, std::string_view& word);
void NextLetterRun(std::string_view line, std::size_t& position, std::string& word);

// Every word that the plain-text import takes from one lowered line: the
// runs of a to z, asked for while the position stays inside the line.
template <class Sink>
void ForEachLineWord(std::string_view line, Sink&& sink)
{
    std::size_t position = 1;
    std::string_view word;
    while (position > 0 && position < line.size()) {
        NextLetterRun(line, position, word);
        if (!word.empty()) sink(word);
    }
}

}  // namespace lexigrid
