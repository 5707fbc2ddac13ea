#include "words/letter_run.h"

#include <gtest/gtest.h>

namespace lexigrid {
namespace {

using Strings = std::vector<std::string>;

Strings LineWords(std::string_view line)
{
    Strings words;
    ForEachLineWord(line, [&](std::string_view w) { words.emplace_back(w); });
    return words;
}

TEST(NextLetterRun, StepsThroughTheLine)
{
    std::size_t pos = 1;
    std::string word;
    NextLetterRun("  ab,c", pos, word);
    EXPECT_EQ(word, "ab");
    EXPECT_EQ(pos, 6u);  // one past the comma, 1-based
    NextLetterRun("  ab,c", pos, word);
    EXPECT_EQ(word, "c");
    EXPECT_EQ(pos, 8u);  // the run reached the end: length + 2
    NextLetterRun("  ab,c", pos, word);
    EXPECT_EQ(word, "");
    EXPECT_EQ(pos, 0u);

    pos = 0;
    NextLetterRun("abc", pos, word);
    EXPECT_EQ(word, "");
    EXPECT_EQ(pos, 0u);
    pos = 3;
    NextLetterRun("", pos, word);
    EXPECT_EQ(pos, 3u);
}

TEST(ImportedLineWords, TakeEveryRunButALoneLastLetter)
{
    const std::pair<const char*, Strings> cases[] = {
        {"the cat, the dog!", {"the", "cat", "the", "dog"}},
        {"a b c", {"a", "b"}},
        {"x  a", {"x", "a"}},
        {"a", {}},
        {"a,", {"a"}},
        {"don't", {"don"}},
        {"it's a", {"it", "s"}},
        {"dogs", {"dogs"}},
        {"...", {}},
        {"", {}},
        {"caf\xE9 ok", {"caf", "ok"}},
        {"one\ntwo\nx", {"one", "two"}},  // LF is a separator, not a line end
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(LineWords(line), expected) << line;
}

}  // namespace
}  // namespace lexigrid
