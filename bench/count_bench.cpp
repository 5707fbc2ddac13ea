// lexigrid-dic count on the shipped list: every square of each size.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "squares/square_count.h"
#include "squares/square_search.h"
#include "words/udict.h"

namespace lexigrid::bench {
namespace {

void BM_CountSquaresDefaultList(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    TDic dic;
    QuietPlatform platform;
    dic.LoadDicFile(LEXIGRID_DIC_PATH, platform);
    const CandidateWords words = CollectCandidates(dic, size);
    SquareCount count;
    for (auto _ : state) {
        count = CountSquares(words, size);
        benchmark::DoNotOptimize(count);
    }
    state.counters["words"] = static_cast<double>(count.words);
    state.counters["squares"] = static_cast<double>(count.squares);
    state.counters["begin_none"] = static_cast<double>(count.beginNone);
}

// The whole command as a list maker runs it: load, collect, count.
void BM_CountCommandDefaultList(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TDic dic;
        QuietPlatform platform;
        dic.LoadDicFile(LEXIGRID_DIC_PATH, platform);
        benchmark::DoNotOptimize(CountSquares(CollectCandidates(dic, size), size));
    }
}

BENCHMARK(BM_CountSquaresDefaultList)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountCommandDefaultList)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexigrid::bench
