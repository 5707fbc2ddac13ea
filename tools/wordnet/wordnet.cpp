#include "wordnet.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

#include "text_input.h"

namespace lexigrid {
namespace {

constexpr const char* kPosNames[] = {"noun", "verb", "adj", "adv"};

// WordNet's detachment rules: a suffix and what replaces it, tried in order.
struct Detachment {
    const char* suffix;
    const char* ending;
};
const std::vector<Detachment> kDetachments[] = {
    {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"},
     {"men", "man"}, {"ies", "y"}},
    {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"},
     {"ing", ""}},
    {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
    {},  // adverbs have their exception list only
};

bool EndsWith(const std::string& word, const std::string& suffix)
{
    return word.size() >= suffix.size() && word.compare(word.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The part of speech of a sense key's synset type (5, a satellite, is an adjective).
int PosOfSynsetType(char type)
{
    switch (type) {
    case '1': return WordNet::Noun;
    case '2': return WordNet::Verb;
    case '3':
    case '5': return WordNet::Adjective;
    case '4': return WordNet::Adverb;
    default: return -1;
    }
}

// The usages whose senses a family game does not show as a word's meaning.
const std::set<std::string> kMarkedUsages = {
    "obscenity", "vulgarism", "disparagement", "ethnic_slur", "slang", "archaism", "trade_name", "trademark",
};

// The first word of the synset at `offset` of a data file.
std::string FirstWord(const std::string& data, const std::string& offset)
{
    std::istringstream fields(data.substr(std::stoul(offset), 200));
    std::string skip, word;
    fields >> skip >> skip >> skip >> skip >> word;
    return word;
}

}  // namespace

WordNet::WordNet(const std::string& folder)
{
    for (int pos = 0; pos < kPosCount; ++pos) {
        std::istringstream index(ReadWholeFile(folder + "/index." + kPosNames[pos]));
        // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
        for (std::string line; std::getline(index, line);) {
            if (line.empty() || line[0] == ' ')
                continue;  // the licence at the top
            std::istringstream fields(line);
            std::string lemma, part;
            int synsets = 0, pointers = 0;
            fields >> lemma >> part >> synsets >> pointers;
            std::string skip;
            for (int i = 0; i < pointers; ++i)
                fields >> skip;
            fields >> skip >> skip;
            Lemma& entry = index_[pos][lemma];
            for (std::string offset; fields >> offset;)
                entry.synsets.push_back(offset);
            entry.senseCounts.assign(entry.synsets.size(), 0);
        }
        std::istringstream exceptions(ReadWholeFile(folder + "/" + kPosNames[pos] + ".exc"));
        for (std::string line; std::getline(exceptions, line);) {
            std::istringstream fields(line);
            std::string form, base;
            fields >> form;
            while (fields >> base)
                exceptions_[pos][form].push_back(base);
        }
        data_[pos] = ReadWholeFile(folder + "/data." + kPosNames[pos]);
    }
    // sense_key sense_number tag_cnt, the key being lemma%type:...
    std::istringstream counts(ReadWholeFile(folder + "/cntlist.rev"));
    for (std::string line; std::getline(counts, line);) {
        std::istringstream fields(line);
        std::string key;
        int sense = 0, count = 0;
        if (!(fields >> key >> sense >> count) || sense < 1)
            continue;
        const auto percent = key.find('%');
        if (percent == std::string::npos || percent + 1 >= key.size())
            continue;
        const int pos = PosOfSynsetType(key[percent + 1]);
        if (pos < 0)
            continue;
        const auto found = index_[pos].find(key.substr(0, percent));
        if (found != index_[pos].end() && std::size_t(sense) <= found->second.senseCounts.size())
            found->second.senseCounts[sense - 1] = count;
    }
}

bool WordNet::IsLemma(const std::string& word, Pos pos) const
{
    return index_[pos].count(word) != 0;
}

std::vector<std::string> WordNet::BaseForms(const std::string& word, Pos pos) const
{
    std::vector<std::string> forms;
    const auto add = [&](const std::string& form) {
        if (IsLemma(form, pos) && std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(form);
    };
    add(word);
    const auto exception = exceptions_[pos].find(word);
    if (exception != exceptions_[pos].end()) {
        for (const auto& base : exception->second)
            add(base);
        return forms;
    }
    // A noun ending in "ss" or of two letters is no plural; "-ful" nouns
    // take their plural on the word before ("boxesful").
    std::string stem = word, end;
    if (pos == Noun) {
        if (EndsWith(word, "ful")) {
            stem = word.substr(0, word.size() - 3);
            end = "ful";
        } else if (EndsWith(word, "ss") || word.size() <= 2) {
            return forms;
        }
    }
    for (const auto& rule : kDetachments[pos]) {
        if (EndsWith(stem, rule.suffix))
            add(stem.substr(0, stem.size() - std::char_traits<char>::length(rule.suffix)) + rule.ending + end);
    }
    return forms;
}

std::optional<WordNet::Meaning> WordNet::Lookup(const std::string& word) const
{
    std::optional<Meaning> best;
    int bestCount = -1;
    bool bestIsWord = false;
    for (int pos = 0; pos < kPosCount; ++pos) {
        for (const auto& base : BaseForms(word, Pos(pos))) {
            const Lemma& lemma = index_[pos].at(base);
            for (std::size_t sense = 0; sense < lemma.synsets.size(); ++sense) {
                const Synset synset = ReadSynset(Pos(pos), lemma.synsets[sense], base);
                if (!synset.isCommon)
                    continue;
                const int count = lemma.senseCounts[sense];
                const bool isWord = base == word;
                // The word itself wins a tie over a base form, an earlier part of speech over a later.
                if (count > bestCount || (count == bestCount && isWord && !bestIsWord)) {
                    best = Meaning{base, Pos(pos), ShortGloss(synset.gloss)};
                    bestCount = count;
                    bestIsWord = isWord;
                }
                break;  // the first common sense only
            }
        }
    }
    return best;
}

WordNet::Synset WordNet::ReadSynset(Pos pos, const std::string& offset, const std::string& lemma) const
{
    const std::string& data = data_[pos];
    const std::size_t start = std::stoul(offset);
    const std::size_t end = start < data.size() ? data.find('\n', start) : std::string::npos;
    if (end == std::string::npos)
        throw std::runtime_error(std::string("data.") + kPosNames[pos] + ": no synset at " + offset);
    const std::string line = data.substr(start, end - start);
    // synset_offset lex_filenum ss_type w_cnt word lex_id [word lex_id...] ... | gloss
    std::istringstream fields(line);
    std::string skip, count;
    fields >> skip >> skip >> skip >> count;
    bool isName = false;
    int wordNumber = 0;
    const int words = std::stoi(count, nullptr, 16);
    for (int i = 1; i <= words; ++i) {
        std::string form;
        fields >> form >> skip;
        const auto paren = form.find('(');  // adjectives' markers: "(a)", "(p)", "(ip)"
        if (paren != std::string::npos)
            form.erase(paren);
        std::string lowered = form;
        for (char& c : lowered)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (wordNumber == 0 && lowered == lemma) {
            isName = std::isupper(static_cast<unsigned char>(form[0]));
            wordNumber = i;
        }
    }
    // Pointers: symbol target pos source/target; ";u" names the usage the
    // synset (source 00) or one of its words belongs to.
    bool isMarked = false;
    int pointers = 0;
    fields >> pointers;
    for (int i = 0; i < pointers; ++i) {
        std::string symbol, target, targetPos, numbers;
        fields >> symbol >> target >> targetPos >> numbers;
        if (symbol != ";u" || targetPos != "n" || numbers.size() != 4)
            continue;
        const int source = std::stoi(numbers.substr(0, 2), nullptr, 16);
        if ((source == 0 || source == wordNumber) && kMarkedUsages.count(FirstWord(data_[Noun], target)))
            isMarked = true;
    }
    const std::size_t bar = line.find(" | ");
    const std::string gloss = bar == std::string::npos ? std::string() : line.substr(bar + 3);
    // Some such senses are marked in their gloss alone.
    isMarked |= gloss.find("sexual intercourse") != std::string::npos || gloss.rfind("disparaging", 0) == 0;
    return {!isName && !isMarked, gloss};
}

std::string ShortGloss(const std::string& gloss)
{
    std::size_t end = 0;
    int depth = 0;
    for (; end < gloss.size(); ++end) {
        const char c = gloss[end];
        if (c == '"' || (c == ';' && depth == 0))
            break;
        depth += c == '(' ? 1 : c == ')' && depth > 0 ? -1 : 0;
    }
    std::string cut = gloss.substr(0, end);
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ';'))
        cut.pop_back();
    return cut;
}

}  // namespace lexigrid
