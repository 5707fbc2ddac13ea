#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "squares/calendar_date.h"

namespace lexigrid {

// One player's action, written as a short word:
//   "r@2,1"   the key r typed with the current cell at column 2, row 1
//             ("_" a space, "%08" any other byte as two hex digits,
//             "%{1f600}" a character beyond a byte by its code point);
//   "restart" Restart puzzle;   "giveup" I give up;
//   "undo", "redo";             "new4", "new5" New Puzzle of 4 or 5;
//   "new"     New Puzzle of the chosen size;
//   "check" Check;              "hint@2,1" Hint with the current cell there;
//   "reveal@2,1" the square's word through the current cell, row 1 there;
//   "today"   today's square of the chosen size, by the session's clock;
//   "today:2026-12-25" that day's square of the chosen size;
//   "open:4-1794063212-6b1e0a3c" the puzzle of an ID (or a link) as typed;
//   "size4", "size5" the word size choice;
//   "reset-statistics";         "hide", "show" the game out of sight and back.
// A game is its puzzle's ID and the moves since, separated by spaces:
//   "4-1794063212-6b1e0a3c r@1,1 e@2,1 undo".
struct Move {
    enum class Kind : std::uint8_t {
        Key, Restart, GiveUp, Undo, Redo, NewPuzzle, Check, Hint, Today,
        Open, Size, ResetStatistics, Hide, Show, Reveal,
    };
    Kind kind = Kind::Key;
    char32_t key = U' ';  // a code point; the game holds those of a byte only
    int col = 0;  // Key, Hint, Reveal
    int row = 0;
    int size = 4;  // NewPuzzle (0: the chosen size), Size
    std::optional<CalendarDate> date{};  // Today; none: the session's own date
    std::string id{};  // Open: the text as typed
    bool operator==(const Move&) const = default;
};

// The key of a byte as a key move: a char's byte value, never negative.
inline Move KeyMove(char key, int col, int row)
{
    Move move{Move::Kind::Key, static_cast<unsigned char>(key), col, row};
    return move;
}

std::string MoveText(const Move& move);
// Empty for a word that is no move.
std::optional<Move> ParseMove(std::string_view text);

// The moves of a text, separated by spaces; empty when any word is no move.
std::optional<std::vector<Move>> ParseMoves(std::string_view text);
std::string MovesText(const std::vector<Move>& moves);

}  // namespace lexigrid
