#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "squares/calendar_date.h"

namespace lexigrid {

// One player's action, written as a short word:
//   "r@2,1"   the key r typed with the current cell at column 2, row 1
//             ("_" a space, "%08" any other byte as two hex digits);
//   "restart" Restart puzzle;   "giveup" I give up;
//   "undo", "redo";             "new4", "new5" New Puzzle of 4 or 5;
//   "check" Check;              "hint@2,1" Hint with the current cell there;
//   "today:2026-12-25" that day's square of the chosen size.
// A game is its puzzle's ID and the moves since, separated by spaces:
//   "4-1794063212-6b1e0a3c r@1,1 e@2,1 undo".
struct Move {
    enum class Kind { Key, Restart, GiveUp, Undo, Redo, NewPuzzle, Check, Hint, Today };
    Kind kind = Kind::Key;
    char key = ' ';
    int col = 0;  // Key, Hint
    int row = 0;
    int size = 4;  // NewPuzzle
    CalendarDate date{};  // Today
    bool operator==(const Move&) const = default;
};

std::string MoveText(const Move& move);
// Empty for a word that is no move.
std::optional<Move> ParseMove(std::string_view text);

// The moves of a text, separated by spaces; empty when any word is no move.
std::optional<std::vector<Move>> ParseMoves(std::string_view text);
std::string MovesText(const std::vector<Move>& moves);

}  // namespace lexigrid
