#include "squares/square_count.h"

#include <algorithm>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "squares/square_enumeration.h"
#include "squares/square_search.h"
#include "test_support.h"

namespace lexigrid {
namespace {

CandidateWords Words(std::vector<std::string> words) { return test::Candidates(std::move(words)); }

// Every sequence of `side` candidates, kept when row k equals column k
// letter for letter: the squares by their definition, with no cleverness.
std::set<Square> AllSquares(const CandidateWords& words, int side)
{
    std::set<Square> squares;
    const std::size_t n = words.Count();
    std::vector<std::size_t> at(static_cast<std::size_t>(side), 0);
    if (n == 0) return squares;
    for (;;) {
        bool symmetric = true;
        for (std::size_t r = 0; r < at.size(); ++r)
            for (std::size_t c = 0; c < at.size(); ++c) symmetric = symmetric && words[at[r]][c] == words[at[c]][r];
        if (symmetric) {
            Square square;
            for (const std::size_t i : at) square.push_back(words[i]);
            squares.insert(square);
        }
        std::size_t digit = 0;
        while (digit < at.size() && ++at[digit] == n) at[digit++] = 0;
        if (digit == at.size()) return squares;
    }
}

SquareCount BruteForce(const CandidateWords& words, int side)
{
    SquareCount count;
    count.words = words.Count();
    const std::set<Square> squares = AllSquares(words, side);
    count.squares = squares.size();
    for (const std::string& word : words.Words()) {
        const bool begins = std::any_of(squares.begin(), squares.end(), [&](const Square& s) { return s[0] == word; });
        if (!begins) ++count.beginNone;
        const bool stands = std::any_of(squares.begin(), squares.end(), [&](const Square& s) {
            return std::find(s.begin(), s.end(), word) != s.end();
        });
        count.used.push_back(stands);
    }
    return count;
}

// `count` words of `side` letters drawn from the first `letters` letters.
std::vector<std::string> RandomWords(unsigned seed, int side, int letters, int count)
{
    std::mt19937 rng(seed);
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        std::string word;
        for (int c = 0; c < side; ++c) word += static_cast<char>('a' + rng() % static_cast<unsigned>(letters));
        words.push_back(word);
    }
    return words;
}

std::string Dump(const SquareCount& c)
{
    return std::to_string(c.words) + " words, " + std::to_string(c.squares) + " squares, " +
           std::to_string(c.beginNone) + " begin none";
}

// The words that stand in some square, by their flags.
std::string UsedWords(const CandidateWords& words, const SquareCount& c)
{
    std::string used;
    for (std::size_t i = 0; i < c.used.size(); ++i)
        if (c.used[i]) used += words[i] + " ";
    return used;
}

struct Case {
    const char* name;
    std::vector<std::string> words;
    int side;
    const char* expected;  // nullptr: whatever the brute force finds
};

TEST(CountSquares, AgreesWithEveryCandidateSequenceTried)
{
    const Case cases[] = {
        {"only card begins one", {"area", "card", "dart", "rear"}, 4, "4 words, 1 squares, 3 begin none"},
        {"one word in every row", {"aaaa"}, 4, "1 words, 1 squares, 0 begin none"},
        {"no word for row 1", {"abcd"}, 4, "1 words, 0 squares, 1 begin none"},
        {"no words", {}, 4, "0 words, 0 squares, 0 begin none"},
        {"a side of one: every word", {"a", "b", "c"}, 1, "3 words, 3 squares, 0 begin none"},
        {"a side of two", {"ab", "ba", "aa", "bb"}, 2, "4 words, 8 squares, 0 begin none"},
        // ab is held as aB; B and b differ, so neither word goes on from the
        // other, though ignoring case both would.
        {"held once, matched exactly", {"aB", "ab", "bA"}, 2, "2 words, 0 squares, 2 begin none"},
        {"matched exactly", {"aB", "Bb", "ba"}, 2, "3 words, 3 squares, 0 begin none"},
        {"threes", {"bat", "ate", "tea", "eat", "ant", "tan", "net", "ten", "tee"}, 3, nullptr},
        {"fours of three letters", RandomWords(1, 4, 3, 25), 4, nullptr},
        {"fours of two letters", RandomWords(2, 4, 2, 9), 4, nullptr},
        {"fives of two letters", RandomWords(3, 5, 2, 12), 5, nullptr},
        {"fives of three letters", RandomWords(4, 5, 3, 14), 5, nullptr},
        {"sixes of two letters", RandomWords(5, 6, 2, 8), 6, nullptr},
    };
    for (const Case& c : cases) {
        const CandidateWords words = Words(c.words);
        const SquareCount brute = BruteForce(words, c.side), marked = CountSquares(words, c.side, true);
        const std::string counted = Dump(CountSquares(words, c.side));
        EXPECT_EQ(counted, Dump(brute)) << c.name;
        EXPECT_EQ(Dump(marked), counted) << c.name;
        EXPECT_EQ(UsedWords(words, marked), UsedWords(words, brute)) << c.name;
        if (c.expected) {
            EXPECT_EQ(counted, c.expected) << c.name;
        }
    }
}

// The enumeration numbers exactly the squares counted, each once, in the
// order of their rows' places in the list; past its end it gives none.
TEST(SquareEnumeration, NumbersEverySquareOnceInOrder)
{
    const Case cases[] = {
        {"one square", {"area", "card", "dart", "rear"}, 4, nullptr},
        {"no square", {"abcd"}, 4, nullptr},
        {"no words", {}, 4, nullptr},
        {"a side of one", {"a", "b", "c"}, 1, nullptr},
        {"a side of two", {"ab", "ba", "aa", "bb"}, 2, nullptr},
        {"matched exactly", {"aB", "Bb", "ba"}, 2, nullptr},
        {"fours of three letters", RandomWords(1, 4, 3, 25), 4, nullptr},
        {"fives of two letters", RandomWords(3, 5, 2, 12), 5, nullptr},
        {"fives of three letters", RandomWords(4, 5, 3, 14), 5, nullptr},
    };
    for (const Case& c : cases) {
        const CandidateWords words = Words(c.words);
        const std::set<Square> all = AllSquares(words, c.side);
        const SquareEnumeration squares(words, c.side);
        ASSERT_EQ(squares.Count(), all.size()) << c.name;
        std::vector<Square> listed;
        for (std::uint64_t i = 0; i < squares.Count(); ++i) listed.push_back(squares.At(i));
        // Rows compare as the list orders them: a square's place in `all`.
        EXPECT_EQ(std::set<Square>(listed.begin(), listed.end()), all) << c.name;
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), [&](const Square& a, const Square& b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), LessIgnoringCase);
        })) << c.name;
        EXPECT_TRUE(squares.At(squares.Count()).empty()) << c.name;
        std::vector<Square> visited;
        squares.Visit([&](const Square& s) {
            visited.push_back(s);
            return false;
        });
        EXPECT_EQ(visited, listed) << c.name;
    }
}

