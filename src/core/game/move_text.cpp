#include "game/move_text.h"

#include <charconv>

namespace lexigrid {
namespace {

constexpr const char* kHex = "0123456789abcdef";

bool ParseInt(std::string_view text, int& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<char> ParseKey(std::string_view text)
{
    if (text == "_") return ' ';
    if (text.size() == 1 && ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'))) return text[0];
    if (text.size() != 3 || text[0] != '%') return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 3, value, 16);
    if (error != std::errc() || end != text.data() + 3) return std::nullopt;
    return static_cast<char>(value);
}

}  // namespace

std::string MoveText(const Move& move)
{
    switch (move.kind) {
    case Move::Kind::Restart: return "restart";
    case Move::Kind::GiveUp: return "giveup";
    case Move::Kind::Undo: return "undo";
    case Move::Kind::Redo: return "redo";
    case Move::Kind::NewPuzzle: return "new" + std::to_string(move.size);
    case Move::Kind::Check: return "check";
    case Move::Kind::Today: return "today:" + FormatDate(move.date);
    case Move::Kind::Hint: return "hint@" + std::to_string(move.col) + "," + std::to_string(move.row);
    case Move::Kind::Key: break;
    }
    const auto code = static_cast<unsigned char>(move.key);
    std::string key;
    if (code == ' ')
        key = "_";
    else if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'))
        key = std::string(1, move.key);
    else
        key = {'%', kHex[code >> 4], kHex[code & 15]};
    return key + "@" + std::to_string(move.col) + "," + std::to_string(move.row);
}

std::optional<Move> ParseMove(std::string_view text)
{
    if (text == "restart") return Move{Move::Kind::Restart};
    if (text == "giveup") return Move{Move::Kind::GiveUp};
    if (text == "undo") return Move{Move::Kind::Undo};
    if (text == "redo") return Move{Move::Kind::Redo};
    if (text == "new4" || text == "new5") return Move{Move::Kind::NewPuzzle, ' ', 0, 0, text[3] - '0'};
    if (text == "check") return Move{Move::Kind::Check};
    if (text.rfind("today:", 0) == 0) {
        const auto date = ParseDate(text.substr(6));
        if (!date) return std::nullopt;
        Move move{Move::Kind::Today};
        move.date = *date;
        return move;
    }
    const auto at = text.find('@');
    const auto comma = text.find(',', at == std::string_view::npos ? 0 : at);
    if (at == std::string_view::npos || comma == std::string_view::npos) return std::nullopt;
    Move move;
    if (!ParseInt(text.substr(at + 1, comma - at - 1), move.col) || !ParseInt(text.substr(comma + 1), move.row))
        return std::nullopt;
    if (text.substr(0, at) == "hint") {
        move.kind = Move::Kind::Hint;
        return move;
    }
    const auto key = ParseKey(text.substr(0, at));
    if (!key) return std::nullopt;
    move.key = *key;
    return move;
}

std::optional<std::vector<Move>> ParseMoves(std::string_view text)
{
    std::vector<Move> moves;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        const auto end = std::min(text.find(' '), text.size());
        const auto move = ParseMove(text.substr(0, end));
        if (!move) return std::nullopt;
        moves.push_back(*move);
        text.remove_prefix(end);
    }
    return moves;
}

std::string MovesText(const std::vector<Move>& moves)
{
    std::string out;
    for (const Move& move : moves) {
        if (!out.empty()) out += ' ';
        out += MoveText(move);
    }
    return out;
}

}  // namespace lexigrid
