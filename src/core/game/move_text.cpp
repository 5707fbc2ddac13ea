/*
 * Translates moves to short words and back, so that a game can be kept and read as plain text.
 * MoveText writes one word and ParseMove reads one; MovesText and ParseMoves do the same for a
 * list, with spaces between the words. ParseMove tries the fixed words first, then the ones with a
 * prefix, and last the form with a cell, where anything but "hint" and "reveal" has to be a key.
 * One bad word makes ParseMoves refuse the whole text.
 */
#include "game/move_text.h"

#include <charconv>

namespace lexigrid {
namespace {

constexpr const char* kHex = "0123456789abcdef";
// The largest code point there is.
constexpr char32_t kLastCodePoint = 0x10ffff;

bool ParseInt(std::string_view text, int& out)
{
    // Parsing has to reach the end of the text, so "2x" fails just as an empty or overflowing
    // number does; a minus sign is accepted.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseHex(std::string_view text, unsigned& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<char32_t> ParseKey(std::string_view text)
{
    if (text == "_") return U' ';
    if (text.size() == 1 && ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z')))
        return static_cast<char32_t>(text[0]);
    unsigned value = 0;
    // Two hex digits cover a byte: "%08" gives 8. The braced form below takes only values above
    // 0xff and no leading zero, so a larger code point has a single length.
    if (text.size() == 3 && text[0] == '%' && ParseHex(text.substr(1), value)) return value;
    // Beyond a byte: "%{1f600}", at most six digits, no sign.
    if (text.size() >= 4 && text.size() <= 9 && text.substr(0, 2) == "%{" && text.back() == '}' &&
        text[2] != '+' && text[2] != '0' && ParseHex(text.substr(2, text.size() - 3), value) && value > 0xff && value <= kLastCodePoint)
        return value;
    return std::nullopt;
}

std::string KeyText(char32_t code)
{
    if (code == U' ') return "_";
    if ((code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z')) return std::string(1, static_cast<char>(code));
    // The high half of the byte comes first: 0x2c gives kHex[2] and kHex[12], so a comma is
    // written "%2c".
    if (code <= 0xff) return {'%', kHex[code >> 4], kHex[code & 15]};
    std::string digits;
    // Digits come out lowest first and are put in front: 0x1f600 yields 0, 0, 6, f, 1 and ends as
    // "1f600". The code is above 0xff here, so there is at least one digit.
    for (; code; code >>= 4) digits.insert(digits.begin(), kHex[code & 15]);
    return "%{" + digits + "}";
}

std::string At(const char* word, const Move& move)
{
    return std::string(word) + "@" + std::to_string(move.col) + "," + std::to_string(move.row);
}

}  // namespace

std::string MoveText(const Move& move)
{
    switch (move.kind) {
    case Move::Kind::Restart: return "restart";
    case Move::Kind::GiveUp: return "giveup";
    case Move::Kind::Undo: return "undo";
    case Move::Kind::Redo: return "redo";
    case Move::Kind::NewPuzzle: return move.size == 0 ? "new" : "new" + std::to_string(move.size);
    case Move::Kind::Check: return "check";
    case Move::Kind::Today: return move.date ? "today:" + FormatDate(*move.date) : "today";
    case Move::Kind::Hint: return At("hint", move);
    case Move::Kind::Reveal: return At("reveal", move);
    case Move::Kind::Open: return "open:" + move.id;
    case Move::Kind::Size: return "size" + std::to_string(move.size);
    case Move::Kind::ResetStatistics: return "reset-statistics";
    case Move::Kind::Hide: return "hide";
    case Move::Kind::Show: return "show";
    case Move::Kind::Key: break;
    }
    return At(KeyText(move.key).c_str(), move);
}

std::optional<Move> ParseMove(std::string_view text)
{
    if (text == "restart") return Move{Move::Kind::Restart};
    if (text == "giveup") return Move{Move::Kind::GiveUp};
    if (text == "undo") return Move{Move::Kind::Undo};
    if (text == "redo") return Move{Move::Kind::Redo};
    if (text == "new") return Move{Move::Kind::NewPuzzle, U' ', 0, 0, 0};
    // The digit is the character itself less '0': for "new5", text[3] is '5' and the size becomes
    // 5.
    if (text == "new4" || text == "new5") return Move{Move::Kind::NewPuzzle, U' ', 0, 0, text[3] - '0'};
    if (text == "size4" || text == "size5") return Move{Move::Kind::Size, U' ', 0, 0, text[4] - '0'};
    if (text == "check") return Move{Move::Kind::Check};
    if (text == "reset-statistics") return Move{Move::Kind::ResetStatistics};
    if (text == "hide") return Move{Move::Kind::Hide};
    if (text == "show") return Move{Move::Kind::Show};
    if (text == "today") return Move{Move::Kind::Today};
    if (text.rfind("today:", 0) == 0) {
        const auto date = ParseDate(text.substr(6));
        if (!date) return std::nullopt;
        Move move{Move::Kind::Today};
        move.date = *date;
        return move;
    }
    if (text.rfind("open:", 0) == 0) {
        Move move{Move::Kind::Open};
        move.id = std::string(text.substr(5));
        return move;
    }
    const auto at = text.find('@');
    // The comma is looked for after the '@'. KeyText writes these two characters as "%40" and
    // "%2c", so a typed one can't be mistaken for a separator.
    const auto comma = text.find(',', at == std::string_view::npos ? 0 : at);
    if (at == std::string_view::npos || comma == std::string_view::npos) return std::nullopt;
    Move move;
    if (!ParseInt(text.substr(at + 1, comma - at - 1), move.col) || !ParseInt(text.substr(comma + 1), move.row))
        return std::nullopt;
    const std::string_view word = text.substr(0, at);
    if (word == "hint" || word == "reveal") {
        move.kind = word == "hint" ? Move::Kind::Hint : Move::Kind::Reveal;
        return move;
    }
    const auto key = ParseKey(word);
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
        // The last word has no space after it; find then gives npos, which min cuts down to the
        // length of the text.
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
