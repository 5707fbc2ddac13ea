#include "square_walk.h"

#include <string>

namespace lexigrid {

SquareWalk::SquareWalk(const CandidateWords& words, int side, std::vector<bool>* used)
    : words_(words), side_(side), rows_(static_cast<std::size_t>(side > 0 ? side : 0)), at_(rows_.size()), used_(used)
{
}

std::uint64_t SquareWalk::CountFrom(std::size_t first)
{
    if (side_ < 1) return 0;
    Place(0, first);
    if (side_ > 1) return Rows(1);
    MarkRows(1);
    return 1;
}

bool SquareWalk::FindFrom(std::size_t first, std::uint64_t& index, Square& square)
{
    if (side_ < 1) return false;
    Place(0, first);
    const bool found = side_ > 1 ? Find(1, index) : index-- == 0;
    if (found) square = rows_;
    return found;
}

void SquareWalk::Place(int k, std::size_t at)
{
    rows_[static_cast<std::size_t>(k)] = words_[at];
    at_[static_cast<std::size_t>(k)] = at;
}

void SquareWalk::MarkRows(int rows)
{
    if (!used_) return;
    for (int r = 0; r < rows; ++r) (*used_)[at_[static_cast<std::size_t>(r)]] = true;
}

std::string SquareWalk::Prefix(int column, int rows) const
{
    std::string prefix;
    for (int r = 0; r < rows; ++r) prefix += rows_[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)];
    return prefix;
}

// Whether every later row still has a word that begins as its column does
// so far: cuts a dead branch rows before it would end.
bool SquareWalk::LaterRowsOpen(int k) const
{
    for (int j = k + 1; j < side_; ++j) {
        const auto [first, last] = words_.PrefixRange(Prefix(j, k + 1));
        if (first == last) return false;
    }
    return true;
}

std::uint64_t SquareWalk::Rows(int k)
{
    const auto [first, last] = words_.PrefixRange(Prefix(k, k));
    const bool lastRow = k == side_ - 1;
    // Ignoring case the range is exact for a list of a to z alone; a word
    // of any other bytes must still match letter for letter.
    if (lastRow && words_.AllFoldFree() && !used_) return last - first;
    std::uint64_t squares = 0;
    for (std::size_t at = first; at < last; ++at) {
        if (!RowFits(rows_, k, words_[at])) continue;
        Place(k, at);
        if (lastRow) {
            ++squares;
            MarkRows(side_);
        } else if (LaterRowsOpen(k)) {
            squares += Rows(k + 1);
        }
    }
    return squares;
}

// The same walk as Rows, stopping at square number `index`.
bool SquareWalk::Find(int k, std::uint64_t& index)
{
    const auto [first, last] = words_.PrefixRange(Prefix(k, k));
    const bool lastRow = k == side_ - 1;
    if (lastRow && words_.AllFoldFree()) {
        if (index >= last - first) {
            index -= last - first;
            return false;
        }
        Place(k, first + static_cast<std::size_t>(index));
        return true;
    }
    for (std::size_t at = first; at < last; ++at) {
        if (!RowFits(rows_, k, words_[at])) continue;
        Place(k, at);
        if (lastRow) {
            if (index-- == 0) return true;
        } else if (LaterRowsOpen(k) && Find(k + 1, index)) {
            return true;
        }
    }
    return false;
}

}  // namespace lexigrid
