/*
 * Counts the letters of a built square that the player has to place, one slot per letter, and
 * turns such a tally into a line of text in alphabetical order.
 */
#include "game/letter_tally.h"

namespace lexigrid {

LetterTally CountLetters(const Square& solution)
{
    LetterTally tally{};
    for (std::size_t r = 1; r < solution.size(); ++r)
        for (std::size_t c = 1; c < solution.size() && c < solution[r].size(); ++c) {
            const auto letter = static_cast<unsigned char>(solution[r][c]);
            if (IsLetter(letter)) ++tally[static_cast<std::size_t>(LetterSlot(letter))];
        }
    return tally;
}

std::string SummaryLine(const LetterTally& tally)
{
    std::string line;
    for (int i = 0; i < 26; ++i) {
        const std::int32_t count = tally[static_cast<std::size_t>(i)];
        if (count <= 0) continue;
        const char letter = static_cast<char>('A' + i);
        if (count == 1)
            line += std::string("1 ") + letter + ", ";
        else
            line += std::to_string(count) + " " + letter + "s, ";
    }
    // Takes off only the last space, so the closing comma stays; a tally without positive counts
    // leaves the line empty.
    if (!line.empty()) line.pop_back();
    return line;
}

}  // namespace lexigrid
