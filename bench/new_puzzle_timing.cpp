// New Puzzle as the page makes it (the game session, which collects the
// size's candidates for the first puzzle and keeps them for the rest),
// natively: the median and the mean of N puzzles from one seed, in
// microseconds.
//   new_puzzle_timing LIST SIZE SEED N
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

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
    const int size = std::atoi(argv[2]);
    std::vector<double> micros;
    double total = 0;
    for (int i = std::atoi(argv[4]); i > 0; --i) {
        const auto start = std::chrono::steady_clock::now();
        game.Act("new" + std::to_string(size));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        total += micros.back();
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%.1f %.1f\n", micros[micros.size() / 2], total / static_cast<double>(micros.size()));
}
