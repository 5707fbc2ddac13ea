#pragma once

#include <set>
#include <string>
#include <vector>

#include "wordnet.h"

namespace lexigrid {

// The word list against WordNet: its definitions file, and the words that
// break the rule that each word has an entry, directly or through its base
// form, or is kept by name.
struct ListDefinitions {
    std::string file;  // the definitions file's bytes
    std::size_t defined = 0;
    std::vector<std::string> missing;         // no entry and not kept
    std::vector<std::string> keptNeedlessly;  // kept, though WordNet has it
    std::vector<std::string> keptUnlisted;    // kept, though not in the list
    bool Holds() const { return missing.empty() && keptNeedlessly.empty() && keptUnlisted.empty(); }
};

ListDefinitions DefineList(const WordNet& wordnet, const std::vector<std::string>& words,
                           const std::set<std::string>& kept);

}  // namespace lexigrid
