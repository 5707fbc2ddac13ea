/*
 * Parses the editors' tab-separated meanings line by line, gathering faults under their line
 * numbers instead of stopping at the first. A line enters the map only if it added no fault of its
 * own, so the meanings found there have passed MeaningFaults under the editors' rules.
 */
#include "meaning_overrides.h"

#include <sstream>

#include "meaning_text.h"

namespace lexigrid {
namespace {

bool IsWord(const std::string& s)
{
    if (s.empty()) return false;
    for (const char c : s)
        if (c < 'a' || c > 'z') return false;
    return true;
}

std::vector<std::string> Fields(const std::string& line)
{
    // Empty fields count: "a", tab, tab, "b" gives three. On the last field tab is npos, and npos
    // - start still reaches the end of the line.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

MeaningOverrides ReadMeaningOverrides(const std::string& text, const std::string& name)
{
    MeaningOverrides overrides;
    std::istringstream in(text);
    std::string previous;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto fault = [&](const std::string& what) {
            overrides.faults.push_back(name + ":" + std::to_string(number) + ": " + what);
        };
        const auto fields = Fields(line);
        if (fields.size() != 4) {
            fault("needs 4 fields separated by tabs (word, base, meaning, why), not " + std::to_string(fields.size()));
            continue;
        }
        const std::string& word = fields[0];
        MeaningOverride entry{fields[1], fields[2], fields[3], number};
        // Comparing the number of faults before and after lets every check run, and still tells
        // whether this line failed one.
        const std::size_t before = overrides.faults.size();
        if (!IsWord(word)) fault("the word \"" + word + "\" is not of the letters a to z");
        if (!IsWord(entry.base)) fault(word + ": the base \"" + entry.base + "\" is not of the letters a to z");
        if (entry.why.empty()) fault(word + ": no why");
        if (IsWord(word) && !previous.empty() && word <= previous)
            fault(word + (word == previous ? ": given twice" : ": out of order, after " + previous));
        for (const auto& what : MeaningFaults(word, entry.base, entry.meaning, false)) fault(word + ": " + what);
        // Lines at fault raise it too, and it never falls: after "b", "d", "c" the "c" is out of
        // order, and another "d" is given twice. So emplace never meets a word already in the map.
        if (IsWord(word) && word > previous) previous = word;
        if (overrides.faults.size() == before) overrides.byWord.emplace(word, std::move(entry));
    }
    return overrides;
}

}  // namespace lexigrid
