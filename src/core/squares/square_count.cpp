#include "squares/square_count.h"

#include "squares/square_walk.h"

namespace lexigrid {

SquareCount CountSquares(const CandidateWords& words, int side, bool markUsed)
{
    SquareCount count;
    count.words = words.Count();
    if (markUsed) count.used.assign(words.Count(), false);
    if (side < 1) return count;
    SquareWalk walk(words, side, markUsed ? &count.used : nullptr);
    for (std::size_t at = 0; at < words.Count(); ++at) {
        const std::uint64_t squares = walk.CountFrom(at);
        count.squares += squares;
        if (squares == 0) ++count.beginNone;
    }
    return count;
}

}  // namespace lexigrid
