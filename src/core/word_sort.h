#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lexigrid {

// A word inside a shared text buffer.
struct WordRef {
    std::uint32_t offset;
    std::uint32_t length;
};

// Sorts the words into ascending byte order (a word before every longer word
// that begins with it) with a multikey quicksort, which looks at each
// character of a shared prefix about once instead of once per comparison.
void SortWords(std::vector<WordRef>& words, const char* text);

inline std::string_view View(const WordRef& word, const char* text)
{
    return {text + word.offset, word.length};
}

}  // namespace lexigrid
