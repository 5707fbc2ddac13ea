#include "words/word_sort.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace lexigrid {
namespace {

std::vector<std::string> SortedWith(const std::string& text, bool multikey)
{
    std::vector<WordRef> refs;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            refs.push_back({static_cast<std::uint32_t>(start)});
            start = i + 1;
        }
    }
    if (multikey)
        SortWords(refs, text.data());
    else
        std::sort(refs.begin(), refs.end(), [&](const WordRef& a, const WordRef& b) {
            return View(a, text.data()) < View(b, text.data());
        });
    std::vector<std::string> out;
    for (const auto& r : refs) out.emplace_back(View(r, text.data()));
    return out;
}

TEST(SortWords, AgreesWithAPlainSortOnManyShapes)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const int alphabet = 1 + round % 5;         // few letters: long shared prefixes
        const int count = round % 40 == 0 ? 3000 : round;
        std::string text;
        for (int w = 0; w < count; ++w) {
            if (w) text += ' ';
            const int length = static_cast<int>(rng() % 12);  // the empty word too
            for (int i = 0; i < length; ++i) text += static_cast<char>('a' + rng() % alphabet);
        }
        ASSERT_EQ(SortedWith(text, true), SortedWith(text, false)) << "round " << round;
    }
}

TEST(SortWords, PrefixComesFirst)
{
    EXPECT_EQ(SortedWith("start stare star sta", true),
              (std::vector<std::string>{"sta", "star", "stare", "start"}));
}

}  // namespace
}  // namespace lexigrid
