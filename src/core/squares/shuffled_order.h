#pragma once

#include <cstdint>

namespace lexigrid {

// A fixed shuffle of the numbers 0 to n - 1, the same on every platform: a
// keyed Feistel network on the smallest even number of bits that holds n,
// walked again from any result at or above n until it falls below (each
// step is a bijection, so this is one too, and takes under four steps on
// average). Consecutive positions land far apart.
class ShuffledOrder {
public:
    ShuffledOrder(std::uint64_t n, std::uint64_t key);
    // The number at `position`, 0 <= position < n; a bijection of [0, n).
    std::uint64_t At(std::uint64_t position) const;

private:
    std::uint64_t Round(std::uint64_t half, int round) const;
    std::uint64_t Permute(std::uint64_t x) const;

    std::uint64_t n_;
    std::uint64_t key_;
    int halfBits_ = 1;
};

}  // namespace lexigrid
