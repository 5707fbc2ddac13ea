#pragma once

#include <string>
#include <vector>

namespace lexigrid {

// Told when a grid changes, so that a view can follow.
class GridListener {
public:
    virtual ~GridListener() = default;
    virtual void CellChanged(int col, int row) = 0;
    virtual void SizeChanging() = 0;
    virtual void SizeChanged() = 0;
};

// The texts of a grid's cells, addressed (column, row) from (0, 0) at the
// top left. A cell never written holds the empty string.
class CellGrid {
public:
    CellGrid(int cols, int rows) { SetSize(cols, rows); }

    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    // Cells inside both the old and the new size keep their texts.
    void SetSize(int cols, int rows);

    // The empty string outside the grid.
    const std::string& Cell(int col, int row) const;
    // Ignored outside the grid. The listener hears only of a changed text.
    void SetCell(int col, int row, std::string text);

    void SetListener(GridListener* listener) { listener_ = listener; }

private:
    bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

    int cols_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;  // row by row
    GridListener* listener_ = nullptr;
};

}  // namespace lexigrid
