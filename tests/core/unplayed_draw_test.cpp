#include "squares/unplayed_draw.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "session/puzzle_id.h"
#include "test_support.h"

namespace lexigrid {
namespace {

// Ten of the sixteen words of a and b: some squares are far likelier to
// come from the search than others.
const CandidateWords kWords =
    test::Candidates({"aaaa", "aaab", "aaba", "abaa", "abab", "abba", "baaa", "baab", "bbab", "bbbb"});

std::set<Square> AllOf(const SquareEnumeration& squares)
{
    std::set<Square> all;
    squares.Visit([&](const Square& s) { return !all.insert(s).second; });
    return all;
}

TEST(PlayedSquares, KeysTheTriangleAndReadsBackOnlyWhatItWrote)
{
    EXPECT_EQ(SquareKey({"card", "area", "rear", "dart"}), "cardreaart");
    PlayedSquares played;
    played.Add({"card", "area", "rear", "dart"});
    played.Add({"gross", "ratio", "other", "siege", "sores"});
    played.Add({"card", "area", "rear", "dart"});
    EXPECT_EQ(played.Count(), 2u);
    EXPECT_EQ(played.ToText(), "cardreaart\ngrossatioherges\n");
    const auto back = PlayedSquares::FromText(played.ToText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToText(), played.ToText());
    EXPECT_TRUE(back->Contains({"card", "area", "rear", "dart"}));
    EXPECT_FALSE(back->Contains({"half", "afar", "lake", "fret"}));
    EXPECT_EQ(PlayedSquares::FromText("")->Count(), 0u);
    // A square of other bytes (a compiled list may hold them) is not kept: it could not be read back.
    played.Add({"ab#d", "b#cd", "#cde", "dde#"});
    EXPECT_EQ(played.Count(), 2u);

    const char* damaged[] = {
        "cardreaart",                // cut before its line end
        "cardreaart\ncardreaart\n",  // twice
        "cardreaar\n",               // no square's number of letters
        "cardReaart\n",              // a capital
        "cardreaart\r\n",            // a stray byte
        "\n",                        // an empty line
        "cardreaart\nab\n",          // two letters
    };
    for (const char* text : damaged) EXPECT_FALSE(PlayedSquares::FromText(text)) << text;
}

TEST(UnplayedDraw, GivesNoSquareTwiceWhileUnplayedOnesRemain)
{
    const SquareEnumeration squares(kWords, 4);
    const std::set<Square> all = AllOf(squares);
    ASSERT_GT(all.size(), 20u);
    SeededRandom random(3);
    UnplayedDraw draw(kWords, 4);
    PlayedSquares played;
    Square square;
    int numbered = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        DrawnFrom from;
        ASSERT_TRUE(draw.Draw(random, played, square, &from));
        ASSERT_TRUE(all.count(square)) << i;
        // What names it (a puzzle ID) gives it again.
        Square again(4);
        if (from.index)
            again = squares.At(*from.index), ++numbered;
        else
            ASSERT_TRUE(SearchSeeded(kWords, from.seed, again));
        EXPECT_EQ(again, square) << i;
        ASSERT_FALSE(played.Contains(square)) << "repeated at puzzle " << i + 1 << " of " << all.size();
        played.Add(square);
    }
    EXPECT_GT(numbered, 0);
    // Every square played: still a square, and soon.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(draw.Draw(random, played, square));
        EXPECT_TRUE(all.count(square));
    }
}

// With the search's likely squares played, the rest come evenly.
TEST(UnplayedDraw, TakesTheLastUnplayedSquaresEvenly)
{
    const SquareEnumeration squares(kWords, 4);
    const std::set<Square> all = AllOf(squares);
    PlayedSquares played;
    std::vector<Square> left;
    for (const Square& s : all) {
        if (left.size() < 4 && s[0] == "bbbb") left.push_back(s);
        else played.Add(s);
    }
    ASSERT_EQ(left.size(), 4u);
    SeededRandom random(8);
    UnplayedDraw draw(kWords, 4);
    std::map<Square, int> times;
    Square square;
    for (int i = 0; i < 4000; ++i) {
        ASSERT_TRUE(draw.Draw(random, played, square));
        ++times[square];
    }
    ASSERT_EQ(times.size(), 4u);
    for (const Square& s : left) {
        EXPECT_GT(times[s], 850);
        EXPECT_LT(times[s], 1150);
    }
}

TEST(UnplayedDraw, FailsAsTheSearchFailsWhenTheListHasNoSquare)
{
    const CandidateWords words = test::Candidates({"abcd"});
    SeededRandom random(1);
    UnplayedDraw draw(words, 4);
    Square square;
    EXPECT_FALSE(draw.Draw(random, PlayedSquares{}, square));
    const CandidateWords none;
    UnplayedDraw empty(none, 5);
    EXPECT_FALSE(empty.Draw(random, PlayedSquares{}, square));
}

}  // namespace
}  // namespace lexigrid
