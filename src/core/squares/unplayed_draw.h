#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "words/candidate_words.h"
#include "squares/played_squares.h"
#include "squares/random_source.h"
#include "squares/square_enumeration.h"
#include "squares/square_search.h"

namespace lexigrid {

// New Puzzle's search, this many times, before the draw turns to the
// enumeration; then this many even draws from it before it walks it all.
inline constexpr int kSearchesBeforeEvenDraw = 10;
inline constexpr int kEvenDraws = 64;

// New Puzzle's square for a player who should not get one twice. The
// search stays the draw: its square is taken unless it was played; it is
// run again up to kSearchesBeforeEvenDraw times, and then a square is drawn
// evenly from all those not played (first by up to kEvenDraws draws over
// all squares, then by a walk over all of them), so the time stays bounded
// however many were played. With every square played, the search's last
// square is taken, played or not.
//
// Keep one per side beside its candidate words, which it reads and which
// must outlive it: the enumeration is made at the first even draw (a walk
// over all squares, as long as `lexigrid-dic count`) and kept.
// Where a drawn square came from, so that a puzzle ID names it: the seed of
// the search that built it, or its number among all the squares.
struct DrawnFrom {
    std::uint32_t seed = 0;
    std::optional<std::uint64_t> index;
};

class UnplayedDraw {
public:
    UnplayedDraw(const CandidateWords& words, int side) : words_(words), side_(side) {}

    // False when the search finds no square (New Puzzle's failure). Each
    // search runs on a seed drawn from `random` (as New Puzzle's does).
    bool Draw(RandomSource& random, const PlayedSquares& played, Square& square, DrawnFrom* from = nullptr);

    const SquareEnumeration& Enumeration();

private:
    bool EvenDraw(RandomSource& random, const PlayedSquares& played, Square& square, DrawnFrom& from);

    const CandidateWords& words_;
    int side_;
    std::optional<SquareEnumeration> enumeration_;
    // The played count at which every square was found played: until it
    // grows, a walk would find none again.
    std::optional<std::size_t> allPlayedAt_;
};

}  // namespace lexigrid
