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
    // the gloss of the lemma's sense, without examples. A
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

    // A lemma the word is a form of, in one part of speech.
    struct Analysis {
        Pos pos;
        std::string base;
    };
    // The word's lemmas of BaseForms in every part of speech that it is
    // truly a form of: the word itself, a base its exception list names, or
    // a base that gives the word by the regular rules of spelling ("robes"
    // is "robe" + "s", not "rob" + "es"; "taped" is no form of "tap",
    // which doubles its "p"). A single letter is no base ("lest" is no
    // superlative of "l").
    std::vector<Analysis> Analyses(const std::string& word) const;

    // The meaning the word most likely has: of its analyses, the one whose
    // first common sense is tagged most often in WordNet's sense-tagged
    // texts (the word itself, then noun, verb, adjective and adverb on a
    // tie). A first sense of one word, a bare synonym ("bear": "have"),
    // gives way to the next that says more. None when the word has no
    // analysis with a common sense, or only names ("ares": the Greek god).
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
