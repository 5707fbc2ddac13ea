#include "records/player_record.h"

#include <algorithm>
#include <limits>

namespace lexigrid {

PuzzleEntry MergedEntry(const PuzzleEntry& stored, const PuzzleEntry& mine)
{
    PuzzleEntry merged = stored;
    if (stored.openedMs == 0 || (mine.openedMs != 0 && mine.openedMs < stored.openedMs))
        merged.openedMs = mine.openedMs;
    if (!merged.difficulty) merged.difficulty = mine.difficulty;
    if (!merged.day) merged.day = mine.day;
    merged.onItsDay = stored.onItsDay || mine.onItsDay;
    merged.counted = std::max(stored.counted, mine.counted);
    // The clock that started first, with the time it spent out of sight;
    // of one start, what this session knows.
    if (mine.clock.firstLetterMs &&
        (!stored.clock.firstLetterMs || *mine.clock.firstLetterMs <= *stored.clock.firstLetterMs)) {
        const bool same = stored.clock.firstLetterMs == mine.clock.firstLetterMs;
        merged.clock.firstLetterMs = mine.clock.firstLetterMs;
        merged.clock.awayMs = same ? std::max(stored.clock.awayMs, mine.clock.awayMs) : mine.clock.awayMs;
        merged.clock.hiddenMs = mine.clock.hiddenMs;
    }
    // The first end counts, with the help given before it.
    const bool storedEnded = stored.end != PuzzleEnd::None, mineEnded = mine.end != PuzzleEnd::None;
    const PuzzleEntry* first = nullptr;
    if (storedEnded && mineEnded)
        first = mine.clock.endMs && (!stored.clock.endMs || *mine.clock.endMs < *stored.clock.endMs) ? &mine : &stored;
    else if (storedEnded || mineEnded)
        first = storedEnded ? &stored : &mine;
    if (first) {
        merged.end = first->end;
        merged.helped = first->helped;
        merged.clock.endMs = first->clock.endMs;
    } else {
        merged.helped = stored.helped || mine.helped;
    }
    return merged;
}

const PuzzleEntry* PlayerRecord::Find(const std::string& id) const
{
    const auto found = puzzles_.find(id);
    return found == puzzles_.end() ? nullptr : &found->second;
}

PuzzleEntry* PlayerRecord::Find(const std::string& id)
{
    const auto found = puzzles_.find(id);
    return found == puzzles_.end() ? nullptr : &found->second;
}

bool PlayerRecord::Open(const std::string& id, const PuzzleEntry& entry)
{
    return puzzles_.emplace(id, entry).second;
}

void PlayerRecord::ResetStatistics(std::int64_t nowMs)
{
    base_.reset();
    resetMs_ = std::max(nowMs, resetMs_.value_or(nowMs));
}

PlayTotals PlayerRecord::Totals() const
{
    PlayTotals stats = base_.value_or(PlayTotals{});
    std::vector<const PuzzleEntry*> counted;
    for (const auto& [id, entry] : puzzles_)
        if (!resetMs_ || entry.openedMs > *resetMs_) counted.push_back(&entry);
    for (const PuzzleEntry* entry : counted)
        if (entry->counted == PuzzleEntry::Counted::No) CountPlayed(stats, entry->size, entry->difficulty);
    // The ends in the order of the days they count for, so that runs add up.
    const auto runDay = [](const PuzzleEntry* entry) {
        return entry->onItsDay && entry->day ? DayNumber(*entry->day) : std::numeric_limits<std::int64_t>::min();
    };
    std::stable_sort(counted.begin(), counted.end(),
                     [&](const PuzzleEntry* a, const PuzzleEntry* b) { return runDay(a) < runDay(b); });
    for (const PuzzleEntry* entry : counted) {
        if (entry->counted == PuzzleEntry::Counted::Ended) continue;
        if (entry->end == PuzzleEnd::Solved)
            CountSolved(stats, entry->size, entry->difficulty, entry->helped, entry->onItsDay ? entry->day : std::nullopt);
        else if (entry->end == PuzzleEnd::GivenUp)
            CountGivenUp(stats, entry->size);
    }
    return stats;
}

void PlayerRecord::Merge(const PlayerRecord& other)
{
    played_.Merge(other.played_);
    // A later reset wins, and with it the totals it left.
    if (other.resetMs_ && (!resetMs_ || *other.resetMs_ > *resetMs_)) {
        resetMs_ = other.resetMs_;
        base_ = other.base_;
    } else if (other.resetMs_ == resetMs_ && !base_) {
        base_ = other.base_;
    }
    for (const auto& [id, entry] : other.puzzles_) {
        const auto [at, added] = puzzles_.emplace(id, entry);
        if (!added) at->second = MergedEntry(at->second, entry);
    }
}

}  // namespace lexigrid
