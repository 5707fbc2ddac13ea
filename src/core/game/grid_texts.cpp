/*
 * Turns a game state into the texts a front end draws and finds the cells the player still has to
 * fill. Both grids are built row by row, the order in which At reads them back. The search for
 * empty cells walks the same order and wraps round at the end.
 */
#include "game/grid_texts.h"

namespace lexigrid {

const std::string& GridTexts::At(int col, int row) const
{
    static const std::string empty;
    if (col < 0 || row < 0 || col >= cols || row >= rows) return empty;
    return cells[static_cast<std::size_t>(row * cols + col)];
}

GridTexts LettergridTexts(const GameState& state)
{
    GridTexts texts{state.wordSize, state.wordSize, {}};
    for (int r = 0; r < state.wordSize; ++r)
        for (int c = 0; c < state.wordSize; ++c) texts.cells.push_back(CellText(state.Cell(c, r)));
    return texts;
}

GridTexts StatsGridTexts(const GameState& state)
{
    GridTexts texts{static_cast<int>(state.letters.size()) + 1, 3, {}};
    for (int r = 0; r < 3; ++r) {
        texts.cells.push_back(state.labelled ? kStatsLabels[r] : "");
        for (const LetterColumn& column : state.letters)
            texts.cells.push_back(r == 0 ? CellText(column.letter) : CountText(r == 1 ? column.needed : column.used));
    }
    return texts;
}

namespace rules {

bool MayFill(const GameState& state, int col, int row) { return col > 0 && row > 0 && state.Inside(col, row); }

bool EmptyAt(const GameState& state, int col, int row)
{
    const char cell = state.Cell(col, row);
    return MayFill(state, col, row) && (cell == kNeverWritten || cell == ' ');
}

// Starts from the given cell (0, 1), so the first cell tested is (1, 1).
std::optional<CellAt> FirstEmpty(const GameState& state) { return NextEmpty(state, 0, 1); }

std::optional<CellAt> NextEmpty(const GameState& state, int col, int row)
{
    const int size = state.wordSize;
    const int cells = size * size;
    if (cells <= 0) return std::nullopt;
    // The second remainder brings a negative position into range: with 16 cells, -1 becomes 15.
    const int from = ((row * size + col) % cells + cells) % cells;
    // Runs to `cells` inclusive, so the starting cell is tested last.
    for (int step = 1; step <= cells; ++step) {
        const int at = (from + step) % cells;
        if (EmptyAt(state, at % size, at / size)) return CellAt{at % size, at / size};
    }
    return std::nullopt;
}

}  // namespace rules
}  // namespace lexigrid
