#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "squares/square_search.h"

namespace lexigrid {

// A square as the letters of its main diagonal and above, row by row: row
// r from column r on (10 letters for 4 a side, 15 for 5). The rest mirrors
// them, so this names the square whatever list it came from.
std::string SquareKey(const Square& square);

// The squares a player has been given, of every size: kept so that New
// Puzzle gives none of them twice while others remain.
class PlayedSquares {
public:
    bool Contains(const Square& square) const { return keys_.count(SquareKey(square)) != 0; }
    // Once: adding a square already held changes nothing, nor does one
    // with a letter outside a to z (from a compiled list of other bytes).
    void Add(const Square& square);
    std::size_t Count() const { return order_.size(); }
    // Every square of `other` added, after those held.
    void Merge(const PlayedSquares& other);
    // A key as a line of the record holds it; false for a text that is no key.
    bool AddKeyText(std::string_view key);
    bool operator==(const PlayedSquares&) const = default;

    // One key a line, a to z only, in the order played.
    std::string ToText() const;
    // Nothing when any line is not a key (the caller starts afresh): a
    // line of letters a to z whose number is that of a square's key,
    // 3 (2 a side) to 325 (25 a side), each key once. An empty text is an
    // empty record.
    static std::optional<PlayedSquares> FromText(std::string_view text);

private:
    void AddKey(std::string key);

    std::unordered_set<std::string> keys_;
    std::vector<std::string> order_;
};

}  // namespace lexigrid
