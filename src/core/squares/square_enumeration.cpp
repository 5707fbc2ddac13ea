#include "squares/square_enumeration.h"

#include <algorithm>
#include <limits>

#include "squares/square_walk.h"

namespace lexigrid {

SquareEnumeration::SquareEnumeration(const CandidateWords& words, int side) : words_(words), side_(side)
{
    before_.reserve(words.Count() + 1);
    before_.push_back(0);
    SquareWalk walk(words, side);
    for (std::size_t at = 0; at < words.Count(); ++at) before_.push_back(before_.back() + walk.CountFrom(at));
}

Square SquareEnumeration::At(std::uint64_t index) const
{
    Square square;
    if (index >= Count()) return square;
    // The last word whose squares begin at or before `index`.
    const auto next = std::upper_bound(before_.begin(), before_.end(), index);
    const auto first = static_cast<std::size_t>(next - before_.begin() - 1);
    std::uint64_t within = index - before_[first];
    SquareWalk walk(words_, side_);
    walk.VisitFrom(first, [&](const Square& found) {
        if (within-- > 0) return false;
        square = found;
        return true;
    });
    return square;
}

void SquareEnumeration::Visit(const std::function<bool(const Square&)>& visit) const
{
    SquareWalk walk(words_, side_);
    for (std::size_t at = 0; at < words_.Count(); ++at)
        if (before_[at + 1] > before_[at] && walk.VisitFrom(at, visit)) return;
}

std::uint64_t UniformBelow(RandomSource& random, std::uint64_t bound)
{
    constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
    if (bound <= kMax32) return random.Below(static_cast<std::uint32_t>(bound));
    // Two 32-bit halves, drawn again above the last whole multiple of bound.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % bound;
    for (;;) {
        const std::uint64_t high = random.Below(1u << 16) | std::uint64_t{random.Below(1u << 16)} << 16;
        const std::uint64_t low = random.Below(1u << 16) | std::uint64_t{random.Below(1u << 16)} << 16;
        const std::uint64_t x = high << 32 | low;
        if (x < limit) return x % bound;
    }
}

}  // namespace lexigrid
