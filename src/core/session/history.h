#pragma once

#include <cstdint>

#include "game/move_text.h"

namespace lexigrid {

// A move of the game as the session's history keeps it: a key, Restart,
// I give up or a word revealed, that changed the game. Only such moves are kept, so the key is
// a byte and the cell one of the grid's: four bytes a move.
struct PlayedMove {
    Move::Kind kind = Move::Kind::Key;
    char key = ' ';
    std::int8_t col = 0;
    std::int8_t row = 0;

    static PlayedMove Of(const Move& move)
    {
        return {move.kind, static_cast<char>(static_cast<unsigned char>(move.key)), static_cast<std::int8_t>(move.col),
                static_cast<std::int8_t>(move.row)};
    }
    Move ToMove() const
    {
        Move move{kind, static_cast<unsigned char>(key), col, row};
        return move;
    }
};

}  // namespace lexigrid
