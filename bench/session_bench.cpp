// The game session with its history and its saved game: a move, a move
// with its save as the window writes it (QSaveFile: a temporary file, then
// a rename), and restoring a game with a long history, as start-up does.
#include <benchmark/benchmark.h>

#include <QSaveFile>
#include <QTemporaryDir>

#include "bench_support.h"
#include "game_session.h"

namespace lexigrid::bench {
namespace {

// A session on the shipped list with a 5 x 5 puzzle.
struct Playing {
    Playing()
    {
        session.LoadFile(LEXIGRID_DIC_PATH, platform);
        session.Seed(1);
        session.NewPuzzle(5);
    }
    // A letter of the square, or a space, in turns, at the cells in turns.
    Outcome Next(int i)
    {
        const int col = 1 + i % 4, row = 1 + (i / 4) % 4;
        const char key = i % 2 ? ' ' : session.State().solution[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
        return session.Key(key, col, row);
    }
    QuietPlatform platform;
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
        if (++i % 200 == 0) game.session.NewPuzzle(5);
        game.Next(i);
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        const std::string text = game.session.SaveText();
        file.write(text.data(), static_cast<qint64>(text.size()));
        benchmark::DoNotOptimize(file.commit());
    }
}
BENCHMARK(BM_MoveWithSave)->Unit(benchmark::kMicrosecond);

// Start-up's part: the list loaded, then a saved game of `moves` moves.
void BM_RestoreSavedGame(benchmark::State& state)
{
    Playing game;
    for (int i = 0; i < state.range(0); ++i) game.Next(i);
    const std::string saved = game.session.SaveText();
    for (auto _ : state) {
        QuietPlatform platform;
        GameSession session;
        session.LoadFile(LEXIGRID_DIC_PATH, platform);
        benchmark::DoNotOptimize(session.Restore(saved));
    }
}
BENCHMARK(BM_RestoreSavedGame)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexigrid::bench

BENCHMARK_MAIN();
