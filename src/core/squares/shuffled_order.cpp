#include "squares/shuffled_order.h"

namespace lexigrid {
namespace {

constexpr int kRounds = 4;

// SplitMix64's finaliser: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

}  // namespace

ShuffledOrder::ShuffledOrder(std::uint64_t n, std::uint64_t key) : n_(n), key_(key)
{
    while (halfBits_ < 32 && (std::uint64_t{1} << (2 * halfBits_)) < n) ++halfBits_;
}

std::uint64_t ShuffledOrder::Round(std::uint64_t half, int round) const
{
    return Mix(half ^ Mix(key_ + static_cast<std::uint64_t>(round)));
}

std::uint64_t ShuffledOrder::Permute(std::uint64_t x) const
{
    const std::uint64_t mask = (std::uint64_t{1} << halfBits_) - 1;
    std::uint64_t left = x >> halfBits_, right = x & mask;
    for (int round = 0; round < kRounds; ++round) {
        const std::uint64_t next = left ^ (Round(right, round) & mask);
        left = right;
        right = next;
    }
    return left << halfBits_ | right;
}

std::uint64_t ShuffledOrder::At(std::uint64_t position) const
{
    if (n_ == 0) return 0;
    std::uint64_t x = position % n_;
    do x = Permute(x);
    while (x >= n_);
    return x;
}

}  // namespace lexigrid
