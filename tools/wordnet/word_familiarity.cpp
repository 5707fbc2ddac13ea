/*
 * Rates words in two steps joined by a text of "word own family" lines. FrequencyLines adds up raw
 * counts over the forms of each base before taking the Zipf value, as logarithms could not be
 * summed; FamiliarityLines reads such lines back and picks the greater value for each word. Both
 * walk ordered sets, so the output is sorted without duplicates.
 */
#include "word_familiarity.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace lexigrid {

int ZipfOfCount(std::uint64_t count)
{
    // Zero has no logarithm. From 1 up the result is positive, so adding 0.5 and truncating rounds
    // to the nearest: a count of 51 is 1000 per billion, which gives 300.
    if (count == 0) return 0;
    // As data/make_words.sh's awk rounds it: the count per billion words of 51 million.
    return static_cast<int>(std::log(static_cast<double>(count) * 1000 / 51) / std::log(10.0) * 100 + 0.5);
}

std::string FrequencyLines(const WordNet& wordnet, const std::map<std::string, std::uint64_t>& counts,
                           const std::set<std::string>& wanted)
{
    std::map<std::string, std::uint64_t> family;
    for (const auto& [form, count] : counts) {
        // A set, so that a form reaching one base both as noun and as verb adds its count once; a
        // form with two different bases adds its whole count to each.
        std::set<std::string> bases{form};
        for (const auto& analysis : wordnet.Analyses(form)) bases.insert(analysis.base);
        for (const auto& base : bases)
            if (wanted.count(base)) family[base] += count;
    }
    std::string out;
    for (const auto& word : wanted) {
        const auto own = counts.find(word);
        out += word + " " + std::to_string(ZipfOfCount(own == counts.end() ? 0 : own->second)) + " " +
               std::to_string(ZipfOfCount(family[word])) + "\n";
    }
    return out;
}

std::string FamiliarityLines(const std::string& frequencies, const Definitions& definitions,
                             const std::vector<std::string>& words, std::vector<std::string>& unknown)
{
    struct Values {
        int own, family;
    };
    std::map<std::string, Values> values;
    std::istringstream in(frequencies);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream fields(line);
        std::string word;
        Values v{};
        std::string rest;
        // Exactly three fields are accepted: a blank line or a fourth field throws as well.
        if (!(fields >> word >> v.own >> v.family) || (fields >> rest))
            throw std::runtime_error("frequencies, line " + std::to_string(number) + ": not \"word own family\"");
        values[word] = v;
    }
    std::string out;
    for (const auto& word : std::set<std::string>(words.begin(), words.end())) {
        const auto definition = definitions.Find(word);
        const std::string base = definition ? definition->base : word;
        const auto own = values.find(word);
        const auto family = values.find(base);
        // Without the base's line only the word's own value counts, or 0 if that is absent too.
        // Otherwise an own value of 210 under a family of 405 gives 405.
        if (family == values.end()) unknown.push_back(word);
        const int familiarity = std::max(own == values.end() ? 0 : own->second.own,
                                         family == values.end() ? 0 : family->second.family);
        out += word + " " + std::to_string(familiarity) + "\n";
    }
    return out;
}

}  // namespace lexigrid
