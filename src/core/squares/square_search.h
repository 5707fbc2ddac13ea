#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "words/candidate_words.h"
#include "squares/random_source.h"
#include "words/udict.h"

namespace lexigrid {

// Row r of a square; letter c of row r equals letter r of row c.
using Square = std::vector<std::string>;

inline constexpr int kSearchAttempts = 10000;
inline constexpr int kDrawsPerRow = 1000;

// The words of length `wordSize` in `dic`, as New Puzzle draws from them;
// `dic` keeps no copy of them.
CandidateWords CollectCandidates(TDic& dic, int wordSize);

// Whether `word` may stand in row k under rows 0 to k - 1.
bool RowFits(const Square& solution, int k, std::string_view word);

// Fills row k and every later row by random draws with replacement, falling
// back to the first fitting word; no backtracking.
bool FillRow(const CandidateWords& words, int k, RandomSource& random, Square& solution);

// Up to 10000 attempts, each from a random first row. `solution` must hold
// the square's rows (its size is the side). Fails at once without words.
bool SearchSquare(const CandidateWords& words, RandomSource& random, Square& solution);

}  // namespace lexigrid
