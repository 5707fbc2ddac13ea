#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lexigrid {

// WordNet 3.0's database as Debian's wordnet-base installs it: the index and
// data files of the four parts of speech, their exception lists and the
// sense counts of cntlist.rev.
class WordNet {
public:
    enum Pos { Noun, Verb, Adjective, Adverb };
    static constexpr int kPosCount = 4;

    // A word's meaning: the lemma it stands under, its part of speech and
    // the gloss of the lemma's first common sense, without examples. A
    // common sense is not a name (which WordNet writes with a capital) and
    // not marked as obscene, disparaging, slang, archaic or a trade name,
    // nor one whose gloss speaks of sexual intercourse or is disparaging.
    struct Meaning {
        std::string base;
        Pos pos;
        std::string gloss;
    };

    // Reads the folder's files (index.*, data.*, *.exc, cntlist.rev); raises
    // std::runtime_error naming a file that is missing or cannot be read.
    explicit WordNet(const std::string& folder);

    // The lemmas of `pos` that `word` stands for, by WordNet's morphology
    // (morphy): the word itself when it is a lemma, then the bases of its
    // exception list or, without one, of the detachment rules.
    std::vector<std::string> BaseForms(const std::string& word, Pos pos) const;

    // The meaning the word most likely has: of all its lemmas in every part
    // of speech, the one whose first common sense is tagged most often in
    // WordNet's sense-tagged texts (the word itself, then noun, verb,
    // adjective and adverb on a tie). None when the word has no lemma, or
    // only names ("ares": the Greek god).
    std::optional<Meaning> Lookup(const std::string& word) const;

private:
    struct Lemma {
        std::vector<std::string> synsets;  // byte offsets into data.<pos>, by sense number
        std::vector<int> senseCounts;      // how often each sense is tagged
    };
    struct Synset {
        bool isCommon;
        std::string gloss;
    };
    bool IsLemma(const std::string& word, Pos pos) const;
    Synset ReadSynset(Pos pos, const std::string& offset, const std::string& lemma) const;

    std::map<std::string, Lemma> index_[kPosCount];
    std::map<std::string, std::vector<std::string>> exceptions_[kPosCount];
    std::string data_[kPosCount];
};

// A gloss cut to its first definition: no examples (from the first quote),
// nothing after the first semicolon outside parentheses, no trailing blanks.
std::string ShortGloss(const std::string& gloss);

}  // namespace lexigrid
