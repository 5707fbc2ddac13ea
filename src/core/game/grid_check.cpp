/*
 * Checks the player's grid against the word list and the letter counts, then puts the result into
 * words. CheckGrid makes one pass over the rows, gathering complete rows that are not words and
 * counting placed letters, and compares the counts afterwards. CheckSaid adds a part for each kind
 * of finding.
 */
#include "game/grid_check.h"

#include "session/game_texts.h"

namespace lexigrid {
namespace {

unsigned char Folded(char c) { return static_cast<unsigned char>(c) | 0x20; }

}  // namespace

GridCheck CheckGrid(const PlayerGrid& grid, const LetterTally& needed, const CandidateWords& words)
{
    GridCheck check;
    LetterTally placed{};
    for (std::size_t r = 1; r < grid.size(); ++r) {
        const std::string& row = grid[r];
        // A row with no characters is not complete, so it is never looked up.
        bool complete = !row.empty();
        for (std::size_t c = 0; c < row.size(); ++c) {
            const unsigned char letter = Folded(row[c]);
            if (!IsLetter(letter)) complete = false;
            // Column 0 counts towards completeness but not as placed: its letters are given.
            if (c >= 1 && IsLetter(letter)) ++placed[static_cast<std::size_t>(LetterSlot(letter))];
        }
        if (complete && !words.Contains(row)) check.rowsNotWords.push_back(static_cast<int>(r));
    }
    for (int i = 0; i < 26; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Fewer than needed is no finding, as the grid may be unfinished.
        if (placed[slot] > needed[slot]) check.overused.push_back({static_cast<char>('a' + i), placed[slot], needed[slot]});
    }
    return check;
}

std::string CheckSaid(const GridCheck& check)
{
    if (check.Clean()) return kCheckClean;
    std::string out = kCheckHeading;
    if (!check.rowsNotWords.empty()) {
        out += std::string(" ") + kCheckNotWords;
        for (std::size_t i = 0; i < check.rowsNotWords.size(); ++i)
            out += (i ? ", " : " ") + CheckRow(check.rowsNotWords[i]);
        out += ".";
    }
    if (!check.overused.empty()) {
        out += std::string(" ") + kCheckOverused;
        for (std::size_t i = 0; i < check.overused.size(); ++i) {
            const LetterOverused& o = check.overused[i];
            // An `a` placed 3 times with 2 needed reads "A 3 of 2".
            out += (i ? ", " : " ") + std::string(1, Upper(o.letter)) + " " + std::to_string(o.placed) + " of " +
                   std::to_string(o.needed);
        }
        out += ".";
    }
    return out;
}

}  // namespace lexigrid
