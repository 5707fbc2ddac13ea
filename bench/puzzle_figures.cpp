// What a player's puzzles look like, for the shipped list: repeated
// squares in a player's first 1,000 puzzles with the search alone and with
// the draw that skips played squares.
//   puzzle_figures [PLAYERS]
#include <cstdio>
#include <cstdlib>
#include <set>

#include "bench_support.h"
#include "square_search.h"
#include "udict.h"
#include "unplayed_draw.h"

namespace lexigrid::bench {
namespace {

constexpr int kPuzzles = 1000;

CandidateWords Load(int side)
{
    TDic dic;
    QuietPlatform platform;
    dic.LoadDicFile(LEXIGRID_DIC_PATH, platform);
    return CollectCandidates(dic, side);
}

// Repeats in one player's first kPuzzles, the search alone or the draw.
int Repeats(const CandidateWords& words, int side, std::uint64_t seed, bool skipPlayed)
{
    SeededRandom random(seed);
    UnplayedDraw draw(words, side);
    PlayedSquares played;
    Square square(static_cast<std::size_t>(side));
    int repeats = 0;
    for (int i = 0; i < kPuzzles; ++i) {
        const bool found = skipPlayed ? draw.Draw(random, played, square) : SearchSquare(words, random, square);
        if (!found) continue;
        if (played.Contains(square)) ++repeats;
        played.Add(square);
    }
    return repeats;
}

void RepeatFigures(int players)
{
    for (const int side : {4, 5}) {
        const CandidateWords words = Load(side);
        for (const bool skipPlayed : {false, true}) {
            long repeats = 0;
            for (int p = 0; p < players; ++p) repeats += Repeats(words, side, 1000 + static_cast<std::uint64_t>(p), skipPlayed);
            std::printf("%dx%d %-22s repeats per 100 puzzles over the first %d: %.2f (%d players)\n", side, side,
                        skipPlayed ? "skipping played:" : "search alone:", kPuzzles, 100.0 * static_cast<double>(repeats) / (static_cast<double>(players) * kPuzzles),
                        players);
        }
    }
}

}  // namespace
}  // namespace lexigrid::bench

int main(int argc, char** argv)
{
    const int players = argc > 1 ? std::atoi(argv[1]) : 20;
    lexigrid::bench::RepeatFigures(players > 0 ? players : 20);
}
