#include "squares/square_walk.h"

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

bool SquareWalk::VisitFrom(std::size_t first, const Visitor& visit)
{
    if (side_ < 1) return false;
    Place(0, first);
    return side_ > 1 ? Visit(1, visit) : visit(rows_);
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

// The walk of Rows, square by square.
bool SquareWalk::Visit(int k, const Visitor& visit)
{
    const auto [first, last] = words_.PrefixRange(Prefix(k, k));
    const bool lastRow = k == side_ - 1;
    for (std::size_t at = first; at < last; ++at) {
        if (!RowFits(rows_, k, words_[at])) continue;
        Place(k, at);
        if (lastRow ? visit(rows_) : LaterRowsOpen(k) && Visit(k + 1, visit)) return true;
    }
    return false;
}

}  // namespace lexigrid
