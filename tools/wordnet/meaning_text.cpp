/*
 * Turns WordNet's glosses into sentences and tests meanings against the rules for what may be
 * shown. A gloss goes through Sentence first and is then checked with fromWordNet set, which
 * discounts the closing full stop; the editors' text is measured as it stands.
 */
#include "meaning_text.h"

#include <cctype>

namespace lexigrid {

std::string Sentence(const std::string& gloss)
{
    std::string text;
    for (const char c : gloss) text += c == '`' ? '\'' : c;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Raises the first letter wherever it stands: "(of a horse) lame" becomes "(Of a horse)
    // lame.", which passes below by its bracket, while "3 feet" becomes "3 Feet." and is told it
    // has no capital first.
    for (char& c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            break;
        }
    if (!text.empty() && text.back() != '.' && text.back() != '!' && text.back() != '?') text += '.';
    return text;
}

std::vector<std::string> MeaningFaults(const std::string& word, const std::string& base, const std::string& meaning,
                                       bool fromWordNet)
{
    std::vector<std::string> faults;
    // Returns at once, since front() and back() below need at least one character.
    if (meaning.empty()) return {"empty"};
    for (const char c : meaning)
        if (c < ' ' || c > '~') {
            faults.push_back("not printable ASCII");
            break;
        }
    if (!std::isupper(static_cast<unsigned char>(meaning.front())) && meaning.front() != '(')
        faults.push_back("no capital first");
    if (meaning.back() != '.') faults.push_back("no full stop last");
    // WordNet's gloss as WordNet gives it, before the full stop the build adds.
    std::string gloss = meaning;
    // A gloss of 120 characters makes a sentence of 121 and still passes. A colon at the gloss's
    // end shows only once the stop is off.
    if (fromWordNet && gloss.back() == '.') gloss.pop_back();
    while (!gloss.empty() && gloss.back() == ' ') gloss.pop_back();
    const std::size_t length = fromWordNet ? gloss.size() : meaning.size();
    if (length > kMaxMeaning)
        faults.push_back("over " + std::to_string(kMaxMeaning) + " characters (" + std::to_string(length) + ")");
    if (fromWordNet && !gloss.empty() && (gloss.back() == ':' || gloss.back() == ';'))
        faults.push_back("cut short: it ends at a colon or semicolon");
    // Whole words only: "rest" in "a rest" is circular, in "restful" not, nor
    // a name written with a capital after the first word ("China" of china).
    std::string token;
    bool circular = false, name = false;
    // Runs one step past the end, where a blank closes the last token. Any non-letter closes one,
    // so "dog's" yields "dog" and is circular for dog.
    for (std::size_t i = 0; i <= meaning.size(); ++i) {
        const char c = i < meaning.size() ? meaning[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (token.empty()) name = std::isupper(static_cast<unsigned char>(c)) && i > 0;
            token += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        circular |= !token.empty() && !name && (token == word || token == base);
        token.clear();
    }
    if (circular) faults.push_back("circular: defines " + word + " by " + (base == word ? "itself" : "itself or " + base));
    return faults;
}

}  // namespace lexigrid
