#pragma once

#include <optional>

#include "game/game_state.h"
#include "game/grid_check.h"
#include "game/grid_texts.h"
#include "game/hint.h"
#include "game/move_text.h"

namespace lexigrid {

// One puzzle: its plain state and the rules that change it, as the
// original game plays it. It keeps no history, no IDs and no records: the
// session does.
class Puzzle {
public:
    const GameState& State() const { return state_; }

    // The letters table's row labels, written once the list is loaded.
    void SetLabelled(bool labelled) { state_.labelled = labelled; }
    // A New Puzzle that found `square`, or none of `wordSize`.
    void Start(const Square& square) { rules::StartPuzzle(state_, square); }
    void Blank(int wordSize) { rules::BlankPuzzle(state_, wordSize); }
    // No puzzle, as before the first; the labels stay.
    void Clear();
    // The same puzzle from its start again.
    void Again();

    // A move of the game: a key, Restart, I give up or a word revealed at a
    // player's cell (any other is refused); `words` decide whether a full
    // grid is solved.
    KeyEffect Apply(const Move& move, const CandidateWords& words);

    // The player's grid as letters, a space for an empty cell.
    PlayerGrid Grid() const;
    GridCheck Check(const CandidateWords& words) const;
    std::optional<Hint> HintAt(int col, int row) const;

    GridTexts LettergridTexts() const { return lexigrid::LettergridTexts(state_); }
    GridTexts StatsGridTexts() const { return lexigrid::StatsGridTexts(state_); }
    bool MayFill(int col, int row) const { return rules::MayFill(state_, col, row); }
    bool EmptyAt(int col, int row) const { return rules::EmptyAt(state_, col, row); }
    std::optional<CellAt> FirstEmpty() const { return rules::FirstEmpty(state_); }
    std::optional<CellAt> NextEmpty(int col, int row) const { return rules::NextEmpty(state_, col, row); }

private:
    GameState state_;
};

}  // namespace lexigrid
