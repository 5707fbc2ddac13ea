#include "words/candidate_words.h"

#include <algorithm>

namespace lexigrid {
namespace {

inline unsigned char Fold(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

}  // namespace

bool LessIgnoringCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Fold(x) < Fold(y); });
}

void CandidateWords::Assign(std::vector<std::string> words)
{
    const auto less = [](const std::string& a, const std::string& b) { return LessIgnoringCase(a, b); };
    // Words from a sorted store come in order: then the sort, and the
    // buffer as large as the list that it takes, are not needed.
    if (!std::is_sorted(words.begin(), words.end(), less)) std::stable_sort(words.begin(), words.end(), less);
    const auto equal = [](const std::string& a, const std::string& b) {
        return !LessIgnoringCase(a, b) && !LessIgnoringCase(b, a);
    };
    words.erase(std::unique(words.begin(), words.end(), equal), words.end());
    words_ = std::move(words);
    allFoldFree_ = std::all_of(words_.begin(), words_.end(), [](const std::string& w) {
        return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    });
    packed_.clear();
    width_ = 0;
    const bool oneLength = !words_.empty() && std::all_of(words_.begin(), words_.end(), [&](const std::string& w) {
        return w.size() == words_.front().size();
    });
    if (allFoldFree_ && oneLength && !words_.front().empty()) {
        width_ = words_.front().size();
        packed_.reserve(width_ * words_.size());
        for (const std::string& w : words_) packed_ += w;
    }
}

bool CandidateWords::Contains(std::string_view word) const
{
    return std::binary_search(words_.begin(), words_.end(), word,
                              [](std::string_view a, std::string_view b) { return LessIgnoringCase(a, b); });
}

std::pair<std::size_t, std::size_t> CandidateWords::PrefixRange(std::string_view prefix) const
{
    // Packed words are a to z: a prefix without A to Z compares byte for
    // byte as it does ignoring case.
    if (width_ != 0 && prefix.size() <= width_ &&
        std::none_of(prefix.begin(), prefix.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        // A loop of its own, not memcmp: a prefix is a few bytes, shorter
        // than a library call's own start.
        const auto against = [&](std::size_t i) {
            const char* word = packed_.data() + i * width_;
            for (std::size_t k = 0; k < prefix.size(); ++k)
                if (word[k] != prefix[k])
                    return static_cast<unsigned char>(word[k]) < static_cast<unsigned char>(prefix[k]) ? -1 : 1;
            return 0;
        };
        std::size_t low = 0, high = words_.size();
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (against(mid) < 0) low = mid + 1; else high = mid;
        }
        const std::size_t first = low;
        high = words_.size();
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (against(mid) <= 0) low = mid + 1; else high = mid;
        }
        return {first, low};
    }
    const auto head = [&](const std::string& w) { return std::string_view(w).substr(0, prefix.size()); };
    const auto first = std::partition_point(words_.begin(), words_.end(),
                                            [&](const std::string& w) { return LessIgnoringCase(head(w), prefix); });
    const auto last = std::partition_point(first, words_.end(),
                                           [&](const std::string& w) { return !LessIgnoringCase(prefix, head(w)); });
    return {static_cast<std::size_t>(first - words_.begin()), static_cast<std::size_t>(last - words_.begin())};
}

}  // namespace lexigrid
