#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace lexigrid {

// The texts of a grid's cells as a front end draws them, (col, row) from
// (0, 0) at the top left.
struct GridTexts {
    int cols = 0;
    int rows = 0;
    std::vector<std::string> cells;  // row by row
    // The empty string outside the grid.
    const std::string& At(int col, int row) const;
    bool operator==(const GridTexts&) const = default;
};

// The puzzle grid's cells: a letter, a space, or "" for one never written.
GridTexts LettergridTexts(const GameState& state);
// The letters table: the labels' column (empty until the list is loaded),
// then a column a letter: the letter, the number to use and the number used.
GridTexts StatsGridTexts(const GameState& state);

// A cell of the puzzle grid: (col, row).
struct CellAt {
    int col = 0;
    int row = 0;
    bool operator==(const CellAt&) const = default;
};

namespace rules {

// Whether the player may type into (col, row): a cell of the grid outside
// the given row 0 and column 0.
bool MayFill(const GameState& state, int col, int row);
// Whether (col, row) is one of the player's cells and empty: never written
// or a space.
bool EmptyAt(const GameState& state, int col, int row);
// The player's cells that are empty (never written or a space), in reading
// order: the first, and the next after (col, row), going on from the top
// after the last and ending with (col, row) itself; nothing when none is.
std::optional<CellAt> FirstEmpty(const GameState& state);
std::optional<CellAt> NextEmpty(const GameState& state, int col, int row);

}  // namespace rules
}  // namespace lexigrid
