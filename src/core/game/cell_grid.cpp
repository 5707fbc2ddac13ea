/*
 * Stores a grid's texts row by row in one vector and tells the listener, if one is set, of real
 * changes only. A resize is announced before and after it happens, a cell after it is written.
 */
#include "game/cell_grid.h"

#include <algorithm>

namespace lexigrid {

void CellGrid::SetSize(int cols, int rows)
{
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    if (cols == cols_ && rows == rows_) return;
    // Still the old size here, so a listener can read the grid as it was.
    if (listener_) listener_->SizeChanging();
    // A new vector, because a cell's index depends on the column count.
    std::vector<std::string> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] = std::move(cells_[static_cast<std::size_t>(r * cols_ + c)]);
    cells_ = std::move(cells);
    cols_ = cols;
    rows_ = rows;
    if (listener_) listener_->SizeChanged();
}

const std::string& CellGrid::Cell(int col, int row) const
{
    static const std::string empty;
    return Inside(col, row) ? cells_[static_cast<std::size_t>(row * cols_ + col)] : empty;
}

void CellGrid::SetCell(int col, int row, std::string text)
{
    if (!Inside(col, row)) return;
    std::string& cell = cells_[static_cast<std::size_t>(row * cols_ + col)];
    if (cell == text) return;  // a view repaints and announces only what changed
    cell = std::move(text);
    if (listener_) listener_->CellChanged(col, row);
}

}  // namespace lexigrid
