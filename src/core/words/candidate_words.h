#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexigrid {

// Orders by bytes with A to Z folded onto a to z: plain alphabetical order
// for words of a to z.
bool LessIgnoringCase(std::string_view a, std::string_view b);

// The words of one length, sorted ignoring case, each held once.
class CandidateWords {
public:
    // Adds the words in order; one equal (ignoring case) to a word already
    // held is left out, as a sorted insert would.
    void Assign(std::vector<std::string> words);

    std::size_t Count() const { return words_.size(); }
    bool Empty() const { return words_.empty(); }
    const std::string& operator[](std::size_t i) const { return words_[i]; }
    const std::vector<std::string>& Words() const { return words_; }

    // True when every word is of a to z alone: then words equal ignoring
    // case are equal, and a word that begins with a prefix ignoring case
    // begins with it exactly.
    bool AllFoldFree() const { return allFoldFree_; }

    // Binary search, ignoring case.
    bool Contains(std::string_view word) const;
    // The positions [first, last) of the words that begin with `prefix`,
    // ignoring case.
    std::pair<std::size_t, std::size_t> PrefixRange(std::string_view prefix) const;

private:
    std::vector<std::string> words_;
    bool allFoldFree_ = true;
    // Every word's bytes side by side, when all are of a to z and of one
    // length: the search's binary searches then compare bytes in place,
    // without going through each string (which costs most in WebAssembly).
    std::string packed_;
    std::size_t width_ = 0;  // their length; 0 when not packed
};

}  // namespace lexigrid
