#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexigrid {

// The entries of a word list, one after another in a single buffer, each
// ended by LF as in a front-coded file (no entry holds CR, LF or NUL). A
// word costs its header, its unshared characters and one terminator; there
// is no per-entry offset, so the store is walked forwards from a known offset.
class EntryStore {
public:
    std::size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // The bytes the entries take: the size of the front-coded file.
    std::size_t Bytes() const { return bytes_.size(); }
    // The memory the store has set aside for them.
    std::size_t Capacity() const { return bytes_.capacity(); }

    void Clear();
    void Append(std::string_view entry);
    // Takes a buffer of `count` LF-ended, non-empty entries as it stands.
    void Adopt(std::string&& lines, std::size_t count);

    // The entry at byte `offset`; moves `offset` to the entry after it.
    std::string_view Read(std::size_t& offset) const;
    std::size_t EndOffset() const { return bytes_.size(); }
    // The entries as a front-coded word list file holds them.
    std::string_view Text() const { return bytes_; }

    std::vector<std::string> ToVector() const;

private:
    std::string bytes_;
    std::size_t count_ = 0;
};

}  // namespace lexigrid
