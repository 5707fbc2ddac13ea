// New Puzzle's search: time per square, and failures in 1000 searches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "bench_support.h"
#include "squares/square_search.h"
#include "words/udict.h"

namespace lexigrid::bench {
namespace {

CandidateWords Candidates(const std::string& path, int size)
{
    TDic dic;
    QuietPlatform platform;
    dic.LoadDicFile(path, platform);
    return CollectCandidates(dic, size);
}

// About 100,000 words: every sixth word of the large list.
const std::string& HundredThousandList()
{
    static const std::string path = [] {
        TDic dic;
        QuietPlatform platform;
        dic.LoadDicFile(LEXIGRID_LARGE_LIST, platform);
        dic.SetWordFilter('a', 1, 'z', 255);
        std::string text, word;
        for (int i = 0; dic.NextFilteredWord(word); ++i)
            if (i % 6 == 0) text += word + "\n";
        const std::string out = TempPath("100k.txt");
        WriteFile(out, text);
        return out;
    }();
    return path;
}

// Rows 1 and 2 always fill, row 3 never can: no word begins with s to z,
// and every word ends with one. The abcd case, a few thousand times over.
const CandidateWords& NoSquareWords()
{
    static const CandidateWords words = [] {
        std::mt19937 rng(3);
        std::vector<std::string> list = {"abcd"};
        while (list.size() < 3000) {
            std::string w = {static_cast<char>('a' + rng() % 8), static_cast<char>('a' + rng() % 8),
                             static_cast<char>('a' + rng() % 8), static_cast<char>('s' + rng() % 8)};
            list.push_back(w);
        }
        CandidateWords candidates;
        candidates.Assign(std::move(list));
        return candidates;
    }();
    return words;
}

void Search(benchmark::State& state, const CandidateWords& words, int size)
{
    SeededRandom random(42);
    Square square(static_cast<std::size_t>(size));
    std::vector<double> micros;
    int failures = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!SearchSquare(words, random, square)) ++failures;
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["failures"] = failures;
    state.counters["candidates"] = static_cast<double>(words.Count());
}

void BM_SearchDefaultList(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    static const CandidateWords four = Candidates(LEXIGRID_DIC_PATH, 4), five = Candidates(LEXIGRID_DIC_PATH, 5);
    Search(state, size == 4 ? four : five, size);
}

void BM_SearchHundredThousandList(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    static const CandidateWords four = Candidates(HundredThousandList(), 4),
                                five = Candidates(HundredThousandList(), 5);
    Search(state, size == 4 ? four : five, size);
}

void BM_SearchNoSquare(benchmark::State& state) { Search(state, NoSquareWords(), 4); }

BENCHMARK(BM_SearchDefaultList)->Arg(4)->Arg(5)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchHundredThousandList)->Arg(4)->Arg(5)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchNoSquare)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lexigrid::bench
