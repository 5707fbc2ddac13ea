// New Puzzle as the page makes it (the game session, which collects the
// size's candidates for the first puzzle and keeps them for the rest),
// natively, timed as bench/web_figures.mjs times it in the page: N puzzles
// from one seed to warm up, then five batches of N, one clock reading for
// each; prints the median batch's microseconds per puzzle.
//   new_puzzle_timing LIST SIZE SEED N
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "session/game_session.h"
#include "words/in_out_error.h"
#include "words/text_input.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: new_puzzle_timing LIST SIZE SEED N\n");
        return 64;
    }
    lexigrid::GameSession game;
    try {
        game.LoadBytes(lexigrid::ReadWholeFile(argv[1]), argv[1]);
    } catch (const lexigrid::InOutError&) {
        return 2;
    }
    game.Seed(std::strtoull(argv[3], nullptr, 10));
    const std::string move = "new" + std::to_string(std::atoi(argv[2]));
    const int count = std::max(1, std::atoi(argv[4]));
    for (int i = 0; i < count; ++i) game.Act(move);
    std::array<double, 5> batches{};
    for (double& batch : batches) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) game.Act(move);
        batch = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
    }
    std::sort(batches.begin(), batches.end());
    std::printf("%.2f\n", batches[2]);
}
