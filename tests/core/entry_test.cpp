#include "words/entry.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexigrid {
namespace {

using test::Dump;

struct EncodeCase {
    const char* prev;
    const char* word;
    bool f1, f2, f3;
    const char* expected;  // header in hex, space, tail
};

TEST(EncodeEntry, SharesAtMostFifteenLeadingCharacters)
{
    const EncodeCase cases[] = {
        {"", "aback", false, false, false, "80 aback"},
        {"aback", "abacus", false, false, false, "84 us"},
        {"abacus", "abandon", false, false, false, "83 ndon"},
        {"abandon", "bad", false, false, false, "80 bad"},
        {"internationalism", "internationalist", false, false, false, "8F t"},
        {"internationalist", "internationalists", false, false, false, "8F ts"},
        {"abcdefghijklmno", "abcdefghijklmnoz", false, false, false, "8F z"},
        {"Star", "star", false, false, false, "80 star"},  // case matters
        {"stare", "star", false, false, false, "84 "},     // a prefix: header alone
        {"star", "star", false, false, false, "84 "},
        {"star", "", false, false, false, "80 "},
        {"", "cat", true, false, false, "C0 cat"},
        {"", "cat", false, true, false, "A0 cat"},
        {"", "cat", false, false, true, "90 cat"},
        {"cab", "cat", true, true, true, "F2 t"},
    };
    for (const auto& c : cases) {
        std::string entry = "stale";
        EncodeEntry(c.prev, c.word, c.f1, c.f2, c.f3, entry);
        EXPECT_EQ(Dump(entry), c.expected) << c.prev << " -> " << c.word;
    }
}

struct DecodeCase {
    const char* prev;
    std::string entry;
    const char* word;
    bool f1, f2, f3;
};

TEST(DecodeEntry, RebuildsFromThePreviousWord)
{
    const DecodeCase cases[] = {
        {"", "\x80" "aback", "aback", false, false, false},
        {"aback", "\x84" "us", "abacus", false, false, false},
        {"ab", "\x8F" "xy", "abxy", false, false, false},        // count beyond the previous word
        {"whatever", "\x80" "cat", "cat", false, false, false},  // count 0 ignores it
        {"star", "\x04" "t", "start", false, false, false},      // bit 7 is not examined
        {"star", "\xF4", "star", true, true, true},
        {"cab", "\xA2" "t", "cat", false, true, false},
        {"cab", "", "", false, false, false},                    // no header at all
    };
    for (const auto& c : cases) {
        bool f1 = !c.f1, f2 = !c.f2, f3 = !c.f3;
        std::string word = "stale";
        DecodeEntry(c.prev, c.entry, f1, f2, f3, word);
        EXPECT_EQ(word, c.word) << Dump(c.entry);
        EXPECT_EQ(f1, c.f1);
        EXPECT_EQ(f2, c.f2);
        EXPECT_EQ(f3, c.f3);
    }
}

TEST(DecodeEntry, RoundTripsASortedSequence)
{
    const std::vector<std::string> words = {"a", "aardvark", "abacus", "internationalism",
                                            "internationalists", "internationally", "zoo"};
    std::string prev, entry, decoded;
    for (const auto& word : words) {
        EncodeEntry(prev, word, false, false, false, entry);
        bool f1, f2, f3;
        DecodeEntry(prev, entry, f1, f2, f3, decoded);
        EXPECT_EQ(decoded, word);
        std::string inPlace = prev;
        DecodeInPlace(inPlace, entry);
        EXPECT_EQ(inPlace, word);
        prev = word;
    }
}

TEST(DecodeEntry, PreviousWordMayBeTheOutput)
{
    std::string word = "star";
    bool f1, f2, f3;
    DecodeEntry(word, "\x84" "e", f1, f2, f3, word);
    EXPECT_EQ(word, "stare");
}

}  // namespace
}  // namespace lexigrid
