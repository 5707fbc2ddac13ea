#include "words/entry_store.h"

#include <cstring>

namespace lexigrid {

void EntryStore::Clear()
{
    std::string().swap(bytes_);
    count_ = 0;
}

void EntryStore::Append(std::string_view entry)
{
    bytes_.append(entry);
    bytes_.push_back('\n');
    ++count_;
}

void EntryStore::Adopt(std::string&& lines, std::size_t count)
{
    bytes_ = std::move(lines);
    bytes_.shrink_to_fit();
    count_ = count;
}

std::string_view EntryStore::Read(std::size_t& offset) const
{
    const char* start = bytes_.data() + offset;
    const auto* end = static_cast<const char*>(std::memchr(start, '\n', bytes_.size() - offset));
    const std::size_t length = end ? static_cast<std::size_t>(end - start) : bytes_.size() - offset;
    offset += length + 1;
    return {start, length};
}

std::vector<std::string> EntryStore::ToVector() const
{
    std::vector<std::string> entries;
    entries.reserve(count_);
    for (std::size_t offset = 0; offset < bytes_.size();) entries.emplace_back(Read(offset));
    return entries;
}

}  // namespace lexigrid
