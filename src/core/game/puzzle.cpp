/*
 * Holds one puzzle's state and hands moves to the rules that change it. Check and HintAt work on a
 * grid copied out of that state and compare it with the solution, so neither changes the puzzle.
 */
#include "game/puzzle.h"

namespace lexigrid {

void Puzzle::Clear()
{
    const bool labelled = state_.labelled;
    state_ = {};
    state_.labelled = labelled;
}

void Puzzle::Again()
{
    if (!state_.hasSquare) return;
    // Copied first, because StartPuzzle is given the same state that holds the solution.
    const Square square = state_.solution;
    rules::StartPuzzle(state_, square);
}

KeyEffect Puzzle::Apply(const Move& move, const CandidateWords& words)
{
    switch (move.kind) {
    case Move::Kind::Key:
        // A character beyond a byte is none of the game's.
        if (move.key > 0xff) return {true};
        return rules::Key(state_, static_cast<char>(static_cast<unsigned char>(move.key)), move.col, move.row, words);
    case Move::Kind::Restart: {
        const GameState before = state_;
        rules::Restart(state_);
        // A restart is never refused, but it counts as a change only if the state differs
        // afterwards.
        return {false, !(state_ == before)};
    }
    case Move::Kind::GiveUp: {
        if (!state_.hasSquare) return {true};  // there is no square to show
        const GameState before = state_;
        rules::GiveUp(state_);
        return {false, !(state_ == before)};
    }
    case Move::Kind::Reveal:
        // The cell is tested before its row is used, so a reveal outside the player's cells is
        // refused and leaves the state alone.
        if (!MayFill(move.col, move.row)) return {true};
        return rules::RevealRow(state_, move.row, words);
    default: return {true};
    }
}

PlayerGrid Puzzle::Grid() const
{
    PlayerGrid grid(static_cast<std::size_t>(state_.wordSize));
    for (int r = 0; r < state_.wordSize; ++r)
        for (int c = 0; c < state_.wordSize; ++c) {
            const char cell = state_.Cell(c, r);
            grid[static_cast<std::size_t>(r)] += cell == kNeverWritten ? ' ' : cell;
        }
    return grid;
}

GridCheck Puzzle::Check(const CandidateWords& words) const
{
    return CheckGrid(Grid(), CountLetters(state_.solution), words);
}

std::optional<Hint> Puzzle::HintAt(int col, int row) const { return HintFor(Grid(), col, row, state_.solution); }

}  // namespace lexigrid
