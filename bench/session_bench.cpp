// The game session with its history and its saved game: a move, a move
// with its save as the window writes it (QSaveFile: a temporary file, then
// a rename), Undo and Redo after a long game, what the history keeps of a
// move, and restoring a game with a long history, as start-up does.
#include <benchmark/benchmark.h>

#include <QSaveFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

#include "bench_support.h"
#include "session/game_session.h"

// The heap this program holds, counted by what each block takes: the
// history's memory is read as the heap it grows by.
namespace {
std::atomic<long long> heldBytes{0};
void* Counted(void* block)
{
    if (!block) throw std::bad_alloc();
    heldBytes += static_cast<long long>(malloc_usable_size(block));
    return block;
}
void Released(void* block) noexcept
{
    if (!block) return;
    heldBytes -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}
}  // namespace
void* operator new(std::size_t size) { return Counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size) { return Counted(std::malloc(size ? size : 1)); }
void operator delete(void* block) noexcept { Released(block); }
void operator delete[](void* block) noexcept { Released(block); }
void operator delete(void* block, std::size_t) noexcept { Released(block); }
void operator delete[](void* block, std::size_t) noexcept { Released(block); }

namespace lexigrid::bench {
namespace {

// A session on the shipped list with a 5 x 5 puzzle.
struct Playing {
    Playing()
    {
        session.LoadFile(LEXIGRID_DIC_PATH);
        session.Seed(1);
        session.Act("new5");
    }
    // A letter of the square, or a space, in turns, at the cells in turns.
    Outcome Next(int i)
    {
        const int col = 1 + i % 4, row = 1 + (i / 4) % 4;
        const char key = i % 2 ? ' ' : session.State().solution[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
        return session.Act(KeyMove(key, col, row));
    }
    // A letter of the square into a cell, then a space that empties it: each
    // a move that changes the game, and so a step of the history.
    Outcome Step(int i)
    {
        const int cell = (i / 2) % 16, col = 1 + cell % 4, row = 1 + cell / 4;
        const char key = i % 2 ? ' ' : session.State().solution[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
        return session.Act(KeyMove(key, col, row));
    }
    GameSession session;
};

void BM_Move(benchmark::State& state)
{
    Playing game;
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(game.Next(i++));
}
BENCHMARK(BM_Move);

void BM_MoveWithSave(benchmark::State& state)
{
    Playing game;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.txt"));
    int i = 0;
    // Each move adds to the history: after 200 moves a new puzzle starts it
    // again, as a player's game is a few dozen moves long.
    for (auto _ : state) {
        if (++i % 200 == 0) game.session.Act("new5");
        game.Next(i);
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        const std::string text = game.session.SaveText();
        file.write(text.data(), static_cast<qint64>(text.size()));
        benchmark::DoNotOptimize(file.commit());
    }
}
BENCHMARK(BM_MoveWithSave)->Unit(benchmark::kMicrosecond);

// Undo and Redo with 200 moves in effect: each pair takes the last one back
// and plays it again.
void BM_UndoRedoAt200(benchmark::State& state)
{
    Playing game;
    for (int i = 0; i < 200; ++i) game.Step(i);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.session.Act("undo"));
        benchmark::DoNotOptimize(game.session.Act("redo"));
    }
}
BENCHMARK(BM_UndoRedoAt200)->Unit(benchmark::kMicrosecond);

// What the history holds for each move: the heap that moves 129 to 256
// take, divided by 128 (the counter bytes_per_move). The history's room
// doubles as it fills, and is as full at 128 moves as at 256.
void BM_HistoryBytesPerMove(benchmark::State& state)
{
    double perMove = 0;
    for (auto _ : state) {
        Playing game;
        for (int i = 0; i < 128; ++i) game.Step(i);
        const long long before = heldBytes;
        for (int i = 128; i < 256; ++i) game.Step(i);
        perMove = static_cast<double>(heldBytes - before) / 128.0;
    }
    state.counters["bytes_per_move"] = perMove;
}
BENCHMARK(BM_HistoryBytesPerMove)->Iterations(3)->Unit(benchmark::kMillisecond);

// Start-up's part: the list loaded, then a saved game of `moves` moves.
void BM_RestoreSavedGame(benchmark::State& state)
{
    Playing game;
    for (int i = 0; i < state.range(0); ++i) game.Next(i);
    const std::string saved = game.session.SaveText();
    for (auto _ : state) {
        GameSession session;
        session.LoadFile(LEXIGRID_DIC_PATH);
        benchmark::DoNotOptimize(session.Restore(saved));
    }
}
BENCHMARK(BM_RestoreSavedGame)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexigrid::bench

BENCHMARK_MAIN();
