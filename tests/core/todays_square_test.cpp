#include "squares/todays_square.h"

#include <set>

#include <gtest/gtest.h>

#include "squares/calendar_date.h"
#include "squares/shuffled_order.h"
#include "squares/square_search.h"
#include "test_support.h"
#include "words/udict.h"

namespace lexigrid {
namespace {

TEST(CalendarDate, ReadsOnlyRealDatesAndWritesThemBack)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-25", "2026-12-25"}, {"2024-02-29", "2024-02-29"}, {"2000-02-29", "2000-02-29"},
        {"0001-01-01", "0001-01-01"}, {"9999-12-31", "9999-12-31"}, {"1900-02-29", nullptr},
        {"2026-02-29", nullptr},      {"2026-13-01", nullptr},      {"2026-00-10", nullptr},
        {"2026-04-31", nullptr},      {"2026-12-00", nullptr},      {"0000-01-01", nullptr},
        {"2026-1-05", nullptr},       {"2026/12/25", nullptr},      {"2026-12-25x", nullptr},
        {"+026-12-25", nullptr},      {"", nullptr},
    };
    for (const auto& [text, back] : cases) {
        const auto date = ParseDate(text);
        EXPECT_EQ(date.has_value(), back != nullptr) << text;
        if (date && back) {
            EXPECT_EQ(FormatDate(*date), back);
        }
    }
}

TEST(CalendarDate, CountsDaysFromTheFirstOf1970)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1970-01-01", 0},     {"1970-01-02", 1},     {"1969-12-31", -1},   {"2000-03-01", 11017},
        {"2026-01-01", 20454}, {"2026-12-25", 20812}, {"0001-01-01", -719162},
    };
    for (const auto& [text, day] : cases) {
        EXPECT_EQ(DayNumber(*ParseDate(text)), day) << text;
        EXPECT_EQ(FormatDate(DateOfDay(day)), text);
    }
    // Every day of four centuries, and back, one day apart.
    for (std::int64_t day = DayNumber({1899, 1, 1}); day < DayNumber({2301, 1, 1}); ++day) {
        const CalendarDate date = DateOfDay(day);
        ASSERT_EQ(DayNumber(date), day);
        ASSERT_EQ(ParseDate(FormatDate(date)), date);
    }
}

TEST(ShuffledOrder, IsABijectionOfItsRange)
{
    for (const std::uint64_t n : {1u, 2u, 3u, 4u, 5u, 17u, 64u, 65u, 1000u, 4112u, 24911u}) {
        const ShuffledOrder order(n, 99);
        std::vector<bool> seen(n);
        for (std::uint64_t i = 0; i < n; ++i) {
            const std::uint64_t x = order.At(i);
            ASSERT_LT(x, n);
            ASSERT_FALSE(seen[x]) << n;
            seen[x] = true;
        }
    }
    // Not the identity, and another key gives another order.
    const ShuffledOrder a(1000, 1), b(1000, 2);
    int fixed = 0, same = 0;
    for (std::uint64_t i = 0; i < 1000; ++i) {
        fixed += a.At(i) == i;
        same += a.At(i) == b.At(i);
    }
    EXPECT_LT(fixed, 20);
    EXPECT_LT(same, 20);
}

class ShippedList : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dic = new TDic;
        test::RecordingPlatform platform;
        dic->LoadDicFile(LEXIGRID_DIC_PATH, platform);
    }
    static void TearDownTestSuite() { delete dic; }
    static TDic* dic;
};
TDic* ShippedList::dic = nullptr;

// A fixed day gives a fixed square (the page and the Windows build give the
// same); two years of days never give one square twice; the day's square
// is a square of the list.
TEST_F(ShippedList, TodaysSquareIsFixedAndNoTwoDaysInTwoYearsShareOne)
{
    // A change of the shipped list changes these, as it changes every day's square.
    const std::pair<int, const char*> fixed[] = {{4, "hens exit nice stew"}, {5, "eaten aware tapes erect nests"}};
    for (const auto& [side, rows] : fixed) {
        const CandidateWords words = CollectCandidates(*dic, side);
        const SquareEnumeration squares(words, side);
        ASSERT_GT(squares.Count(), 730u);
        const Square today = TodaysSquare({2026, 12, 25}, squares);
        std::string joined;
        for (const std::string& row : today) joined += (joined.empty() ? "" : " ") + row;
        EXPECT_EQ(joined, rows);

        std::set<Square> seen;
        const std::int64_t first = DayNumber({2026, 12, 25});
        for (std::int64_t day = first; day < first + 731; ++day) {
            const Square square = TodaysSquare(DateOfDay(day), squares);
            ASSERT_EQ(square.size(), static_cast<std::size_t>(side));
            for (int k = 0; k < side; ++k) ASSERT_TRUE(RowFits(square, k, square[static_cast<std::size_t>(k)]));
            for (const std::string& row : square) ASSERT_TRUE(words.Contains(row));
            EXPECT_TRUE(seen.insert(square).second) << FormatDate(DateOfDay(day));
        }
    }
}

// Every square of a small list has its day before any comes back.
TEST(TodaysSquare, GoesThroughEverySquareBeforeAnyComesBack)
{
    const CandidateWords words = test::Candidates({"abba", "baab", "aaaa", "bbbb", "abab", "baba"});
    const SquareEnumeration squares(words, 4);
    ASSERT_GT(squares.Count(), 3u);
    const auto n = static_cast<std::int64_t>(squares.Count());
    // From a day after the first of 2026, and across it from before.
    for (const CalendarDate from : {CalendarDate{2027, 3, 1}, CalendarDate{2025, 12, 30}}) {
        const std::int64_t first = DayNumber(from);
        std::set<Square> seen;
        for (std::int64_t day = first; day < first + n; ++day) seen.insert(TodaysSquare(DateOfDay(day), squares));
        EXPECT_EQ(seen.size(), squares.Count()) << FormatDate(from);
        EXPECT_EQ(TodaysSquare(DateOfDay(first + n), squares), TodaysSquare(from, squares));
    }
    EXPECT_TRUE(TodaysSquare({2026, 1, 1}, SquareEnumeration(test::Candidates({"abcd"}), 4)).empty());
}

}  // namespace
}  // namespace lexigrid
