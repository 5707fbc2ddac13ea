#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "squares/calendar_date.h"
#include "words/difficulty.h"
#include "squares/played_squares.h"
#include "session/share_text.h"
#include "records/totals.h"

namespace lexigrid {

enum class PuzzleEnd { None, Solved, GivenUp };

// One puzzle the player opened, by its ID. The statistics are counted from
// these rather than kept as totals, so that two windows or tabs that each
// add puzzles to one record can be merged without either losing a play,
// and a puzzle opened again is counted once.
struct PuzzleEntry {
    int size = 4;
    std::int64_t openedMs = 0;  // 0 when not known (a record of an earlier version)
    std::optional<Difficulty> difficulty;
    std::optional<CalendarDate> day;  // it is the square of that day
    bool onItsDay = false;            // opened on that day: its solve counts for that day's run
    bool helped = false;              // a check or a hint before its end
    PuzzleEnd end = PuzzleEnd::None;  // its first end, which Undo does not take back
    PlayClock clock;
    // What the totals of an earlier version already count of it.
    enum class Counted { No, Played, Ended };
    Counted counted = Counted::No;
    std::vector<std::string> unknown;  // fields of a later version, written back as they came
    bool operator==(const PuzzleEntry&) const = default;
};

// The same puzzle as two records hold it, in one: its first end with the
// help given before it, the earliest times, every fact either knew.
// `stored`'s unknown fields are kept.
PuzzleEntry MergedEntry(const PuzzleEntry& stored, const PuzzleEntry& mine);

// What a player keeps beyond one game: the squares played, every puzzle
// opened, and totals of an earlier version's record. Merging two records
// keeps everything of both, in any order, any number of times.
class PlayerRecord {
public:
    PlayedSquares& Played() { return played_; }
    const PlayedSquares& Played() const { return played_; }

    const PuzzleEntry* Find(const std::string& id) const;
    PuzzleEntry* Find(const std::string& id);
    // The entry of `id`, `entry` when there was none; true when it is new.
    bool Open(const std::string& id, const PuzzleEntry& entry);
    const std::map<std::string, PuzzleEntry>& Puzzles() const { return puzzles_; }
    void Put(const std::string& id, PuzzleEntry entry) { puzzles_[id] = std::move(entry); }

    // Totals from before puzzles were kept one by one; nothing without.
    const std::optional<PlayTotals>& Base() const { return base_; }
    void SetBase(std::optional<PlayTotals> base) { base_ = base; }
    std::optional<std::int64_t> ResetMs() const { return resetMs_; }
    void SetResetMs(std::optional<std::int64_t> ms) { resetMs_ = ms; }

    // The statistics from now on count only puzzles opened after `nowMs`.
    void ResetStatistics(std::int64_t nowMs);
    PlayTotals Totals() const;

    // Everything `other` holds added to this record.
    void Merge(const PlayerRecord& other);

    bool operator==(const PlayerRecord&) const = default;

private:
    PlayedSquares played_;
    std::optional<PlayTotals> base_;
    std::optional<std::int64_t> resetMs_;
    std::map<std::string, PuzzleEntry> puzzles_;
};

}  // namespace lexigrid
