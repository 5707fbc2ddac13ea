#pragma once

#include <sstream>
#include <string>

#include "game/cell_grid.h"

namespace lexigrid::test {

// A grid row by row, rows split by "|": a space cell as "_", an empty one as ".".
inline std::string Dump(const CellGrid& grid)
{
    std::string out;
    for (int r = 0; r < grid.RowCount(); ++r) {
        if (r) out += '|';
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::string& text = grid.Cell(c, r);
            out += text.empty() ? "." : text == " " ? "_" : text;
        }
    }
    return out;
}

// The letters table's columns after the labels: "A3/0 E2/0" (letter, to use, used).
inline std::string DumpTable(const CellGrid& table)
{
    std::string out;
    for (int c = 1; c < table.ColCount(); ++c) {
        if (c > 1) out += ' ';
        out += table.Cell(c, 0) + table.Cell(c, 1) + "/" + table.Cell(c, 2);
    }
    return out;
}

}  // namespace lexigrid::test
