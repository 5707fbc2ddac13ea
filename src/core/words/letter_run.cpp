#include "words/letter_run.h"

namespace lexigrid {

void NextLetterRun(std::string_view line, std::size_t& position, std::string_view& word)
{
    word = {};
    if (line.empty() || position == 0) return;
    std::size_t start = position - 1;
    while (start < line.size() && !IsLowerLetter(line[start])) ++start;
    if (start >= line.size()) {
        position = 0;
        return;
    }
    std::size_t end = start;
    while (end < line.size() && IsLowerLetter(line[end])) ++end;
    word = line.substr(start, end - start);
    position = end + 2;
}

void NextLetterRun(std::string_view line, std::size_t& position, std::string& word)
{
    std::string_view run;
    NextLetterRun(line, position, run);
    word.assign(run);
}

}  // namespace lexigrid
