#include "list_definitions.h"

#include "words/definitions.h"
#include "meaning_text.h"

namespace lexigrid {

ListDefinitions DefineList(const WordNet& wordnet, const std::vector<std::string>& words,
                           const std::set<std::string>& kept, const MeaningOverrides& overrides)
{
    ListDefinitions result;
    result.faults = overrides.faults;
    result.file = std::string(kDefinitionsHeader) + "\n";
    const std::set<std::string> listed(words.begin(), words.end());
    for (const auto& word : listed) {  // in ascending order, once each, as the file asks
        const auto meaning = wordnet.Lookup(word);
        const bool isKept = kept.count(word) != 0;
        if (meaning && isKept)
            result.keptNeedlessly.push_back(word);
        else if (!meaning && !isKept)
            result.missing.push_back(word);
        Definition definition;
        if (const auto edited = overrides.byWord.find(word); edited != overrides.byWord.end()) {
            definition = {edited->second.base, edited->second.meaning};
            ++result.overridden;
        } else if (meaning && !meaning->gloss.empty()) {
            definition = {meaning->base, Sentence(meaning->gloss)};
            for (const auto& fault : MeaningFaults(word, definition.base, definition.text, true))
                result.faults.push_back(word + ": WordNet's \"" + definition.text + "\" (" + definition.base +
                                        "): " + fault);
        } else if (isKept) {
            result.faults.push_back(word + ": kept by name, without a meaning");
        }
        if (!definition.text.empty()) {
            result.file += Definitions::Line(word, definition) + "\n";
            ++result.defined;
        }
    }
    for (const auto& word : kept)
        if (!listed.count(word)) result.keptUnlisted.push_back(word);
    for (const auto& [word, edited] : overrides.byWord)
        if (!listed.count(word))
            result.faults.push_back(word + ": given a meaning (line " + std::to_string(edited.line) +
                                    "), but not in the list");
    return result;
}

}  // namespace lexigrid
