#include "unplayed_draw.h"

namespace lexigrid {

const SquareEnumeration& UnplayedDraw::Enumeration()
{
    if (!enumeration_) enumeration_.emplace(words_, side_);
    return *enumeration_;
}

bool UnplayedDraw::Draw(RandomSource& random, const PlayedSquares& played, Square& square)
{
    square.resize(static_cast<std::size_t>(side_));
    for (int search = 0; search < kSearchesBeforeEvenDraw; ++search) {
        if (!SearchSquare(words_, random, square)) return false;
        if (!played.Contains(square)) return true;
    }
    if (allPlayedAt_ == played.Count()) return true;
    EvenDraw(random, played, square);
    return true;
}

// Leaves `square` as it is when every square was played.
bool UnplayedDraw::EvenDraw(RandomSource& random, const PlayedSquares& played, Square& square)
{
    const SquareEnumeration& squares = Enumeration();
    if (squares.Count() == 0) return false;
    for (int draw = 0; draw < kEvenDraws; ++draw) {
        Square drawn = squares.At(UniformBelow(random, squares.Count()));
        if (!played.Contains(drawn)) {
            square = std::move(drawn);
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
    squares.Visit([&](const Square& s) {
        if (played.Contains(s) || chosen-- > 0) return false;
        square = s;
        return true;
    });
    return true;
}

}  // namespace lexigrid
