#pragma once

#include <sstream>
#include <string>

#include "cell_grid.h"
#include "letter_tally.h"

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

// The counts above 0: "a3 e2 r3 t1".
inline std::string DumpTally(const LetterTally& tally)
{
    std::string out;
    for (int i = 0; i < 26; ++i) {
        if (tally[static_cast<std::size_t>(i)] == 0) continue;
        if (!out.empty()) out += ' ';
        out += static_cast<char>('a' + i) + std::to_string(tally[static_cast<std::size_t>(i)]);
    }
    return out;
}

}  // namespace lexigrid::test
