#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/player_record.h"

namespace lexigrid {

// What the game keeps between runs, as text lines:
//
//   lexigrid-game 2
//   size 5
//   played cardreaart                  a square played (PlayedSquares)
//   stats 4 played 12                  totals of an earlier version's record
//   reset 1800000000000                statistics reset then (ms since 1970)
//   puzzle ID opened=MS level=easy day=2026-12-25 onday helped end=solved first=MS ended=MS
//   game ID at=2 changed=MS r@1,1 e@2,1 restart
//
// The header's number is the format's major version, optionally followed
// by a minor one ("2.1"). A later minor version only adds: this reader skips
// the lines and the key=value fields it does not know, and writes them back
// as they came. A later major version is not read at all (NewerSaveVersion)
// and must not be written over. Lines end with LF or CR LF. A line that
// cannot be read (damaged, or of a later version) is kept as it is, so that
// nothing read is ever written back less; a text that is not a save at all
// is kept so too. Version 1 (one game, totals for statistics) is read and
// turned into this form.

inline constexpr int kSaveMajorVersion = 2;
// Reading stops here: far beyond years of play (each puzzle opened takes
// under a hundred bytes), and a guard against reading anything else whole.
inline constexpr std::size_t kLongestSave = 16u << 20;
// The games kept besides their records, the most recently played first:
// any of them can be gone back to with its letters and history.
inline constexpr std::size_t kKeptGames = 20;

// A game, kept to be played on: its ID and moves as written, and where in
// its history it stands.
struct KeptGame {
    std::string id;
    std::string moves;  // the move words, separated by spaces
    std::size_t at = 0;
    std::int64_t changedMs = 0;
    std::vector<std::string> unknown;  // fields of a later version
    bool operator==(const KeptGame&) const = default;
};

struct SavedGame {
    int size = 0;  // the word size chosen; 0 when the text names none
    PlayerRecord record;
    std::map<std::string, KeptGame> games;  // by ID
    std::vector<std::string> unknown;       // lines kept as they came
    bool operator==(const SavedGame&) const = default;
};

// The major version of a save written by a later Lexigrid than this one.
std::optional<int> NewerSaveVersion(std::string_view text);
// Never fails: what it cannot read it keeps (SavedGame::unknown).
SavedGame ReadSavedGame(std::string_view text);
std::string WriteSavedGame(const SavedGame& saved);

// What `mine` adds to `stored` (another window's or tab's): every record
// of both; of a game kept by both, the one played last; `stored`'s unknown
// lines (it is the newer read); the kKeptGames games played last.
SavedGame MergedSave(SavedGame stored, const SavedGame& mine);

}  // namespace lexigrid
