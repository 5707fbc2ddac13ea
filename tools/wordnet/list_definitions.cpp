#include "list_definitions.h"

#include "definitions.h"

namespace lexigrid {

ListDefinitions DefineList(const WordNet& wordnet, const std::vector<std::string>& words,
                           const std::set<std::string>& kept)
{
    ListDefinitions result;
    result.file = std::string(kDefinitionsHeader) + "\n";
    const std::set<std::string> listed(words.begin(), words.end());
    for (const auto& word : listed) {  // in ascending order, once each, as the file asks
        const auto meaning = wordnet.Lookup(word);
        const bool isKept = kept.count(word) != 0;
        if (meaning && isKept)
            result.keptNeedlessly.push_back(word);
        else if (!meaning && !isKept)
            result.missing.push_back(word);
        if (meaning && !meaning->gloss.empty()) {
            result.file += Definitions::Line(word, {meaning->base, meaning->gloss}) + "\n";
            ++result.defined;
        }
    }
    for (const auto& word : kept)
        if (!listed.count(word))
            result.keptUnlisted.push_back(word);
    return result;
}

}  // namespace lexigrid
