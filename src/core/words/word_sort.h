#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lexigrid {

// A word inside a shared text buffer: it begins at `offset` and ends before
// the first byte that is not one of the letters a to z (the buffer's
// terminating NUL at the latest). Four bytes a word, since a large list
// holds tens of millions.
struct WordRef {
    std::uint32_t offset;
};

inline std::size_t Length(const WordRef& word, const char* text)
{
    std::size_t n = 0;
    while (text[word.offset + n] >= 'a' && text[word.offset + n] <= 'z') ++n;
    return n;
}

// Sorts the words into ascending byte order (a word before every longer word
// that begins with it) with a multikey quicksort, which looks at each
// character of a shared prefix about once instead of once per comparison.
void SortWords(std::vector<WordRef>& words, const char* text);

inline std::string_view View(const WordRef& word, const char* text)
{
    return {text + word.offset, Length(word, text)};
}

}  // namespace lexigrid
