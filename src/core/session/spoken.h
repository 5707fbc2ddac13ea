#pragma once

#include <string>

#include "game/game_state.h"

namespace lexigrid {

// What a listener hears after a change that the player made or asked for,
// worded from the game's state. The visible texts stay as they are; these
// are for the ear only: letters spelled out one by one, cells counted from
// 1 as a listener counts, counts as "R 2 of 3" (used of the number to use).

// A grid cell as a screen reader names it: "row 2, column 3, E", "empty"
// for a blank one; a label's arrow ("Letters -->") is left out, since a
// listener would hear its signs one by one.
std::string SpokenCell(int col, int row, const std::string& text);

// A key typed at (col, row) whose cell held `before`: the letter now there
// (or "empty"), the cell and its mirror, and the counts of the letters that
// came and went. Empty when the cell did not change (a refused key, or one
// that only beeps): such a key says nothing.
std::string SpokenKey(const GameState& state, int col, int row, char before);

// After a New Puzzle that found a square: the given word spelled out and
// the letters to place with their numbers.
std::string SpokenNewPuzzle(const GameState& state);

// Back to a puzzle played before, as it was left: its size, the given word
// and what the grid holds.
std::string SpokenResumed(const GameState& state);

// After Restart puzzle: what the grid now holds.
std::string SpokenRestart(const GameState& state);

// After a word revealed through (col, row): that row's letters, and the
// row and column they fill.
std::string SpokenReveal(const GameState& state, int row);

// After I give up: the square's words, row by row.
std::string SpokenGiveUp(const GameState& state);

// After Undo or Redo: which, and the grid's rows as they now are.
std::string SpokenHistory(const char* what, const GameState& state);

}  // namespace lexigrid
