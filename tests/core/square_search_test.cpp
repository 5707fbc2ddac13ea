#include "squares/square_search.h"

#include <map>

#include <gtest/gtest.h>

#include "game/letter_tally.h"
#include "test_support.h"

namespace lexigrid {
namespace {

CandidateWords Words(std::vector<std::string> words) { return test::Candidates(std::move(words)); }

// Plays back a fixed list of draws, then 0s; counts the calls.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}
    std::uint32_t Below(std::uint32_t bound) override
    {
        ++calls;
        const std::uint32_t value = next_ < draws_.size() ? draws_[next_++] : 0;
        return value % bound;
    }
    int calls = 0;

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

void ExpectSymmetricSquareOfWords(const Square& square, const CandidateWords& words)
{
    for (std::size_t r = 0; r < square.size(); ++r) {
        EXPECT_TRUE(words.Contains(square[r])) << square[r];
        for (std::size_t c = 0; c < square.size(); ++c) EXPECT_EQ(square[r][c], square[c][r]);
    }
}

std::pair<std::size_t, std::size_t> Range(std::size_t first, std::size_t last) { return {first, last}; }

TEST(CandidateWords, SortedIgnoringCaseAndHeldOnce)
{
    const CandidateWords words = Words({"dart", "Card", "area", "card", "rear", "area"});
    EXPECT_EQ(words.Words(), (std::vector<std::string>{"area", "Card", "dart", "rear"}));
    EXPECT_TRUE(words.Contains("CARD"));
    EXPECT_TRUE(words.Contains("Rear"));
    EXPECT_FALSE(words.Contains("care"));
    EXPECT_FALSE(words.Contains(" ARD"));
    EXPECT_FALSE(words.AllFoldFree());
    EXPECT_TRUE(Words({"area", "card"}).AllFoldFree());
    EXPECT_EQ(words.PrefixRange("c"), Range(1, 2));
    EXPECT_EQ(words.PrefixRange("AR"), Range(0, 1));
    EXPECT_EQ(words.PrefixRange("b"), Range(1, 1));
    EXPECT_EQ(words.PrefixRange(""), Range(0, 4));
}

// Words of a to z and of one length are searched in place: the same
// ranges as ignoring case, at the list's ends, for capitals, and for a
// prefix longer than the words.
TEST(CandidateWords, PrefixRangeOfWordsOfOneLength)
{
    const CandidateWords words = Words({"area", "card", "care", "dart", "rear", "zone"});
    const struct {
        const char* prefix;
        std::pair<std::size_t, std::size_t> range;
    } cases[] = {
        {"", {0, 6}},      {"a", {0, 1}},    {"car", {1, 3}},  {"CAR", {1, 3}},   {"care", {2, 3}},
        {"cares", {3, 3}}, {"b", {1, 1}},    {"z", {5, 6}},    {"zz", {6, 6}},    {"0", {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(words.PrefixRange(c.prefix), c.range) << c.prefix;
}

TEST(RowFits, ComparesTheColumnSoFar)
{
    const Square square = {"card", "area", "", ""};
    EXPECT_TRUE(RowFits(square, 1, "area"));
    EXPECT_FALSE(RowFits(square, 1, "card"));
    EXPECT_TRUE(RowFits(square, 2, "rear"));  // r from card, e from area
    EXPECT_FALSE(RowFits(square, 2, "rare"));
    EXPECT_TRUE(RowFits(square, 0, "anything"));
}

TEST(SeededRandom, TheSameDrawsInEveryBuild)
{
    // Pinned, so that a build with another C++ library or word size (MinGW,
    // 32-bit, WebAssembly) is checked against the same numbers.
    SeededRandom random(20261222);
    std::vector<std::uint32_t> draws;
    for (const std::uint32_t bound : {1u, 2u, 3u, 7u, 1000u, 39030u, 0x80000001u, 0xffffffffu})
        draws.push_back(random.Below(bound));
    EXPECT_EQ(draws, (std::vector<std::uint32_t>{0, 1, 0, 1, 260, 18047, 1851375932, 2464697372}));
}

TEST(SearchSquare, FindsTheOnlySquare)
{
    const CandidateWords words = Words({"area", "card", "dart", "rear"});
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        SeededRandom random(seed);
        Square square(4);
        ASSERT_TRUE(SearchSquare(words, random, square));
        EXPECT_EQ(square, (Square{"card", "area", "rear", "dart"}));
    }
}

TEST(SearchSquare, EverySquareIsSymmetricAndMadeOfWords)
{
    const CandidateWords words = Words({"able", "bale", "lead", "ease", "aloe", "lane", "area", "also", "sole",
                                        "once", "seen", "earn", "near", "ante", "tent", "ends", "east"});
    SeededRandom random(5);
    int found = 0;
    for (int i = 0; i < 50; ++i) {
        Square square(4);
        if (!SearchSquare(words, random, square)) continue;
        ++found;
        ExpectSymmetricSquareOfWords(square, words);
    }
    EXPECT_GT(found, 0);
}

TEST(SearchSquare, FailsWithoutWordsOrWithoutASquare)
{
    SeededRandom random(1);
    Square square(4);
    EXPECT_FALSE(SearchSquare(Words({}), random, square));
    EXPECT_FALSE(SearchSquare(Words({"abcd"}), random, square));
    EXPECT_EQ(square[0], "abcd");  // the last attempt's rows stay
}

TEST(SearchSquare, OneWordOfRepeatedLetters)
{
    SeededRandom random(1);
    Square square(4);
    ASSERT_TRUE(SearchSquare(Words({"aaaa"}), random, square));
    EXPECT_EQ(square, (Square{"aaaa", "aaaa", "aaaa", "aaaa"}));
}

TEST(FillRow, MixedCaseWordsFallBackToDrawsAndAScan)
{
    // "Area" sorts with "area" but fits only where the capital is wanted.
    const CandidateWords words = Words({"Abba", "card", "area", "rear", "dart"});
    ASSERT_FALSE(words.AllFoldFree());
    Square square = {"card", "", "", ""};
    ScriptedRandom random({0, 0, 0});  // "Abba" thrice: never fits after "c"
    EXPECT_TRUE(FillRow(words, 1, random, square));
    EXPECT_EQ(square, (Square{"card", "area", "rear", "dart"}));
    EXPECT_GE(random.calls, 1000);
}

TEST(FillRow, ChoosesUniformlyAmongTheFittingWords)
{
    // Row 1 under "bxxx" must begin with x: two of the four words do.
    const CandidateWords words = Words({"bxxx", "xaaa", "xbbb", "zzzz"});
    std::map<std::string, int> chosen;
    SeededRandom random(11);
    for (int i = 0; i < 4000; ++i) {
        Square square = {"bxxx", "", "", ""};
        FillRow(words, 1, random, square);  // later rows fail; row 1 is what counts
        ++chosen[square[1]];
    }
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_NEAR(chosen["xaaa"], 2000, 200);
    EXPECT_NEAR(chosen["xbbb"], 2000, 200);
}

TEST(LetterTally, CountsThePlayersCells)
{
    const LetterTally tally = CountLetters({"card", "area", "rear", "dart"});
    EXPECT_EQ(SummaryLine(tally), "3 As, 2 Es, 3 Rs, 1 T,");
    EXPECT_EQ(SummaryLine(CountLetters({"aaaa", "aaaa", "aaaa", "aaaa"})), "9 As,");
    EXPECT_EQ(SummaryLine(CountLetters({"xxxxx", "xbcde", "xcxxx", "xdxxx", "xexxx"})),
              "1 B, 2 Cs, 2 Ds, 2 Es, 9 Xs,");
    EXPECT_EQ(SummaryLine(LetterTally{}), "");
    // Bytes outside a to z (from a front-coded list) are not counted.
    EXPECT_EQ(SummaryLine(CountLetters({"a\xE9", "\xE9Z"})), "");
}

}  // namespace
}  // namespace lexigrid
