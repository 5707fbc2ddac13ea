#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "words/candidate_words.h"
#include "squares/square_search.h"

namespace lexigrid {

// A depth-first walk over the squares of one side, in a fixed order: by the
// position of row 0's word in the sorted list, then row 1's, and so on. Row
// k must begin with column k's letters so far, so only that prefix range of
// the list is looked at. Counting, marking the words of the squares and
// finding the square at a given place in that order all walk it.
class SquareWalk {
public:
    // `used`, when given, gets the flag of every word that stands in a square
    // walked over; it must hold one flag per candidate.
    SquareWalk(const CandidateWords& words, int side, std::vector<bool>* used = nullptr);

    // The squares whose row 0 is the word at `first`.
    std::uint64_t CountFrom(std::size_t first);

    // Shows each square whose row 0 is the word at `first` to `visit`, in
    // order, until `visit` returns true; true when it did.
    using Visitor = std::function<bool(const Square&)>;
    bool VisitFrom(std::size_t first, const Visitor& visit);

private:
    void Place(int k, std::size_t at);
    void MarkRows(int rows);
    std::string Prefix(int column, int rows) const;
    bool LaterRowsOpen(int k) const;
    std::uint64_t Rows(int k);
    bool Visit(int k, const Visitor& visit);

    const CandidateWords& words_;
    const int side_;
    Square rows_;
    std::vector<std::size_t> at_;  // the position of each row's word
    std::vector<bool>* used_;
};

}  // namespace lexigrid
