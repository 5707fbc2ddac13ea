#pragma once

#include <optional>

#include "game/grid_check.h"
#include "squares/square_search.h"

namespace lexigrid {

// A letter of the built square for one of the player's cells; typed there
// as a key, it goes into the cell and its mirror as any letter does.
struct Hint {
    int col;
    int row;
    char letter;  // a to z
    bool operator==(const Hint&) const = default;
};

// The hint for the current cell (col, row): that cell when it is one of the
// player's cells and empty; otherwise (filled, or in row 0 or column 0) the
// first empty cell in reading order, row by row; with no empty cell, the
// first cell in reading order whose letter is not the square's. Nothing
// when every cell holds the square's letter.
std::optional<Hint> HintFor(const PlayerGrid& grid, int col, int row, const Square& solution);

}  // namespace lexigrid
