#include "words/udict.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>

#include "words/entry.h"
#include "session/game_texts.h"
#include "words/in_out_error.h"
#include "words/letter_run.h"
#include "words/text_input.h"
#include "words/word_sort.h"

namespace lexigrid {

namespace {

inline unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
inline int Slot(unsigned char letter) { return letter - 'a'; }
inline bool InIndexRange(unsigned char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

void TDic::ForgetEntries()
{
    entries_.Clear();
    slotOffsetsKnown_ = false;
    filterOffsetKnown_ = false;
}

template <class Read>
void TDic::LoadBytes(const std::string& fileName, Platform& platform, Read&& read)
{
    BusyScope busy(platform);
    try {
        std::string bytes = read();
        if (IsFrontCoded(bytes))
            LoadFrontCoded(std::move(bytes));
        else
            LoadPlainText(fileName, std::move(bytes));
    } catch (const std::bad_alloc&) {
        entries_.Clear();
        throw InOutError(fileName, std::strerror(ENOMEM));
    }
    BuildLetterIndex();
}

void TDic::LoadDicFile(const std::string& fileName, Platform& platform)
{
    ForgetEntries();
    if (!FileExists(fileName)) {
        platform.ShowMessage(DictionaryNotFound(fileName));
        return;
    }
    LoadBytes(fileName, platform, [&] { return ReadWholeFile(fileName); });
}

void TDic::LoadDicStream(int fd, const std::string& name, Platform& platform)
{
    ForgetEntries();
    LoadBytes(name, platform, [&] { return ReadWholeStream(fd, name); });
}

void TDic::LoadDicBytes(std::string bytes, const std::string& name, Platform& platform)
{
    ForgetEntries();
    LoadBytes(name, platform, [&] { return std::move(bytes); });
}

void TDic::LoadFrontCoded(std::string&& bytes)
{
    // The lines become the entries as they stand, LF-ended, moved down in
    // place.
    FrontCodedLines lines(bytes);
    std::size_t written = 0, count = 0;
    std::string_view line;
    while (lines.Next(line)) {
        if (line.empty()) continue;
        std::memmove(bytes.data() + written, line.data(), line.size());
        written += line.size();
        // Only a last line without its line end reaches the end of the
        // bytes; nothing is left to read then, so the growth (which may move
        // the bytes) is safe, and a list that ends in a line end, as
        // compiled ones do, is not copied.
        if (written == bytes.size())
            bytes.push_back('\n');
        else
            bytes[written] = '\n';
        ++written;
        ++count;
    }
    bytes.resize(written);
    entries_.Adopt(std::move(bytes), count);
}

void TDic::LoadPlainText(const std::string& fileName, std::string&& bytes)
{
    const std::size_t size = CheckedTextContent(bytes).size();
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw InOutError(fileName, kTooLarge);
    bytes.resize(size);
    for (char& c : bytes)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');

    auto forEachWord = [&](auto&& sink) {
        CheckedLines lines(bytes);
        std::string_view line;
        while (lines.Next(line)) ForEachLineWord(line, sink);
    };
    std::size_t wordCount = 0;
    forEachWord([&](std::string_view) { ++wordCount; });
    std::vector<WordRef> words;
    words.reserve(wordCount);
    forEachWord([&](std::string_view word) {
        words.push_back({static_cast<std::uint32_t>(word.data() - bytes.data())});
    });

    SortWords(words, bytes.data());

    // Two passes over the sorted words: the first sizes the store exactly.
    auto forEachDistinct = [&](auto&& sink) {
        std::string_view prev;
        for (const WordRef& ref : words) {
            const std::string_view word = View(ref, bytes.data());
            if (word == prev) continue;
            sink(prev, word);
            prev = word;
        }
    };
    std::size_t storeBytes = 0, count = 0;
    forEachDistinct([&](std::string_view prev, std::string_view word) {
        storeBytes += 2 + word.size() - SharedPrefixCount(prev, word);
        ++count;
    });
    std::string store;
    store.reserve(storeBytes);
    forEachDistinct([&](std::string_view prev, std::string_view word) {
        AppendEntry(store, prev, word, false, false, false);
        store.push_back('\n');
    });
    entries_.Adopt(std::move(store), count);
}

void TDic::BuildLetterIndex()
{
    letterIndex_.fill(-1);
    // Only the header, the first stored letter and the lengths are read. The
    // lengths tell whether a count above 0 really takes letters over, so the
    // index agrees with decoding on any bytes. A first letter outside a to z
    // moves no slot.
    unsigned int prevFirst = 'a' - 1;
    unsigned char first = 0;
    std::size_t prevLength = 0;
    std::ptrdiff_t i = 0;
    for (std::size_t offset = 0; offset < entries_.EndOffset(); ++i) {
        const std::size_t at = offset;
        const std::string_view entry = entries_.Read(offset);
        const std::size_t kept = std::min(SharedCount(entry), prevLength);
        const std::size_t tail = entry.empty() ? 0 : entry.size() - 1;
        if (kept == 0) first = tail > 0 ? Byte(entry[1]) : 0;
        prevLength = kept + tail;
        if (!InIndexRange(first)) continue;
        for (unsigned int letter = prevFirst + 1; letter <= first; ++letter) {
            letterIndex_[Slot(static_cast<unsigned char>(letter))] = i;
            slotOffset_[Slot(static_cast<unsigned char>(letter))] = at;
        }
        prevFirst = first;
    }
    for (unsigned int letter = prevFirst + 1; letter <= 'z' + 1; ++letter) {
        letterIndex_[Slot(static_cast<unsigned char>(letter))] = i;
        slotOffset_[Slot(static_cast<unsigned char>(letter))] = entries_.EndOffset();
    }
    slotOffsetsKnown_ = true;
    indexStale_ = false;
}

void TDic::SetWordFilter(char first, std::uint8_t minLen, char last, std::uint8_t maxLen)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    first = lower(first);
    last = lower(last);
    if (!IsLowerLetter(first) || !IsLowerLetter(last)) {
        filterPos_ = static_cast<std::ptrdiff_t>(entries_.Count());
        filterOver_ = true;
        return;
    }
    filterFirst_ = first;
    filterLast_ = last;
    filterMinLen_ = minLen;
    filterMaxLen_ = maxLen;
    if (indexStale_) BuildLetterIndex();
    filterPos_ = letterIndex_[Slot(Byte(first))] - 1;
    filterOffset_ = slotOffset_[Slot(Byte(first))];
    filterOffsetKnown_ = slotOffsetsKnown_;  // not after a failed load: the store is empty
    filterOver_ = false;
    filterWord_.clear();
}

std::ptrdiff_t TDic::EndBound() const
{
    if (!IsLowerLetter(filterLast_)) return 0;  // no filter set yet
    if (filterLast_ == 'z') return static_cast<std::ptrdiff_t>(entries_.Count());
    return letterIndex_[Slot(Byte(filterLast_)) + 1];
}

std::size_t TDic::OffsetOfEntry(std::ptrdiff_t position) const
{
    // Walk from the nearest slot at or before the position (slots need not
    // rise on entries out of order), or from the start.
    std::ptrdiff_t at = 0;
    std::size_t offset = 0;
    if (slotOffsetsKnown_) {
        for (int s = 0; s < kSlots; ++s) {
            const std::ptrdiff_t slot = letterIndex_[static_cast<std::size_t>(s)];
            if (slot <= position && slot > at) {
                at = slot;
                offset = slotOffset_[static_cast<std::size_t>(s)];
            }
        }
    }
    for (; at < position; ++at) entries_.Read(offset);
    return offset;
}

bool TDic::NextFilteredWord(std::string& word)
{
    if (filterOver_) return false;
    const auto count = static_cast<std::ptrdiff_t>(entries_.Count());
    for (;;) {
        ++filterPos_;
        if (filterPos_ > count - 1 || filterPos_ >= EndBound()) {
            filterOver_ = true;
            return false;
        }
        if (!filterOffsetKnown_) {
            filterOffset_ = OffsetOfEntry(filterPos_);
            filterOffsetKnown_ = true;
        }
        // filterWord_ still holds the previous word: decode over it.
        DecodeInPlace(filterWord_, entries_.Read(filterOffset_));
        if (filterWord_.empty()) continue;
        if (Byte(filterWord_[0]) > Byte(filterLast_)) {
            filterOver_ = true;  // even on entries out of order
            return false;
        }
        if (filterWord_.size() >= filterMinLen_ && filterWord_.size() <= filterMaxLen_) {
            word = filterWord_;
            return true;
        }
    }
}

int TDic::CollectFilteredWords()
{
    collectedWords_.clear();
    std::string word;
    while (NextFilteredWord(word)) collectedWords_.push_back(word);
    return static_cast<int>(collectedWords_.size());
}

std::vector<std::string> TDic::TakeCollectedWords()
{
    std::vector<std::string> words;
    words.swap(collectedWords_);
    return words;
}

bool TDic::GetCollectedWord(int position, std::string& word) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= collectedWords_.size()) {
        word.clear();
        return false;
    }
    word = collectedWords_[static_cast<std::size_t>(position)];
    return true;
}

}  // namespace lexigrid
