// Build-time tool over WordNet 3.0: checks that every word of the list has
// an entry, directly or through its base form, or is kept by name in the
// editorial policy, and that every meaning shown is sound, WordNet's or the
// editors' (MEANINGS, which it merges over WordNet's); writes the
// definitions file shipped beside the list.
// With the frequency counts of SUBTLEX-US, makes data/frequencies.txt (the
// words' and their families' Zipf values); at build time, the shipped
// Frequencies.txt from it and the definitions file's bases.
//   lexigrid-wordnet definitions WORDNET-DIR KEPT MEANINGS WORDS OUT
//   lexigrid-wordnet frequencies WORDNET-DIR COUNTS MEANINGS WORDS OUT
//   lexigrid-wordnet familiarity FREQUENCIES DEFINITIONS WORDS OUT
//   lexigrid-wordnet lookup WORDNET-DIR WORD...
#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "words/in_out_error.h"
#include "list_definitions.h"
#include "meaning_overrides.h"
#include "word_familiarity.h"
#include "replace_file.h"
#include "words/text_input.h"
#include "wordnet.h"

namespace {

using lexigrid::WordNet;

constexpr const char* kPosLetters[] = {"n", "v", "a", "r"};

// The first field of each line that is neither blank nor a # comment.
std::vector<std::string> FirstFields(const std::string& fileName)
{
    std::istringstream in(lexigrid::ReadWholeFile(fileName));
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string word;
        if (fields >> word && word[0] != '#')
            words.push_back(word);
    }
    return words;
}

int Definitions(const std::string& folder, const std::string& keptFile, const std::string& meaningsFile,
                const std::string& wordsFile, const std::string& out)
{
    const WordNet wordnet(folder);
    const std::vector<std::string> words = FirstFields(wordsFile);
    const std::vector<std::string> kept = FirstFields(keptFile);
    const auto overrides = lexigrid::ReadMeaningOverrides(lexigrid::ReadWholeFile(meaningsFile), meaningsFile);
    const auto result = lexigrid::DefineList(wordnet, words, {kept.begin(), kept.end()}, overrides);
    const auto report = [](const std::string& what, const std::vector<std::string>& list) {
        if (list.empty())
            return;
        std::cerr << "lexigrid-wordnet: " << what << ":";
        for (const auto& word : list)
            std::cerr << ' ' << word;
        std::cerr << '\n';
    };
    report("words of the list without a WordNet entry, not kept by the policy", result.missing);
    report("words kept by the policy that WordNet has (leave them out of " + keptFile + ")", result.keptNeedlessly);
    report("words kept by the policy that the list lacks", result.keptUnlisted);
    for (const auto& fault : result.faults)
        std::cerr << "lexigrid-wordnet: " << fault << '\n';
    if (!result.faults.empty())
        std::cerr << "lexigrid-wordnet: " << result.faults.size() << " meanings at fault: give each word a sound one in "
                  << meaningsFile << "\n";
    if (!result.Holds())
        return 1;
    lexigrid::ReplaceFile(out, [&](int fd) { lexigrid::WriteAll(fd, result.file, out); });
    std::cout << result.defined << " of " << words.size() << " words defined, " << result.overridden
              << " by the editors, " << kept.size() << " kept by name\n";
    return 0;
}

// COUNTS: "word count ..." lines, as data/subtlex/counts.sh prints them.
int Frequencies(const std::string& folder, const std::string& countsFile, const std::string& meaningsFile,
                const std::string& wordsFile, const std::string& out)
{
    const WordNet wordnet(folder);
    std::map<std::string, std::uint64_t> counts;
    std::istringstream in(lexigrid::ReadWholeFile(countsFile));
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string word;
        std::uint64_t count = 0;
        if (fields >> word >> count) counts[word] += count;
    }
    // The list's words, the bases WordNet gives them and those the editors do.
    std::set<std::string> wanted;
    for (const auto& word : FirstFields(wordsFile)) {
        wanted.insert(word);
        for (const auto& analysis : wordnet.Analyses(word)) wanted.insert(analysis.base);
    }
    for (const auto& [word, edited] :
         lexigrid::ReadMeaningOverrides(lexigrid::ReadWholeFile(meaningsFile), meaningsFile).byWord)
        wanted.insert(edited.base);
    const std::string lines = lexigrid::FrequencyLines(wordnet, counts, wanted);
    lexigrid::ReplaceFile(out, [&](int fd) { lexigrid::WriteAll(fd, lines, out); });
    std::cout << wanted.size() << " words and bases, from " << counts.size() << " counted words\n";
    return 0;
}

int Familiarity(const std::string& frequenciesFile, const std::string& definitionsFile, const std::string& wordsFile,
                const std::string& out)
{
    std::vector<std::string> unknown;
    const std::string lines =
        lexigrid::FamiliarityLines(lexigrid::ReadWholeFile(frequenciesFile), lexigrid::Definitions::Load(definitionsFile),
                                   FirstFields(wordsFile), unknown);
    if (!unknown.empty()) {
        std::cerr << "lexigrid-wordnet: " << frequenciesFile << " lacks the base of";
        for (const auto& word : unknown) std::cerr << ' ' << word;
        std::cerr << " (they rate by their own frequency; run data/make_frequencies.sh)\n";
    }
    lexigrid::ReplaceFile(out, [&](int fd) { lexigrid::WriteAll(fd, lines, out); });
    return 0;
}

int Lookup(const std::string& folder, const std::vector<std::string>& words)
{
    const WordNet wordnet(folder);
    int status = 0;
    for (const auto& word : words) {
        const auto meaning = wordnet.Lookup(word);
        if (meaning)
            std::cout << word << '\t' << meaning->base << '\t' << kPosLetters[meaning->pos] << '\t' << meaning->gloss << '\n';
        else {
            std::cout << word << "\t-\n";
            status = 1;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 6 && args[0] == "definitions")
            return Definitions(args[1], args[2], args[3], args[4], args[5]);
        if (args.size() == 6 && args[0] == "frequencies")
            return Frequencies(args[1], args[2], args[3], args[4], args[5]);
        if (args.size() == 5 && args[0] == "familiarity")
            return Familiarity(args[1], args[2], args[3], args[4]);
        if (args.size() >= 3 && args[0] == "lookup")
            return Lookup(args[1], {args.begin() + 2, args.end()});
    } catch (const std::exception& error) {
        std::cerr << "lexigrid-wordnet: " << error.what() << '\n';
        return 2;
    }
    std::cerr << "usage: lexigrid-wordnet definitions WORDNET-DIR KEPT MEANINGS WORDS OUT\n"
                 "       lexigrid-wordnet frequencies WORDNET-DIR COUNTS MEANINGS WORDS OUT\n"
                 "       lexigrid-wordnet familiarity FREQUENCIES DEFINITIONS WORDS OUT\n"
                 "       lexigrid-wordnet lookup WORDNET-DIR WORD...\n";
    return 64;
}
