#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "squares/square_search.h"

namespace lexigrid {

enum class Difficulty { Easy, Medium, Hard };
inline constexpr int kDifficulties = 3;

// How familiar each word is: a Zipf value (log10 of a count per billion
// words of the frequency corpus) in hundredths, as the shipped frequency
// file holds it, so that every platform rates alike without floating point.
// The build gives each word the more familiar of its own value and that of
// its base's family of forms ("robes" as "robe", "elect" as "elected").
class WordFrequencies {
public:
    // "word zipf" lines, the word a to z, the value 0 to 999, each word once.
    // Nothing when a line is otherwise: a damaged file rates nothing.
    static std::optional<WordFrequencies> FromText(std::string_view text);

    bool Empty() const { return zipf_.empty(); }
    // 0 for a word the file lacks: the corpus never met it.
    int Zipf(const std::string& word) const;

private:
    std::unordered_map<std::string, int> zipf_;
};

// The score of a puzzle, in Zipf hundredths: the mean of the least familiar
// word to find and of all of them (rows 1 and up; row 0 is given), so that
// one rare word and a puzzle of middling words both weigh. Lower is harder.
int FamiliarityScore(const Square& square, const WordFrequencies& frequencies);

// The bands, set from a sample of the search's puzzles of each size (see
// puzzle_figures): at or above the first, Easy; below the second, Hard.
struct DifficultyBands {
    int easyFrom;
    int hardBelow;
};
DifficultyBands BandsFor(int side);

// Nothing without frequencies (the game shows no difficulty then).
std::optional<Difficulty> RateDifficulty(const Square& square, const WordFrequencies& frequencies);

}  // namespace lexigrid
