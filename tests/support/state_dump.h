#pragma once

#include <string>

#include "game/game_state.h"

namespace lexigrid::test {

// The puzzle grid row by row, rows split by "|": a space as "_", a cell
// never written as ".".
inline std::string Dump(const GameState& state)
{
    std::string out;
    for (int r = 0; r < state.wordSize; ++r) {
        if (r) out += '|';
        for (int c = 0; c < state.wordSize; ++c) {
            const char cell = state.Cell(c, r);
            out += cell == kNeverWritten ? '.' : cell == ' ' ? '_' : cell;
        }
    }
    return out;
}

// The letters table's columns after the labels: "A3/0 E2/0" (letter, to use, used).
inline std::string DumpTable(const GameState& state)
{
    std::string out;
    for (const LetterColumn& column : state.letters) {
        if (!out.empty()) out += ' ';
        out.append(CellText(column.letter)).append(CountText(column.needed)).append("/").append(CountText(column.used));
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

namespace lexigrid::test {

// Words joined by spaces.
inline std::string Join(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
    return out;
}

}  // namespace lexigrid::test
