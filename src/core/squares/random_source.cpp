#include "squares/random_source.h"

#include <chrono>

namespace lexigrid {

void SeededRandom::SeedFromClock()
{
    Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

std::uint32_t SeededRandom::Below(std::uint32_t bound)
{
    // The engine's output is the same in every C++ library, its distributions'
    // algorithms are not: this is Lemire's multiply-and-reject (exactly
    // uniform), with the 64 x 64 -> 128-bit product done by hand so that
    // 32-bit and WebAssembly builds draw what 64-bit ones draw.
    const std::uint64_t range = bound;
    const auto high_and_low = [range](std::uint64_t x) {
        const std::uint64_t top = (x >> 32) * range;
        const std::uint64_t bottom = (x & 0xffffffffu) * range;
        return std::pair<std::uint64_t, std::uint64_t>{(top + (bottom >> 32)) >> 32, x * range};
    };
    auto [high, low] = high_and_low(engine_());
    if (low < range) {
        const std::uint64_t threshold = (0 - range) % range;
        while (low < threshold)
            std::tie(high, low) = high_and_low(engine_());
    }
    return static_cast<std::uint32_t>(high);
}

}  // namespace lexigrid
