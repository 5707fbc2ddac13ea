// New Puzzle as the page makes it (the game session, candidates collected anew each
// time), natively: the median and the mean of N puzzles from one seed, in
// microseconds.
//   new_puzzle_timing LIST SIZE SEED N
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "game_session.h"
#include "in_out_error.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: new_puzzle_timing LIST SIZE SEED N\n");
        return 64;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    struct : lexigrid::Platform {
        void ShowMessage(const std::string&) override {}
        void SetBusy(bool) override {}
        void Beep() override {}
    } platform;
    lexigrid::GameSession game;
    try {
        game.LoadBytes(std::move(bytes), argv[1], platform);
    } catch (const lexigrid::InOutError&) {
        return 2;
    }
    game.Seed(std::strtoull(argv[3], nullptr, 10));
    const int size = std::atoi(argv[2]);
    std::vector<double> micros;
    double total = 0;
    for (int i = std::atoi(argv[4]); i > 0; --i) {
        const auto start = std::chrono::steady_clock::now();
        game.NewPuzzle(size);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        total += micros.back();
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%.1f %.1f\n", micros[micros.size() / 2], total / static_cast<double>(micros.size()));
}
