#pragma once

#include <map>
#include <string>
#include <vector>

namespace lexigrid {

// The editors' meanings (data/meanings.txt), given in place of WordNet's:
// UTF-8 text, `#` lines are comments, every other line
//   word TAB base TAB meaning TAB why
// sorted by word, one line a word: the word of the list, the form whose
// meaning is given (the word itself or its dictionary form), the meaning
// (see meaning_text.h) and a note for the editor on why WordNet's would not
// do.
struct MeaningOverride {
    std::string base;
    std::string meaning;
    std::string why;
    int line = 0;
};

struct MeaningOverrides {
    std::map<std::string, MeaningOverride> byWord;
    // What is wrong with the file, a line each: "meanings.txt:12: rests: ...".
    std::vector<std::string> faults;
};

// Reads the file's text; `name` names it in the faults. A line at fault is
// left out of byWord, all its faults told.
MeaningOverrides ReadMeaningOverrides(const std::string& text, const std::string& name);

}  // namespace lexigrid
