// Arbitrary bytes as a word list and a game played on it through the game
// session's one way to act, Act, as every front end plays it; after each
// move, a check of what the rules and the outcome keep true (README.md's
// fuzzing section lists them); at the end the saved game is restored into
// a second session and must be the same game.
//
// Input: byte 0 gives the first puzzle's side (4 + bit 0) and, in bit 1,
// that the moves begin before any New Puzzle, as the window opens; byte 1
// the seed, byte 2 the number n of moves; then n moves of two bytes (what,
// cell); the rest is the word list file. A move's `what` is 1 for restart,
// 2 giveup, 3 new4 or new5 (4 + (cell & 1)), 4 undo, 5 redo, 6 check,
// 7 hint at the cell, 8 size4 or size5 (cell & 1), 9 hide or show
// (cell & 1), 10 new (the chosen size), 11 a key beyond a byte (code point
// 0x100 + cell) at (1, 1), 12 open:ID of the puzzle open, 13 the two bytes
// as a move's text (mostly no move), 14 reveal at the cell; any other byte
// is a typed character.
// The cell is column (cell & 7) - 1, row ((cell >> 3) & 7) - 1, where -1
// stands for no current cell.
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

// What holds after any move: the mirror, the counts, and a square's words
// and given word.
void CheckState(const lexigrid::GameSession& session)
{
    const GameState& state = session.State();
    Require(state.cells.size() == static_cast<std::size_t>(state.wordSize * state.wordSize), "cells of another size");
    for (int r = 0; r < state.wordSize; ++r)
        for (int c = 0; c < state.wordSize; ++c) {
            // A front-coded list may hold any byte in its words, and so may the square.
            Require(state.Cell(c, r) == state.Cell(r, c), "a cell differs from its mirror");
        }
    for (const auto count : state.tally) Require(count >= 0, "a count below 0");
    if (!state.hasSquare) return;
    const auto side = static_cast<std::size_t>(state.wordSize);
    Require(state.solution.size() == side, "a square of another size");
    for (std::size_t r = 0; r < side; ++r) {
        Require(state.solution[r].size() == side, "a square's word of another length");
        Require(session.Candidates().Contains(state.solution[r]), "a square's row that is no candidate word");
        for (std::size_t c = 0; c < side; ++c)
            Require(state.solution[r][c] == state.solution[c][r], "a square that is not symmetric");
        const int i = static_cast<int>(r);
        Require(state.Cell(i, 0) == lexigrid::Upper(state.solution[r][0]), "row 0 is not the given word");
    }
}

// "Used:" as the rules count it: each letter's cells outside row 0 and column 0.
void CheckUsed(const GameState& state)
{
    for (const lexigrid::LetterColumn& column : state.letters) {
        int used = 0;
        for (int x = 1; x < state.wordSize; ++x)
            for (int y = 1; y < state.wordSize; ++y)
                if (column.letter != lexigrid::kNeverWritten && state.Cell(x, y) == column.letter) ++used;
        Require(column.used == used, "a \"Used:\" count that is no recount of the cells");
    }
}

// A closing message agrees with the grid: every count as asked, and the
// built square or another.
void CheckClosing(const lexigrid::GameSession& session, const std::string& message)
{
    const GameState& state = session.State();
    for (const lexigrid::LetterColumn& column : state.letters)
        Require(column.used == column.needed, "a closing message with a count that disagrees");
    // The player's cells, folded, against the square's bytes as they stand.
    bool built = true;
    for (int r = 1; r < state.wordSize; ++r)
        for (int c = 1; c < state.wordSize; ++c)
            if ((static_cast<unsigned char>(state.Cell(c, r)) | 0x20) !=
                static_cast<unsigned char>(state.solution[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]))
                built = false;
    Require(message == (built ? lexigrid::kSolvedBuilt : lexigrid::kSolvedOther), "a closing message of the other kind");
}

class Game {
public:
    Game(std::uint8_t seed, std::string bytes) : bytes_(std::move(bytes))
    {
        // A clock that moves on at each look, as a player's moves are never
        // in the same millisecond: the game played last is the one kept last.
        session_.SetClock([this] { return ++nowMs_; }, [] { return lexigrid::CalendarDate{2026, 12, 25}; });
        session_.LoadBytes(bytes_, "General.dic");
        session_.Seed(seed);
        history_ = {session_.State()};
    }

