#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexigrid {

class TDic;

// A puzzle's ID: "SIZE-SEED-LIST", e.g. "5-3141592653-6b1e0a3c". SIZE is 4
// or 5, SEED the decimal seed (below 2^32) whose generator builds the
// square, LIST eight hex digits that fingerprint the word list. A square
// taken from the numbered squares of the list (today's square, or an
// unplayed one when the search gives only played ones) is "SIZE-nINDEX-LIST"
// instead, INDEX its number (SquareEnumeration). The same ID gives the same
// square on every platform with the same list.
//
// An ID also names the version of the search and of the numbering that
// make its square from SEED or INDEX: "-vN" after LIST, left out for
// version 1, which every ID so far has. A build that changes either counts
// the version up, and still opens older IDs as they were or refuses them
// by name; an ID of a later version than a build knows is refused.
inline constexpr int kIdVersion = 1;

struct PuzzleId {
    int size = 4;
    std::uint32_t seed = 0;
    std::uint32_t list = 0;
    std::optional<std::uint64_t> index{};  // a numbered square; the seed is unused
    int version = kIdVersion;
    bool operator==(const PuzzleId&) const = default;
};

std::string IdText(const PuzzleId& id);
// Empty for a text that is no ID; spaces around it are allowed.
std::optional<PuzzleId> ParseId(std::string_view text);
// The ID of `text` when it names a square of the list of fingerprint
// `list`; else nothing, and `refusal` gets the message that says why.
std::optional<PuzzleId> IdOfList(std::string_view text, std::uint32_t list, std::string& refusal);

// FNV-1a over the list's words as the store holds them, so a plain-text
// list and its compiled form have the same fingerprint.
std::uint32_t ListFingerprint(const TDic& dic);

}  // namespace lexigrid

#include "words/candidate_words.h"
#include "squares/random_source.h"
#include "squares/square_search.h"

namespace lexigrid {

// The seed of the next puzzle, drawn from the program's generator.
inline std::uint32_t DrawSeed(RandomSource& random) { return random.Below(0xffffffffu); }

// The search of New Puzzle, run with a generator of its own seeded with
// `seed`: so the seed alone names the square. `square` holds its rows.
inline bool SearchSeeded(const CandidateWords& words, std::uint32_t seed, Square& square)
{
    SeededRandom random(seed);
    return SearchSquare(words, random, square);
}

// The square an ID names: a numbered one from the enumeration that
// `squares()` gives (made only then, as making it walks every square), else
// the search of its seed. False when there is none.
template <class Squares>
bool SquareOfId(const PuzzleId& id, const CandidateWords& words, Squares&& squares, Square& square)
{
    if (id.index) {
        square = squares().At(*id.index);
        return !square.empty();
    }
    return SearchSeeded(words, id.seed, square);
}

}  // namespace lexigrid
