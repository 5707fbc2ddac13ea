#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "words/entry_store.h"
#include "words/platform.h"

namespace lexigrid {

// The word list: front-coded entries in ascending order, a first-letter
// index over them, and an enumeration of the words whose first letter and
// length lie in given ranges.
class TDic {
public:
    static constexpr int kSlots = 27;  // a to z, then the end slot

    // Replaces the entries by the word list in `fileName`, plain text or
    // front-coded. A missing file is reported through `platform` and leaves
    // the store empty; a file that cannot be read raises InOutError.
    void LoadDicFile(const std::string& fileName, Platform& platform);
    // The same from an open descriptor (standard input), read to its end;
    // `name` is the name that errors give.
    void LoadDicStream(int fd, const std::string& name, Platform& platform);
    // The same from the bytes of a word list already in memory (a list that
    // came over the network, say); `name` is the name that errors give.
    void LoadDicBytes(std::string bytes, const std::string& name, Platform& platform);

    void BuildLetterIndex();

    void SetWordFilter(char first, std::uint8_t minLen, char last, std::uint8_t maxLen);
    bool NextFilteredWord(std::string& word);
    int CollectFilteredWords();
    bool GetCollectedWord(int position, std::string& word) const;
    // Hands the collected words over to the caller and keeps neither them
    // nor the room they took: the words of a length are held once, by
    // whoever uses them.
    std::vector<std::string> TakeCollectedWords();

    const EntryStore& Entries() const { return entries_; }
    const std::vector<std::string>& CollectedWords() const { return collectedWords_; }
    const std::array<std::ptrdiff_t, kSlots>& LetterIndex() const { return letterIndex_; }
    bool IndexStale() const { return indexStale_; }

private:
    void ForgetEntries();
    template <class Read>
    void LoadBytes(const std::string& fileName, Platform& platform, Read&& read);
    void LoadFrontCoded(std::string&& bytes);
    void LoadPlainText(const std::string& fileName, std::string&& bytes);
    std::ptrdiff_t EndBound() const;

    EntryStore entries_;
    std::vector<std::string> collectedWords_;
    char filterFirst_ = 0;
    char filterLast_ = 0;
    std::uint8_t filterMinLen_ = 0;
    std::uint8_t filterMaxLen_ = 0;
    std::ptrdiff_t filterPos_ = -1;
    std::string filterWord_;
    std::array<std::ptrdiff_t, kSlots> letterIndex_{};
    bool indexStale_ = true;

    // Byte offsets into the store, so that an enumeration can begin at a
    // slot and go on without walking the entries before it. They hold only
    // for the buffer they were taken from: a load forgets them, and the
    // enumeration finds its place again from filterPos_.
    std::size_t OffsetOfEntry(std::ptrdiff_t position) const;
    std::array<std::size_t, kSlots> slotOffset_{};
    bool slotOffsetsKnown_ = false;
    std::size_t filterOffset_ = 0;  // the entry after filterPos_
    bool filterOffsetKnown_ = false;
    bool filterOver_ = false;  // NextFilteredWord said false; only SetWordFilter clears it
};

}  // namespace lexigrid
