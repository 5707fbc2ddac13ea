#pragma once

#include <cstdint>
#include <random>
#include <tuple>
#include <utility>

namespace lexigrid {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in [0, bound); bound must be above 0.
    virtual std::uint32_t Below(std::uint32_t bound) = 0;
    // Seeds from the clock, where the source can be seeded at all.
    virtual void SeedFromClock() {}
};

// The program's generator: seeded once, unbiased draws.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 0) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    void SeedFromClock() override;
    std::uint32_t Below(std::uint32_t bound) override;

private:
    std::mt19937_64 engine_;
};

}  // namespace lexigrid
