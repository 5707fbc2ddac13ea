#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "words/candidate_words.h"

namespace lexigrid {

// What a list allows for one side: every square that New Puzzle's search
// can build (rows are candidate words, row k equals column k, a word may
// stand in more than one row), counted exactly.
struct SquareCount {
    std::size_t words = 0;      // candidate words of that length
    std::uint64_t squares = 0;  // squares that exist
    std::size_t beginNone = 0;  // words that stand in row 0 of none
    // With `markUsed`: one flag for each candidate, in order, set when the
    // word stands in some square. A player's square is one of the squares,
    // so a word without its flag is never built and never accepted.
    std::vector<bool> used;
};

// `words` are the candidates of length `side`, as CollectCandidates gives.
SquareCount CountSquares(const CandidateWords& words, int side, bool markUsed = false);

}  // namespace lexigrid