TEST(SquareEnumeration, DrawsBeyondThirtyTwoBitsStayBelowTheBound)
{
    SeededRandom random(5);
    const std::uint64_t bounds[] = {1, 7, 0xffffffffu, 0x100000000u, 0x123456789abcdefu, ~std::uint64_t{0}};
    for (const std::uint64_t bound : bounds) {
        std::uint64_t highest = 0;
        for (int i = 0; i < 200; ++i) {
            const std::uint64_t x = UniformBelow(random, bound);
            ASSERT_LT(x, bound);
            highest = std::max(highest, x);
        }
        if (bound > 1000) {
            EXPECT_GT(highest, bound / 2) << bound;  // the high bits are drawn too
        }
    }
}

// What the count counts is what New Puzzle builds: every square that
// many searches find is among the squares, and each of them is found.
TEST(CountSquares, CountsTheSquaresTheSearchBuilds)
{
    const std::vector<std::string> lists[] = {
        RandomWords(6, 4, 3, 30),
        RandomWords(7, 5, 2, 12),
        {"aB", "Bb", "ba", "bB"},
    };
    for (const auto& list : lists) {
        const CandidateWords words = Words(list);
        const int side = static_cast<int>(list[0].size());
        const std::set<Square> all = AllSquares(words, side);
        ASSERT_GT(all.size(), 1u);
        SeededRandom random(11);
        Square square(static_cast<std::size_t>(side));
        std::set<Square> found;
        for (int i = 0; i < 20000 && SearchSquare(words, random, square); ++i) found.insert(square);
        EXPECT_EQ(found, all) << list[0];
        EXPECT_EQ(CountSquares(words, side).squares, all.size());
    }
}

}  // namespace
}  // namespace lexigrid
