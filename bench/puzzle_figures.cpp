// What a player's puzzles look like, for the shipped list: repeated
// squares in a player's first 1,000 puzzles with the search alone and with
// the draw that skips played squares, and the difficulty of 10,000 of the
// search's puzzles of each size: the scores' tenths and the bands' shares.
//   puzzle_figures [PLAYERS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "bench_support.h"
#include "words/difficulty.h"
#include "words/frequency_file.h"
#include "squares/square_search.h"
#include "words/udict.h"
#include "squares/unplayed_draw.h"

namespace lexigrid::bench {
namespace {

constexpr int kPuzzles = 1000;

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
        const CandidateWords& words = ShippedWords(side);
        for (const bool skipPlayed : {false, true}) {
            long repeats = 0;
            for (int p = 0; p < players; ++p) repeats += Repeats(words, side, 1000 + static_cast<std::uint64_t>(p), skipPlayed);
            std::printf("%dx%d %-22s repeats per 100 puzzles over the first %d: %.2f (%d players)\n", side, side,
                        skipPlayed ? "skipping played:" : "search alone:", kPuzzles, 100.0 * static_cast<double>(repeats) / (static_cast<double>(players) * kPuzzles),
                        players);
        }
    }
}

constexpr int kSample = 10000;

void DifficultyFigures()
{
    const WordFrequencies frequencies = LoadWordFrequencies(LEXIGRID_FREQUENCIES_PATH);
    if (frequencies.Empty()) {
        std::printf("no frequencies in %s\n", LEXIGRID_FREQUENCIES_PATH);
        return;
    }
    for (const int side : {4, 5}) {
        const CandidateWords& words = ShippedWords(side);
        SeededRandom random(77);
        Square square(static_cast<std::size_t>(side));
        std::vector<int> scores;
        int shares[kDifficulties] = {};
        for (int i = 0; i < kSample; ++i) {
            if (!SearchSquare(words, random, square)) continue;
            scores.push_back(FamiliarityScore(square, frequencies));
            ++shares[static_cast<int>(*RateDifficulty(square, frequencies))];
        }
        std::sort(scores.begin(), scores.end());
        std::printf("%dx%d scores (Zipf x 100), tenths of %zu puzzles:", side, side,
                    scores.size());
        for (int tenth = 1; tenth < 10; ++tenth) std::printf(" %d", scores[scores.size() * static_cast<std::size_t>(tenth) / 10]);
        const DifficultyBands bands = BandsFor(side);
        std::printf("\n%dx%d bands (Easy from %d, Hard below %d): Easy %.1f %%, Medium %.1f %%, Hard %.1f %%\n", side,
                    side, bands.easyFrom, bands.hardBelow, 100.0 * shares[0] / static_cast<double>(scores.size()),
                    100.0 * shares[1] / static_cast<double>(scores.size()),
                    100.0 * shares[2] / static_cast<double>(scores.size()));
    }
}

}  // namespace
}  // namespace lexigrid::bench

int main(int argc, char** argv)
{
    const int players = argc > 1 ? std::atoi(argv[1]) : 20;
    lexigrid::bench::RepeatFigures(players > 0 ? players : 20);
    lexigrid::bench::DifficultyFigures();
}
