/*
 * Tests for a dated list of square indexes that overrides the shuffled choice of Today's square.
 * They follow it from its text form and the rejection of damaged text, through the choice of an
 * index for a date, to a game session that shows the square. A schedule counts just for the word
 * list whose fingerprint it carries, and the shuffle fills in wherever it has no answer. A session
 * that knows its schedule could not be fetched refuses instead.
 */
#include "squares/daily_schedule.h"

#include <gtest/gtest.h>

#include "message_texts.h"

#include "session/game_session.h"
#include "session/game_texts.h"
#include "session/puzzle_id.h"
#include "squares/square_enumeration.h"
#include "test_support.h"
#include "squares/todays_square.h"

namespace lexigrid {
namespace {

// Each side holds its size, its number of squares and one index a day from the first date. An
// index equal to the number of squares, such as 5 of 5 or 70000 of 70000, marks a day without a
// square.
DailySchedule Small()
{
    DailySchedule schedule;
    // The leading zero digit matters: the text must keep all eight hex digits, and the seven-digit
    // form is refused below.
    schedule.list = 0x0a1b2c3d;
    schedule.first = {2027, 3, 1};
    schedule.sides = {{4, 5, {2, 5, 1, 0, 4}}, {5, 70000, {69999, 0, 70000, 12345}}};
    return schedule;
}

TEST(DailySchedule, WritesAndReadsBackItsText)
{
    const DailySchedule schedule = Small();
    const std::string text = schedule.Text();
    // 5 squares take 3 bits a day, 15 bits in 3 characters; 70000 take 17.
    EXPECT_EQ(text.substr(0, text.find("\n4 ")),
              "Lexigrid schedule 1\nlist 0a1b2c3d\nfirst 2027-03-01\nafter shuffle");
    EXPECT_EQ(text.substr(text.find("\n4 ") + 1, 9), "4 5 5 VIg");
    EXPECT_EQ(DailySchedule::Parse(text), schedule);
    // The first day counts as a day, so five days from 1 March end on 5 March. A side the schedule
    // lacks has no last day.
    EXPECT_EQ(schedule.LastDay(4), (CalendarDate{2027, 3, 5}));
    EXPECT_EQ(schedule.LastDay(5), (CalendarDate{2027, 3, 4}));
    EXPECT_FALSE(schedule.LastDay(6));
}

// A damaged file is no schedule at all: Today's square is the shuffle's then.
TEST(DailySchedule, ADamagedFileIsNone)
{
    const std::string good = Small().Text();
    // Replaces the first match in a fresh copy, so every case carries one damage. The text
    // searched for must occur, since replace throws when find has returned npos.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // In the packed cases, _ is six one bits, so the first day becomes 7, above the 5 that marks
    // no square. The h is 33 where g is 32, which sets the last padding bit.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"another header", with("schedule 1", "schedule 2")},
        {"list not hex", with("0a1b2c3d", "0a1b2c3g")},
        {"list short", with("0a1b2c3d", "a1b2c3d")},
        {"no date", with("2027-03-01", "2027-02-30")},
        {"after what", with("after shuffle", "after none")},
        {"a character not of base64url", with("VIg", "VI+")},
        {"one character short", with("VIg", "VI")},
        {"a day past the squares", with("4 5 5 VIg", "4 5 5 _Ig")},
        {"padding not zero", with("4 5 5 VIg", "4 5 5 VIh")},
        {"a side twice", with("\n5 70000", "\n4 70000")},
        {"cut short", good.substr(0, good.size() - 1)},
        {"CR LF", with("\nlist", "\r\nlist")},
    };
    for (const auto& [what, text] : cases) EXPECT_FALSE(DailySchedule::Parse(text)) << what;
    // The undamaged text must parse, or the refusals above would prove nothing about the damage.
    EXPECT_TRUE(DailySchedule::Parse(good));
}

// The schedule's square on its days, the shuffle's before, after, on a day
// without one, and for another list.
TEST(DailySchedule, TheDaysSquareAndTheShuffleAroundIt)
{
    DailySchedule schedule;
    schedule.list = 7;
    schedule.first = {2027, 3, 1};
    schedule.sides = {{4, 5, {2, 5, 1}}};
    // Leaving out the schedule and the list fingerprint gives the plain shuffle, the expected
    // value wherever the schedule does not apply.
    const auto shuffled = [](CalendarDate date) { return TodaysSquareIndex(date, 4, 5); };
    const std::pair<CalendarDate, std::uint64_t> cases[] = {
        {{2027, 3, 1}, 2},
        {{2027, 3, 2}, shuffled({2027, 3, 2})},  // a day whose square the list lost
        {{2027, 3, 3}, 1},
        {{2027, 3, 4}, shuffled({2027, 3, 4})},  // after the last day
        {{2027, 2, 28}, shuffled({2027, 2, 28})},
    };
    for (const auto& [date, index] : cases) EXPECT_EQ(TodaysSquareIndex(date, 4, 5, &schedule, 7), index) << FormatDate(date);
    EXPECT_EQ(TodaysSquareIndex({2027, 3, 1}, 4, 5, &schedule, 8), shuffled({2027, 3, 1}));  // another list
    EXPECT_EQ(TodaysSquareIndex({2027, 3, 1}, 5, 5, &schedule, 7), TodaysSquareIndex({2027, 3, 1}, 5, 5));  // no side 5
}

// The game reads Schedule.txt beside its list; the page that could not
// fetch it is told so rather than given another square.
TEST(DailySchedule, TheSessionTakesTheScheduleBesideTheList)
{
    const test::TempDir dir;
    const std::string words = "abba baab aaaa bbbb abab baba";
    const std::string list = dir.Write("General.dic", words);
    GameSession game;
    game.LoadFile(list);
    // The same six words as the session's list, so that an index here names the same square as in
    // the session.
    const CandidateWords candidates = test::Candidates({"abba", "baab", "aaaa", "bbbb", "abab", "baba"});
    const SquareEnumeration squares(candidates, 4);
    // Stops the test here if there are too few squares: the remainder below needs a count above
    // zero, and two different indexes need at least two squares.
    ASSERT_GE(squares.Count(), 3u);
    const std::uint64_t shuffled = TodaysSquareIndex({2027, 3, 1}, 4, squares.Count());
    // One step past the shuffle's index, wrapping at the end, so the shuffle cannot produce the
    // expected square by chance.
    const std::uint64_t scheduled = (shuffled + 1) % squares.Count();

    DailySchedule schedule;
    schedule.list = game.ListFingerprint();
    schedule.first = {2027, 3, 1};
    schedule.sides = {{4, squares.Count(), {scheduled}}};
    // The file is written after LoadFile because it needs the loaded list's fingerprint. The
    // session therefore has to pick it up later than the load, by the time today's square is asked
    // for.
    dir.Write("Schedule.txt", schedule.Text());
    game.Act("size4");
    game.Act("today:2027-03-01");
    EXPECT_EQ(game.State().solution, squares.At(scheduled));
    EXPECT_EQ(game.IdText(), IdText({4, 0, game.ListFingerprint(), scheduled}));
    EXPECT_EQ(game.TodaysSquareLabel(), "Today's square, 2027-03-01");

    GameSession page;
    page.LoadBytes(words, "General.dic");
    page.Act("size4");
    // Must come before the request. The refusal then leaves the game unchanged and without an id.
    page.ScheduleUnreachable();
    const Outcome refused = page.Act("today:2027-03-01");
    EXPECT_EQ(test::Texts(refused.messages), std::vector<std::string>{kScheduleUnreachable});
    EXPECT_FALSE(refused.changed);
    EXPECT_FALSE(page.Id());
    // A schedule supplied later lifts the refusal. It matches because the same words loaded from
    // memory have the fingerprint that the game took from the file.
    page.SetSchedule(DailySchedule::Parse(schedule.Text()));
    page.Act("today:2027-03-01");
    EXPECT_EQ(page.State().solution, squares.At(scheduled));
    // Knowing that there is no schedule differs from failing to reach it: the request is served,
    // and the schedule set before no longer applies.
    page.SetSchedule(std::nullopt);  // none: the shuffle's
    page.Act("today:2027-03-01");
    EXPECT_EQ(page.State().solution, squares.At(shuffled));
}

}  // namespace
}  // namespace lexigrid
