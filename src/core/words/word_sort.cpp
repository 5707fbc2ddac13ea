#include "words/word_sort.h"

#include <algorithm>
#include <utility>

namespace lexigrid {
namespace {

// The character at depth d, or -1 past the end of the word. Every
// character before d is a letter: the word has not ended before d.
inline int CharAt(const WordRef& w, std::size_t d, const unsigned char* text)
{
    const unsigned char c = text[w.offset + d];
    return c >= 'a' && c <= 'z' ? c : -1;
}

// Whether x sorts before y, both words alike in their first d characters.
inline bool Before(const WordRef& x, const WordRef& y, std::size_t d, const unsigned char* text)
{
    for (;; ++d) {
        const int a = CharAt(x, d, text), b = CharAt(y, d, text);
        if (a != b) return a < b;
        if (a < 0) return false;
    }
}

void InsertionSort(WordRef* a, std::size_t n, std::size_t d, const unsigned char* text)
{
    for (std::size_t i = 1; i < n; ++i) {
        const WordRef w = a[i];
        std::size_t j = i;
        while (j > 0 && Before(w, a[j - 1], d, text)) {
            a[j] = a[j - 1];
            --j;
        }
        a[j] = w;
    }
}

inline int Median3(int x, int y, int z)
{
    return std::max(std::min(x, y), std::min(std::max(x, y), z));
}

struct Task {
    WordRef* begin;
    std::size_t count;
    std::size_t depth;
};

}  // namespace

void SortWords(std::vector<WordRef>& words, const char* text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    // An explicit stack: adversarial input must not exhaust the call stack.
    std::vector<Task> pending;
    pending.push_back({words.data(), words.size(), 0});
    while (!pending.empty()) {
        auto [a, n, d] = pending.back();
        pending.pop_back();
        while (n > 1) {
            if (n < 16) {
                InsertionSort(a, n, d, bytes);
                break;
            }
            const int pivot = Median3(CharAt(a[0], d, bytes), CharAt(a[n / 2], d, bytes),
                                      CharAt(a[n - 1], d, bytes));
            std::size_t lt = 0, i = 0, gt = n;
            while (i < gt) {
                const int c = CharAt(a[i], d, bytes);
                if (c < pivot)
                    std::swap(a[lt++], a[i++]);
                else if (c > pivot)
                    std::swap(a[i], a[--gt]);
                else
                    ++i;
            }
            if (lt > 1) pending.push_back({a, lt, d});
            if (n - gt > 1) pending.push_back({a + gt, n - gt, d});
            if (pivot < 0) break;  // the middle part has all ended: equal words
            a += lt;
            n = gt - lt;
            ++d;
        }
    }
}

}  // namespace lexigrid
