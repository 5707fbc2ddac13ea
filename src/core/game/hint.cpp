/*
 * Picks one cell and the letter the solution has there. The current cell comes first if it is
 * empty, then the first empty cell in reading order, then the first wrong one; a grid that matches
 * the solution gives nothing.
 */
#include "game/hint.h"

namespace lexigrid {
namespace {

char At(const PlayerGrid& grid, int col, int row)
{
    // A negative index becomes a huge unsigned one and so reads as a space.
    const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(col);
    return r < grid.size() && c < grid[r].size() ? grid[r][c] : ' ';
}

bool Empty(char cell)
{
    const unsigned char folded = static_cast<unsigned char>(cell) | 0x20;
    return folded < 'a' || folded > 'z';
}

// The square's letter for (col, row): letter row of word col.
char Wanted(const Square& solution, int col, int row)
{
    return solution[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

}  // namespace

std::optional<Hint> HintFor(const PlayerGrid& grid, int col, int row, const Square& solution)
{
    const int side = static_cast<int>(solution.size());
    // A shorter word would make Wanted read past its end.
    for (const std::string& word : solution)
        if (static_cast<int>(word.size()) < side) return std::nullopt;
    const bool inside = col >= 1 && row >= 1 && col < side && row < side;
    if (inside && Empty(At(grid, col, row))) return Hint{col, row, Wanted(solution, col, row)};
    // Wrong letters are considered only in the second pass, once no empty cell is left.
    for (const bool wrongToo : {false, true})
        for (int r = 1; r < side; ++r)
            for (int c = 1; c < side; ++c) {
                const char cell = At(grid, c, r);
                const char wanted = Wanted(solution, c, r);
                const bool pick = Empty(cell) || (wrongToo && (static_cast<unsigned char>(cell) | 0x20) != wanted);
                if (pick) return Hint{c, r, wanted};
            }
    return std::nullopt;
}

}  // namespace lexigrid
