#pragma once

#include <string>
#include <vector>

namespace lexigrid {

// What a shown meaning must be: one or two whole sentences (a capital
// first, a full stop last), at most kMaxMeaning characters of printable
// ASCII, never defining the word by itself or by its base.
inline constexpr std::size_t kMaxMeaning = 120;

// WordNet's gloss written as such a sentence: a capital first, a full stop
// last, WordNet's `quotes' as 'quotes'.
std::string Sentence(const std::string& gloss);

// What is wrong with `meaning` as the meaning of `word` under `base`, in a
// few words each ("over 120 characters (133)", "circular: ..."); empty
// when it is sound. With `fromWordNet`, `meaning` is a Sentence() of
// WordNet's gloss: its length is the gloss's, without the full stop added,
// and a gloss that ends at a colon or a semicolon, cut before its examples,
// is a fault too.
std::vector<std::string> MeaningFaults(const std::string& word, const std::string& base, const std::string& meaning,
                                       bool fromWordNet);

}  // namespace lexigrid