    void Play(std::uint8_t what, std::uint8_t cell)
    {
        const int col = (cell & 7) - 1, row = ((cell >> 3) & 7) - 1;
        const std::string at = "@" + std::to_string(col) + "," + std::to_string(row);
        const GameState before = session_.State();
        const auto allowed = session_.Allowed();
        Outcome outcome;
        switch (what) {
        case 1: outcome = Act("restart"); break;
        case 2:
            outcome = Act("giveup");
            if (!before.hasSquare) Require(!outcome.changed, "I give up without a square changed the game");
            break;
        case 3:
        case 10: {
            if (newPuzzles_++ >= 4) return;  // each search may take its 10000 attempts
            const int size = what == 3 ? 4 + (cell & 1) : session_.ChosenSize();
            outcome = Act(what == 3 ? "new" + std::to_string(size) : "new");
            const GameState& state = session_.State();
            Require(state.wordSize == size, "the side is not the one asked for");
            Require(!session_.Allowed().Can("undo") && !session_.Allowed().Can("redo"), "a history across New Puzzle");
            Require(outcome.messages.empty() == state.hasSquare, "a message with a square, or none without");
            Require(outcome.found == state.hasSquare, "found and the square disagree");
            if (state.hasSquare)
                Require(outcome.summary == lexigrid::SummaryLine(lexigrid::CountLetters(state.solution)),
                        "a summary of other letters than the square's");
            history_ = {state};
            at_ = 0;
            break;
        }
        case 4:
            outcome = Act("undo");
            Require(allowed.Can("undo") == (at_ > 0), "undo allowed where nothing was done");
            if (at_ > 0) Require(session_.State() == history_[--at_], "undo did not give the earlier state back");
            return Check(before, outcome);
        case 5:
            outcome = Act("redo");
            if (at_ + 1 < history_.size()) Require(session_.State() == history_[++at_], "redo did not give the later state");
            else Require(!outcome.changed, "redo with nothing undone changed the game");
            return Check(before, outcome);
        case 6: outcome = Act("check"); break;
        case 7: outcome = Act("hint" + at); break;
        case 14: outcome = Act("reveal" + at); break;
        case 8: outcome = Act((cell & 1) ? "size5" : "size4"); break;
        case 9: outcome = Act((cell & 1) ? "show" : "hide"); break;
        case 11:
            outcome = Act("%{" + std::to_string(100 + cell) + "}@1,1");  // hex digits, each 0x100 or more
            Require(!outcome.changed && outcome.beeps == 0, "a key beyond a byte was taken");
            break;
        case 12: {
            if (!session_.Id()) return;
            // The puzzle open stays as it is, drawn anew.
            outcome = Act("open:" + session_.IdText());
            Require(session_.State() == before && outcome.changed && outcome.resized && outcome.found,
                    "opening the puzzle open changed it, or did not draw it");
            CheckState(session_);
            return;
        }
        case 13: {
            const char text[] = {static_cast<char>(cell), static_cast<char>(what)};
            outcome = session_.Act(std::string_view(text, 2));
            Require(!outcome.changed && outcome.messages.empty(), "two bytes that are no move changed the game");
            break;
        }
        default: {
            std::string key;
            if (what == ' ') key = "_";
            else if ((what >= 'a' && what <= 'z') || (what >= 'A' && what <= 'Z')) key = std::string(1, static_cast<char>(what));
            else key = {'%', "0123456789abcdef"[what >> 4], "0123456789abcdef"[what & 15]};
            outcome = Act(key + at);
            Require(outcome.beeps == 0 || !outcome.changed, "a key that changed a cell beeped");
            if (outcome.changed) CheckUsed(session_.State());
            break;
        }
        }
        if (what != 3 && what != 10 && outcome.changed && session_.Id()) {
            // A new move drops what could be redone.
            history_.resize(at_ + 1);
            history_.push_back(session_.State());
            ++at_;
            Require(!session_.Allowed().Can("redo"), "redo possible after a new move");
        }
        Check(before, outcome);
    }

    // What holds of every outcome.
    void Check(const GameState& before, const Outcome& outcome)
    {
        CheckState(session_);
        const GameState& state = session_.State();
        Require(outcome.changed == !(state == before), "an outcome that misstates a change");
        Require(outcome.possible == session_.Allowed(), "an outcome that misstates what is possible");
        for (const lexigrid::ActionInfo& action : lexigrid::Actions())
            Require(outcome.possible.count(action.name) == 1, "an action missing from what is possible");
        if (outcome.current) Require(session_.MayFill(outcome.current->col, outcome.current->row), "a current cell the player cannot fill");
        for (const int r : outcome.marks.rows) Require(r >= 1 && r < state.wordSize, "a marked row outside the player's rows");
        for (const int c : outcome.marks.letterColumns)
            Require(c >= 1 && c <= static_cast<int>(state.letters.size()), "a marked column outside the letters table");
        for (const lexigrid::Message& message : outcome.messages) {
            // The game's messages break at a lone carriage return.
            std::string joined;
            for (std::size_t i = 0; i < message.lines.size(); ++i) joined += (i ? "\r" : "") + message.lines[i];
            Require(joined == message.text, "a message whose lines are not its text");
            if (lexigrid::IsGoodNews(message.text)) CheckClosing(session_, message.text);
        }
    }

    // The saved game, restored into a session of the same list, is the same game.
    void CheckSaved()
    {
        lexigrid::GameSession restored;
        restored.SetClock([this] { return nowMs_; }, [] { return lexigrid::CalendarDate{2026, 12, 25}; });
        restored.LoadBytes(bytes_, "General.dic");
        // Both read the same clock, now stopped: the restored session's time away is none.
        const std::string saved = session_.SaveText();
        const bool ok = restored.Restore(saved);
        if (!session_.Id()) return;
        Require(ok, "a saved game that does not restore");
        Require(restored.State() == session_.State(), "a restored game differs");
        Require(restored.SaveText() == saved, "a restored game saves otherwise");
    }

private:
    Outcome Act(const std::string& text)
    {
        Require(lexigrid::ParseMove(text).has_value(), "a move the fuzzer writes that is no move");
        return session_.Act(std::string_view(text));
    }

    std::string bytes_;
    std::int64_t nowMs_ = 1'000'000;
    lexigrid::GameSession session_;
    std::vector<GameState> history_;  // the states since the last New Puzzle
    std::size_t at_ = 0;
    int newPuzzles_ = 0;
};

}  // namespace

void RestoreSaved(std::string_view text)
{
    lexigrid::GameSession session;
    session.LoadBytes("area card dart rear", "General.dic");
    if (!session.Restore(text)) {
        Require(session.State() == lexigrid::GameState{.labelled = true}, "a refused save left a game behind");
        return;
    }
    CheckState(session);
    lexigrid::GameSession again;
    again.LoadBytes("area card dart rear", "General.dic");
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
