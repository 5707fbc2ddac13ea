#include "squares/unplayed_draw.h"

#include "session/puzzle_id.h"

namespace lexigrid {

const SquareEnumeration& UnplayedDraw::Enumeration()
{
    if (!enumeration_) enumeration_.emplace(words_, side_);
    return *enumeration_;
}

bool UnplayedDraw::Draw(RandomSource& random, const PlayedSquares& played, Square& square, DrawnFrom* from)
{
    DrawnFrom drawn;
    square.resize(static_cast<std::size_t>(side_));
    bool unplayed = false;
    for (int search = 0; search < kSearchesBeforeEvenDraw && !unplayed; ++search) {
        drawn.seed = DrawSeed(random);
        if (!SearchSeeded(words_, drawn.seed, square)) return false;
        unplayed = !played.Contains(square);
    }
    if (!unplayed && allPlayedAt_ != played.Count()) EvenDraw(random, played, square, drawn);
    if (from) *from = drawn;
    return true;
}

// Leaves `square` as it is when every square was played.
bool UnplayedDraw::EvenDraw(RandomSource& random, const PlayedSquares& played, Square& square, DrawnFrom& from)
{
    const SquareEnumeration& squares = Enumeration();
    if (squares.Count() == 0) return false;
    for (int draw = 0; draw < kEvenDraws; ++draw) {
        const std::uint64_t index = UniformBelow(random, squares.Count());
        Square drawn = squares.At(index);
        if (!played.Contains(drawn)) {
            square = std::move(drawn);
            from.index = index;
            return true;
        }
    }
    // Most squares were played: count those that were not, then take one.
    std::uint64_t unplayed = 0;
    squares.Visit([&](const Square& s) {
        unplayed += !played.Contains(s);
        return false;
    });
    if (unplayed == 0) {
        allPlayedAt_ = played.Count();
        return false;
    }
    std::uint64_t chosen = UniformBelow(random, unplayed);
    std::uint64_t index = 0;
    squares.Visit([&](const Square& s) {
        if (played.Contains(s) || chosen-- > 0) {
            ++index;
            return false;
        }
        square = s;
        from.index = index;
        return true;
    });
    return true;
}

}  // namespace lexigrid
