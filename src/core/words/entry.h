#pragma once

#include <string>
#include <string_view>

namespace lexigrid {

// A front-coded entry: a header byte, then the characters of the word that
// it does not share with the word before it.
inline constexpr unsigned char kHeaderBit = 0x80;
inline constexpr unsigned char kFlag1 = 0x40;
inline constexpr unsigned char kFlag2 = 0x20;
inline constexpr unsigned char kFlag3 = 0x10;
inline constexpr unsigned char kCountMask = 0x0F;
inline constexpr std::size_t kMaxSharedCount = 15;

void EncodeEntry(std::string_view prevWord, std::string_view word, bool flag1, bool flag2,
                 bool flag3, std::string& entry);

// The shared-prefix count that EncodeEntry gives: at most 15.
std::size_t SharedPrefixCount(std::string_view prevWord, std::string_view word);

// EncodeEntry's entry, appended to `out`.
void AppendEntry(std::string& out, std::string_view prevWord, std::string_view word, bool flag1,
                 bool flag2, bool flag3);

// An empty entry decodes as an empty word with all flags clear.
void DecodeEntry(std::string_view prevWord, std::string_view entry, bool& flag1, bool& flag2,
                 bool& flag3, std::string& word);

inline std::size_t SharedCount(std::string_view entry)
{
    return entry.empty() ? 0 : static_cast<unsigned char>(entry[0]) & kCountMask;
}

// Rebuilds the word into `word`, which may hold the previous word already
// (the common case of an enumeration): only its tail is replaced.
inline void DecodeInPlace(std::string& word, std::string_view entry)
{
    if (entry.empty()) {
        word.clear();
        return;
    }
    const std::size_t keep = SharedCount(entry);
    if (keep < word.size()) word.resize(keep);
    word.append(entry.substr(1));
}

}  // namespace lexigrid
