#pragma once

#include <set>
#include <string>
#include <vector>

#include "meaning_overrides.h"
#include "wordnet.h"

namespace lexigrid {

// The word list against WordNet and the editors' meanings: its definitions
// file, and the words that break the rules: each word has an entry,
// directly or through its base form, or is kept by name; each shown
// meaning is sound (meaning_text.h), WordNet's or the editors'; each kept
// word has the editors' meaning; the editors give meanings of listed words
// only.
struct ListDefinitions {
    std::string file;  // the definitions file's bytes
    std::size_t defined = 0;
    std::size_t overridden = 0;
    std::vector<std::string> missing;         // no entry and not kept
    std::vector<std::string> keptNeedlessly;  // kept, though WordNet has it
    std::vector<std::string> keptUnlisted;    // kept, though not in the list
    // "word: fault" for each meaning at fault, the editors' file's own faults
    // ("meanings.txt:12: ..."), overrides of words not in the list and kept
    // words without a meaning.
    std::vector<std::string> faults;
    bool Holds() const
    {
        return missing.empty() && keptNeedlessly.empty() && keptUnlisted.empty() && faults.empty();
    }
};

ListDefinitions DefineList(const WordNet& wordnet, const std::vector<std::string>& words,
                           const std::set<std::string>& kept, const MeaningOverrides& overrides = {});

}  // namespace lexigrid
