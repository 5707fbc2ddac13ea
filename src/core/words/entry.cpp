#include "words/entry.h"

#include <algorithm>

namespace lexigrid {

std::size_t SharedPrefixCount(std::string_view prevWord, std::string_view word)
{
    const std::size_t limit = std::min({prevWord.size(), word.size(), kMaxSharedCount});
    std::size_t n = 0;
    while (n < limit && prevWord[n] == word[n]) ++n;
    return n;
}

void AppendEntry(std::string& out, std::string_view prevWord, std::string_view word, bool flag1,
                 bool flag2, bool flag3)
{
    const std::size_t n = SharedPrefixCount(prevWord, word);
    unsigned char header = kHeaderBit | static_cast<unsigned char>(n);
    if (flag1) header |= kFlag1;
    if (flag2) header |= kFlag2;
    if (flag3) header |= kFlag3;
    out.push_back(static_cast<char>(header));
    out.append(word.substr(n));
}

void EncodeEntry(std::string_view prevWord, std::string_view word, bool flag1, bool flag2,
                 bool flag3, std::string& entry)
{
    std::string made;
    AppendEntry(made, prevWord, word, flag1, flag2, flag3);
    entry = std::move(made);
}

void DecodeEntry(std::string_view prevWord, std::string_view entry, bool& flag1, bool& flag2,
                 bool& flag3, std::string& word)
{
    const unsigned char header = entry.empty() ? 0 : static_cast<unsigned char>(entry[0]);
    flag1 = (header & kFlag1) != 0;
    flag2 = (header & kFlag2) != 0;
    flag3 = (header & kFlag3) != 0;
    std::string rebuilt(prevWord.substr(0, std::min<std::size_t>(header & kCountMask, prevWord.size())));
    if (!entry.empty()) rebuilt.append(entry.substr(1));
    word = std::move(rebuilt);
}

}  // namespace lexigrid
