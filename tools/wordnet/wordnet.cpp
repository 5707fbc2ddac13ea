#include "wordnet.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <stdexcept>

#include "words/text_input.h"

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

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Groups of vowels, "y" one after the first letter: "tap" 1, "visit" 2.
int Syllables(const std::string& word)
{
    int groups = 0;
    bool inVowel = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool vowel = IsVowel(word[i]) || (word[i] == 'y' && i > 0);
        if (vowel && !inVowel) ++groups;
        inVowel = vowel;
    }
    return groups;
}

// Ends in one vowel letter and a consonant that doubles before an ending
// ("tap", "rob", "big"; not "rain", "box", "vow").
bool EndsInShortSyllable(const std::string& word)
{
    const std::size_t n = word.size();
    if (n < 2) return false;
    const char last = word[n - 1], vowel = word[n - 2];
    if (IsVowel(last) || last == 'w' || last == 'x' || last == 'y' || !IsVowel(vowel)) return false;
    return n == 2 || !IsVowel(word[n - 3]);
}

// The endings of a base by the regular rules of spelling: "-s" ("-es",
// "-ies"), "-ed" and "-ing" with "e" dropped or the last consonant doubled,
// "-er" and "-est" likewise. A base of one short syllable doubles ("tapped",
// never "taped"); a longer one may or may not ("visited", "controlled").
std::vector<std::string> RegularForms(const std::string& base, WordNet::Pos pos)
{
    std::vector<std::string> forms;
    if (base.size() < 2 || pos == WordNet::Adverb) return forms;
    const char last = base.back();
    const bool consonantY = last == 'y' && !IsVowel(base[base.size() - 2]);
    const bool endsInE = last == 'e';
    const bool doubles = EndsInShortSyllable(base);
    const bool mayDouble = doubles && Syllables(base) > 1;
    const auto addEnding = [&](const std::string& ending) {  // ending begins with a vowel
        if (endsInE) {
            forms.push_back(base.substr(0, base.size() - 1) + ending);
        } else if (consonantY && ending[0] != 'i') {
            forms.push_back(base.substr(0, base.size() - 1) + "i" + ending);
        } else {
            if (!doubles || mayDouble) forms.push_back(base + ending);
            if (doubles) forms.push_back(base + last + ending);
        }
    };
    if (pos == WordNet::Noun || pos == WordNet::Verb) {
        if (EndsWith(base, "s") || EndsWith(base, "x") || EndsWith(base, "z") || EndsWith(base, "ch") ||
            EndsWith(base, "sh"))
            forms.push_back(base + "es");
        else if (consonantY)
            forms.push_back(base.substr(0, base.size() - 1) + "ies");
        else {
            forms.push_back(base + "s");
            if (last == 'o') forms.push_back(base + "es");
        }
        if (pos == WordNet::Noun && EndsWith(base, "man")) forms.push_back(base.substr(0, base.size() - 2) + "en");
    }
    if (pos == WordNet::Verb) {
        addEnding("ed");
        if (EndsWith(base, "ie"))
            forms.push_back(base.substr(0, base.size() - 2) + "ying");
        else if (EndsWith(base, "ee") || EndsWith(base, "oe") || EndsWith(base, "ye") || base.size() == 2)
            forms.push_back(base + "ing");
        else
            addEnding("ing");
    }
    if (pos == WordNet::Adjective) {
        addEnding("er");
        addEnding("est");
    }
    return forms;
}

bool Inflects(const std::string& base, const std::string& word, WordNet::Pos pos)
{
    if (base == word) return true;
    const auto forms = RegularForms(base, pos);
    return std::find(forms.begin(), forms.end(), word) != forms.end();
}

// The length of a gloss's leading note that the sense is used in the
// plural ("(usually plural) close-fitting trousers"), with the blanks after
// it; 0 without one.
std::size_t PluralMarker(const std::string& gloss)
{
    if (gloss.empty() || gloss[0] != '(') return 0;
    const std::size_t close = gloss.find(')');
    if (close == std::string::npos || gloss.substr(0, close).find("plural") == std::string::npos) return 0;
    std::size_t end = close + 1;
    while (end < gloss.size() && gloss[end] == ' ') ++end;
    return end;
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

std::vector<WordNet::Analysis> WordNet::Analyses(const std::string& word) const
{
    std::vector<Analysis> analyses;
    for (int pos = 0; pos < kPosCount; ++pos) {
        const auto exception = exceptions_[pos].find(word);
        for (const auto& base : BaseForms(word, Pos(pos))) {
            // A letter ("l" of "lest") takes no endings; a base that the
            // exception list does not name must give the word by the
            // regular rules ("robes" is no form of "rob", nor "taped" of "tap").
            const bool listed = exception != exceptions_[pos].end() &&
                                std::find(exception->second.begin(), exception->second.end(), base) !=
                                    exception->second.end();
            if (base.size() < 2 || !(listed || Inflects(base, word, Pos(pos)))) continue;
            analyses.push_back({Pos(pos), base});
        }
    }
    return analyses;
}

std::optional<WordNet::Meaning> WordNet::Lookup(const std::string& word) const
{
    // The common senses of each analysis, in sense order.
    struct Sense {
        Pos pos;
        std::string base;
        int count;
        std::string gloss;
    };
    const auto analyses = Analyses(word);
    std::vector<Sense> senses;
    for (const auto& analysis : analyses) {
        const Lemma& lemma = index_[analysis.pos].at(analysis.base);
        for (std::size_t sense = 0; sense < lemma.synsets.size(); ++sense) {
            const Synset synset = ReadSynset(analysis.pos, lemma.synsets[sense], analysis.base);
            if (synset.isCommon) senses.push_back({analysis.pos, analysis.base, lemma.senseCounts[sense], synset.gloss});
        }
    }
    // Of each analysis, its first common sense, or the first after it that
    // says more than one word when it is one word (a synonym, "have", says
    // little); of those, the one tagged most in WordNet's sense-tagged
    // texts, the word itself on a tie, then noun, verb, adjective, adverb.
    const auto says = [](const std::string& gloss) { return ShortGloss(gloss).find(' ') != std::string::npos; };
    const Sense* best = nullptr;
    for (const auto& analysis : analyses) {
        const Sense* first = nullptr;
        for (const Sense& sense : senses) {
            if (sense.pos != analysis.pos || sense.base != analysis.base) continue;
            if (!first) first = &sense;
            if (says(sense.gloss)) {
                if (!says(first->gloss)) first = &sense;
                break;
            }
        }
        if (!first) continue;
        const bool isWord = first->base == word;
        if (!best || first->count > best->count || (first->count == best->count && isWord && best->base != word))
            best = first;
    }
    if (!best) return std::nullopt;
    std::string gloss = best->gloss;
    if (best->base != word && best->pos == Noun) gloss.erase(0, PluralMarker(gloss));  // "(usually plural)"
    return Meaning{best->base, best->pos, ShortGloss(gloss)};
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
