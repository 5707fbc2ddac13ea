#include "random_source.h"

#include <chrono>

namespace lexigrid {

void SeededRandom::SeedFromClock()
{
    Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

std::uint32_t SeededRandom::Below(std::uint32_t bound)
{
    // uniform_int_distribution rejects rather than reducing modulo the bound.
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine_);
}

}  // namespace lexigrid
