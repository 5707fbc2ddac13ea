// New Puzzle for a player who has played 3,000 squares: the search, again
// when it lands on a played square, then an even draw of an unplayed one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_support.h"
#include "squares/square_search.h"
#include "words/udict.h"
#include "squares/unplayed_draw.h"

namespace lexigrid::bench {
namespace {

constexpr std::size_t kPlayed = 3000;

// The squares a player gets in 3,000 New Puzzles, the likely ones first.
PlayedSquares ThreeThousandPlayed(UnplayedDraw& draw)
{
    SeededRandom random(2026);
    PlayedSquares played;
    Square square;
    while (played.Count() < kPlayed && draw.Draw(random, played, square)) played.Add(square);
    return played;
}

void BM_NewPuzzleWith3000Played(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    UnplayedDraw draw(ShippedWords(size), size);
    const PlayedSquares played = ThreeThousandPlayed(draw);  // builds the enumeration too
    SeededRandom random(7);
    Square square;
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(draw.Draw(random, played, square));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["max_us"] = micros.back();
    state.counters["squares"] = static_cast<double>(draw.Enumeration().Count());
    state.counters["played"] = static_cast<double>(played.Count());
}

// The first even draw of a session numbers the squares first.
void BM_EnumerationOfTheShippedList(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(SquareEnumeration(ShippedWords(size), size).Count());
}

BENCHMARK(BM_NewPuzzleWith3000Played)->Arg(4)->Arg(5)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnumerationOfTheShippedList)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexigrid::bench
