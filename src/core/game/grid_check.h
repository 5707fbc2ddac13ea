#pragma once

#include <string>
#include <vector>

#include "words/candidate_words.h"
#include "game/letter_tally.h"

namespace lexigrid {

// The player's grid as plain letters: row r is grid[r], one character per
// column, a letter (either case) or a space for an empty cell; row 0 and
// column 0 hold the given word.
using PlayerGrid = std::vector<std::string>;

// A letter placed more often than the letters table asks.
struct LetterOverused {
    char letter;  // a to z
    int placed;
    int needed;
    bool operator==(const LetterOverused&) const = default;
};

// What Check found. Only complete rows are looked at: a row with an empty
// cell may still become a word. Row r and column r are the same word, so
// a front end marks both.
struct GridCheck {
    std::vector<int> rowsNotWords;  // rows from 1, counted from 0, in order
    std::vector<LetterOverused> overused;  // a to z, in order
    bool Clean() const { return rowsNotWords.empty() && overused.empty(); }
};

// `needed`: the square's letters table (CountLetters of the built square,
// as New Puzzle counts it), not the tally that key entry changes.
GridCheck CheckGrid(const PlayerGrid& grid, const LetterTally& needed, const CandidateWords& words);

// The status line and what a screen reader is told: one text for both.
std::string CheckSaid(const GridCheck& check);

}  // namespace lexigrid
