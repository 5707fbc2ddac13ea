// Arbitrary bytes as a word list and a game played on it through the game
// session: New Puzzle, typed keys, Restart, I give up, Undo and Redo, each
// followed by a check of what the rules keep true; at the end the saved
// game is restored into a second session and must be the same game.
//
// Input: byte 0 gives the first puzzle's side (4 + bit 0) and, in bit 1,
// that the moves begin before any New Puzzle, as the window opens; byte 1
// the seed, byte 2 the number n of moves; then n moves of two bytes (what, cell);
// the rest is the word list file. A move's `what` is 1 for Restart, 2 for
// I give up, 3 for New Puzzle of side 4 + (cell & 1), 4 for Undo, 5 for
// Redo; any other byte is a typed character with the current cell at column
// (cell & 7) - 1, row ((cell >> 3) & 7) - 1, where -1 stands for no current
// cell.
//
// An input that begins "lexigrid-game" is a saved game instead, written in
// the game's move notation (the corpus holds some), restored on the list of
// the one square card, area, rear, dart: damaged or not, it must restore or
// give a fresh game, and a restored one must save as it was read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "session/game_session.h"

namespace {

using lexigrid::GameState;
using lexigrid::Move;
using lexigrid::Outcome;

void Require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "play_fuzzer: %s\n", what);
    std::abort();
}

class QuietPlatform : public lexigrid::Platform {
public:
    void ShowMessage(const std::string&) override { ++messages; }
    void SetBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    void Beep() override {}
    int messages = 0;
    int busyDepth = 0;
};

// What holds after any move: the mirror and the counts.
void CheckState(const GameState& state)
{
    Require(state.cells.size() == static_cast<std::size_t>(state.wordSize * state.wordSize), "cells of another size");
    for (int r = 0; r < state.wordSize; ++r)
        for (int c = 0; c < state.wordSize; ++c) {
            const char cell = state.Cell(c, r);
            // A front-coded list may hold any byte in its words, and so may the square.
            Require(cell == state.Cell(r, c), "a cell differs from its mirror");
        }
    for (const auto count : state.tally) Require(count >= 0, "a count below 0");
}

class Game {
public:
    Game(std::uint8_t seed, std::string bytes) : bytes_(std::move(bytes))
    {
        session_.LoadBytes(bytes_, "General.dic", platform_);
        Require(platform_.busyDepth == 0, "the busy pointer left up after loading");
        session_.Seed(seed);
        history_ = {session_.State()};
    }

    void Play(std::uint8_t what, std::uint8_t cell)
    {
        const GameState before = session_.State();
        const auto allowed = session_.Allowed();
        Outcome outcome;
        switch (what) {
        case 1: outcome = session_.Restart(); break;
        case 2:
            outcome = session_.GiveUp();
            if (!before.hasSquare) Require(!outcome.changed, "I give up without a square changed the game");
            break;
        case 3:
            if (newPuzzles_++ >= 4) return;  // each search may take its 10000 attempts
            outcome = session_.NewPuzzle(4 + (cell & 1));
            Require(session_.State().wordSize == 4 + (cell & 1), "the side is not the one asked for");
            Require(!session_.Allowed().undo && !session_.Allowed().redo, "a history across New Puzzle");
            Require(outcome.messages.empty() == session_.State().hasSquare, "a message with a square, or none without");
            history_ = {session_.State()};
            at_ = 0;
            break;
        case 4:
            outcome = session_.Undo();
            Require(allowed.undo == (at_ > 0), "undo allowed where nothing was done");
            if (at_ > 0) Require(session_.State() == history_[--at_], "undo did not give the earlier state back");
            return Check(before, outcome);
        case 5:
            outcome = session_.Redo();
            if (at_ + 1 < history_.size()) Require(session_.State() == history_[++at_], "redo did not give the later state");
            else Require(!outcome.changed, "redo with nothing undone changed the game");
            return Check(before, outcome);
        default:
            outcome = session_.Key(static_cast<char>(what), (cell & 7) - 1, ((cell >> 3) & 7) - 1);
            Require(outcome.beeps == 0 || !outcome.changed, "a key that changed a cell beeped");
            break;
        }
        if (what != 3 && outcome.changed && session_.Id()) {
            // A new move drops what could be redone.
            history_.resize(at_ + 1);
            history_.push_back(session_.State());
            ++at_;
            Require(!session_.Allowed().redo, "redo possible after a new move");
        }
        Check(before, outcome);
    }

    void Check(const GameState& before, const Outcome& outcome)
    {
        CheckState(session_.State());
        Require(outcome.changed == !(session_.State() == before), "an outcome that misstates a change");
        Require(outcome.possible == session_.Allowed(), "an outcome that misstates what is possible");
    }

    // The saved game, restored into a session of the same list, is the same game.
    void CheckSaved()
    {
        QuietPlatform platform;
        lexigrid::GameSession restored;
        restored.LoadBytes(bytes_, "General.dic", platform);
        const bool ok = restored.Restore(session_.SaveText());
        if (!session_.Id()) return;
        Require(ok, "a saved game that does not restore");
        Require(restored.State() == session_.State(), "a restored game differs");
        Require(restored.SaveText() == session_.SaveText(), "a restored game saves otherwise");
    }

private:
    std::string bytes_;
    QuietPlatform platform_;
    lexigrid::GameSession session_;
    std::vector<GameState> history_;  // the states since the last New Puzzle
    std::size_t at_ = 0;
    int newPuzzles_ = 0;
};

}  // namespace

void RestoreSaved(std::string_view text)
{
    QuietPlatform platform;
    lexigrid::GameSession session;
    session.LoadBytes("area card dart rear", "General.dic", platform);
    if (!session.Restore(text)) {
        Require(session.State() == lexigrid::GameState{.labelled = true}, "a refused save left a game behind");
        return;
    }
    CheckState(session.State());
    lexigrid::GameSession again;
    again.LoadBytes("area card dart rear", "General.dic", platform);
    Require(again.Restore(session.SaveText()) && again.State() == session.State(), "a restored game saves otherwise");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.starts_with("lexigrid-game")) {
        RestoreSaved(text);
        return 0;
    }
    if (size < 3) return 0;
    const std::uint8_t start = data[0];
    const std::uint8_t seed = data[1];
    std::size_t moves = data[2];
    std::size_t at = 3;
    if (size - at < 2 * moves) moves = (size - at) / 2;
    const std::uint8_t* move = data + at;
    at += 2 * moves;

    Game game(seed, std::string(reinterpret_cast<const char*>(data + at), size - at));
    if (!(start & 2)) game.Play(3, start & 1);
    for (std::size_t i = 0; i < moves; ++i) game.Play(move[2 * i], move[2 * i + 1]);
    game.CheckSaved();
    return 0;
}
