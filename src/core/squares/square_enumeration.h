#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "words/candidate_words.h"
#include "squares/square_search.h"

namespace lexigrid {

// Every square that a list allows for one side (the squares that
// CountSquares counts), numbered from 0 in a fixed order: by row 0's place
// in the sorted list, then row 1's, and so on. Making it walks all squares
// once (as `lexigrid-dic count` does); each square is then found by a walk
// of the squares of its row 0 alone. It reads `words`, which must outlive it.
class SquareEnumeration {
public:
    SquareEnumeration(const CandidateWords& words, int side);

    int Side() const { return side_; }
    std::uint64_t Count() const { return before_.empty() ? 0 : before_.back(); }
    // Square number `index`, 0 <= index < Count(); empty past the end.
    Square At(std::uint64_t index) const;
    // Shows every square to `visit`, in order, until it returns true.
    void Visit(const std::function<bool(const Square&)>& visit) const;

private:
    const CandidateWords& words_;
    int side_;
    // before_[i]: the squares whose row 0 comes before word i; one more
    // slot at the end holds them all.
    std::vector<std::uint64_t> before_;
};

// A uniform integer in [0, bound), bound above 0, from the program's
// random source, for bounds beyond 32 bits as well.
std::uint64_t UniformBelow(RandomSource& random, std::uint64_t bound);

}  // namespace lexigrid
