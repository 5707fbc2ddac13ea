#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "words/definitions.h"
#include "wordnet.h"

namespace lexigrid {

// How familiar the list's words are, from SUBTLEX-US's counts in its 51
// million words of subtitles, as Zipf values in hundredths (log10 of the
// count per billion words; 0 for a word the corpus lacks).
int ZipfOfCount(std::uint64_t count);

// data/frequencies.txt: for each word of `wanted` (the list's words and
// their bases), "word own family": the word's own Zipf value and that of
// its family, the counts of every word of the corpus that is a form of it
// by WordNet's analyses ("elect": elect, elects, elected, electing), the
// word itself always among them. Sorted, one line a word.
std::string FrequencyLines(const WordNet& wordnet, const std::map<std::string, std::uint64_t>& counts,
                           const std::set<std::string>& wanted);

// The Frequencies.txt shipped beside the list, "word zipf" a line for
// each word of `words`: the more familiar of the word itself and the family
// of the base its meaning stands under in `definitions` (the word itself
// without one), so that "robes" rates as "robe" and "elect" as "elected".
// `frequencies` holds FrequencyLines' lines; the words whose base it
// lacks go to `unknown` (they rate by their own value).
std::string FamiliarityLines(const std::string& frequencies, const Definitions& definitions,
                             const std::vector<std::string>& words, std::vector<std::string>& unknown);

}  // namespace lexigrid
