/*
 * Covers what is kept and shown about finished puzzles: totals per board size, their text form,
 * the line a player can share, and the clock behind its time. Puzzles are counted in two steps,
 * first as played and then as solved or given up, and an outcome counts only while a played puzzle
 * is still open. Runs of days depend on the date passed with a solve. The text form is read back
 * whole or not at all. Clock times are passed in as milliseconds, so nothing here waits or depends
 * on the real time.
 */
#include "records/totals.h"

#include <gtest/gtest.h>

#include "session/share_text.h"

namespace lexigrid {
namespace {

constexpr CalendarDate kChristmas{2026, 12, 25};

// Goes through the day number, so month and year ends need no care: seven days after the 25th is
// 2027-01-01.
CalendarDate After(const CalendarDate& date, int days) { return DateOfDay(DayNumber(date) + days); }

// One line per size, so that a single comparison covers nearly all counters. Medium and the last
// day solved are not in it.
std::string Dump(const SizeTotals& s)
{
    return "played " + std::to_string(s.played) + ", solved " + std::to_string(s.solved) + ", unhelped " +
           std::to_string(s.solvedWithoutHelp) + ", given up " + std::to_string(s.givenUp) + ", run " +
           std::to_string(s.currentRun) + ", best " + std::to_string(s.bestRun) + ", easy " +
           std::to_string(s.playedBy[0]) + "/" + std::to_string(s.solvedBy[0]) + ", hard " +
           std::to_string(s.playedBy[2]) + "/" + std::to_string(s.solvedBy[2]);
}

// A scripted week: today's square solved three days running, a day
// missed, then again; other puzzles solved with and without help and one
// given up.
TEST(Totals, CountsPuzzlesAndRunsOfDaysPerSize)
{
    PlayTotals stats;
    // Day is an offset from kChristmas. Each call plays and solves one puzzle, because a solve
    // without a played puzzle before it would not be counted.
    const auto today = [&](int day, bool helped) {
        CountPlayed(stats, 5, Difficulty::Hard);
        CountSolved(stats, 5, Difficulty::Hard, helped, After(kChristmas, day));
    };
    today(0, false);
    today(1, true);
    today(2, false);
    EXPECT_EQ(Dump(stats.five), "played 3, solved 3, unhelped 2, given up 0, run 3, best 3, easy 0/0, hard 3/3");
    EXPECT_EQ(CurrentRun(stats.five, After(kChristmas, 3)), 3);  // still alive the next day
    // The run is judged against the date asked about. The last solve was on day 2, so on day 3 the
    // run can still be continued, and on day 4 it is over.
    EXPECT_EQ(CurrentRun(stats.five, After(kChristmas, 4)), 0);  // a day passed unsolved
    today(4, false);
    // The gap on day 3 starts the run again at 1, while the best run keeps its 3.
    EXPECT_EQ(Dump(stats.five), "played 4, solved 4, unhelped 3, given up 0, run 1, best 3, easy 0/0, hard 4/4");
    // The same day's square again (a second window, say) does not lengthen the run.
    today(4, false);
    // Only the run stands still: the repeat still counts as a puzzle played and solved, which is
    // why the dump further down says 5 of each.
    EXPECT_EQ(stats.five.currentRun, 1);

    CountPlayed(stats, 4, Difficulty::Easy);
    // Without a date the puzzle was not a day's square, so the solve leaves the run at 0.
    CountSolved(stats, 4, Difficulty::Easy, false, std::nullopt);
    // A puzzle without a difficulty adds to the total but to none of the levels: 3 played here, of
    // which 2 are easy.
    CountPlayed(stats, 4, std::nullopt);
    CountGivenUp(stats, 4);
    CountPlayed(stats, 4, Difficulty::Easy);
    EXPECT_EQ(Dump(stats.four), "played 3, solved 1, unhelped 1, given up 1, run 0, best 0, easy 2/1, hard 0/0");
    // An outcome with no puzzle left to end is not counted.
    CountSolved(stats, 4, std::nullopt, false, std::nullopt);
    // With 3 played, 2 solved and 1 given up no puzzle is open any more, so neither call changes
    // anything.
    CountGivenUp(stats, 4);
    CountGivenUp(stats, 4);
    EXPECT_EQ(Dump(stats.four), "played 3, solved 2, unhelped 2, given up 1, run 0, best 0, easy 2/1, hard 0/0");
    EXPECT_EQ(Dump(stats.five), "played 5, solved 5, unhelped 4, given up 0, run 1, best 3, easy 0/0, hard 5/5");

    // As the statistics dialog shows them, the day after the last solve.
    std::string table;
    // The last solve was on day 4 and the table is asked for on day 5, so the run of 1 still
    // shows.
    for (const TotalsRow& row : TotalsTable(stats, After(kChristmas, 5)))
        table += row.label + ": " + row.four + " | " + row.five + "\n";
    EXPECT_EQ(table,
              "Played: 3 | 5\n"
              "Solved: 2 | 5\n"
              "Solved without help: 2 | 4\n"
              "Given up: 1 | 0\n"
              "Current run of days: 0 | 1\n"
              "Best run of days: 0 | 3\n"
              "Easy solved: 1 of 2 | 0 of 0\n"
              "Medium solved: 0 of 0 | 0 of 0\n"
              "Hard solved: 0 of 0 | 5 of 5\n");
}

TEST(Totals, ReadsBackWhatItWritesAndAnythingDamagedAsAFreshRecord)
{
    PlayTotals stats;
    CountPlayed(stats, 4, Difficulty::Medium);
    CountSolved(stats, 4, Difficulty::Medium, true, kChristmas);
    CountPlayed(stats, 5, std::nullopt);
    CountGivenUp(stats, 5);
    const std::string text = TotalsToText(stats);
    const std::string head =
        "4 played 1\n4 solved 1\n4 solved-without-help 0\n4 given-up 0\n4 current-run 1\n4 best-run 1\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // The last day is written as a date, or as "none" for a size with no day's square solved.
    EXPECT_NE(text.find("4 last-day-solved 2026-12-25\n"), std::string::npos);
    EXPECT_NE(text.find("5 last-day-solved none\n"), std::string::npos);
    EXPECT_EQ(ParseTotals(text), stats);
    EXPECT_EQ(ParseTotals(TotalsToText(PlayTotals{})), PlayTotals{});

    // Changes the first place where the text occurs. If it is not there, replace throws on the
    // npos position, so a changed format fails the test instead of leaving the text undamaged.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string damaged = text;
        damaged.replace(damaged.find(from), from.size(), to);
        return damaged;
    };
    // Each entry breaks the good text in one respect. Besides the form of the lines, the numbers
    // must agree with each other: solved at most played, unhelped at most solved, the run at most
    // the best run, a run only with a last day, and no level above the total. For example, "4
    // played 0" is a fine line by itself but contradicts the 1 solved.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"cut", text.substr(0, text.size() - 1)},
        {"a field missing", replaced("5 given-up 1\n", "")},
        {"a field twice", text + "5 given-up 1\n"},
        {"an unknown field", text + "5 streak 1\n"},
        {"not a number", replaced("4 played 1\n", "4 played one\n")},
        {"negative", replaced("5 played 1\n", "5 played -1\n")},
        {"beyond an int", replaced("5 played 1\n", "5 played 99999999999\n")},
        {"a sign", replaced("5 played 1\n", "5 played +1\n")},
        {"more solved than played", replaced("4 played 1\n", "4 played 0\n")},
        {"more unhelped than solved", replaced("4 solved-without-help 0\n", "4 solved-without-help 2\n")},
        {"a run longer than the best", replaced("4 best-run 1\n", "4 best-run 0\n")},
        {"a run with no day", replaced("4 last-day-solved 2026-12-25\n", "4 last-day-solved none\n")},
        {"not a date", replaced("4 last-day-solved 2026-12-25\n", "4 last-day-solved 2026-02-30\n")},
        {"by difficulty beyond played", replaced("4 hard-played 0\n", "4 hard-played 5\n")},
        {"CR LF", replaced("4 played 1\n", "4 played 1\r\n")},
        {"a line without a value", "garbage\n"},
    };
    for (const auto& [name, bad] : damaged) {
        EXPECT_EQ(ParseTotals(bad), std::nullopt) << name;
        // ReadTotals turns the same failure into an empty record; the fields that were still
        // readable are not rescued.
        EXPECT_EQ(ReadTotals(bad), PlayTotals{}) << name;
    }
}

TEST(ShareText, SaysTheDaySizeOutcomeAndTimeAndNeverTheAnswer)
{
    // The fields are, in order, side, day, solved, helped, seconds, link and puzzle ID. 3723
    // seconds are 1 hour, 2 minutes and 3 seconds, so 1:02:03; below an hour only minutes and
    // seconds appear. A missing day or time is left out, help is mentioned only for a solved
    // puzzle, and a link takes the place of the ID line.
    const struct {
        PlayResult result;
        const char* text;
    } cases[] = {
        {{5, kChristmas, true, false, 192, "", ""}, "Lexigrid 2026-12-25 5x5 solved in 3:12, no help"},
        {{5, kChristmas, true, true, 59, "", ""}, "Lexigrid 2026-12-25 5x5 solved in 0:59, with help"},
        {{4, std::nullopt, true, false, 3723, "", ""}, "Lexigrid 4x4 solved in 1:02:03, no help"},
        {{4, kChristmas, false, false, 125, "", ""}, "Lexigrid 2026-12-25 4x4 given up after 2:05"},
        {{4, std::nullopt, false, true, std::nullopt, "", ""}, "Lexigrid 4x4 given up"},
        {{5, std::nullopt, true, true, std::nullopt, "", ""}, "Lexigrid 5x5 solved, with help"},
        {{4, std::nullopt, true, false, 5, "", "4-7-0a1b2c3d"}, "Lexigrid 4x4 solved in 0:05, no help\nPuzzle 4-7-0a1b2c3d"},
        {{4, std::nullopt, true, false, 5, "https://example.org/#4-7-0a1b2c3d", "4-7-0a1b2c3d"},
         "Lexigrid 4x4 solved in 0:05, no help\nhttps://example.org/#4-7-0a1b2c3d"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShareText(c.result), c.text);
}

TEST(PlayClock, RunsFromTheFirstLetterToTheEnd)
{
    PlayClock clock;
    clock.Ended(500);  // no letter yet: nothing to time
    EXPECT_EQ(clock.Seconds(), std::nullopt);
    clock.LetterPlaced(1000);
    EXPECT_EQ(clock.Seconds(), std::nullopt);
    clock.LetterPlaced(5000);  // a later letter does not restart it
    clock.Ended(193999);
    clock.Ended(999999);  // nor does a later end move it
    // 193999 - 1000 is 192999 ms, and the part of a second is dropped.
    EXPECT_EQ(clock.Seconds(), 192);
    PlayClock backwards;
    backwards.LetterPlaced(9000);
    backwards.Ended(1000);  // the clock was set back
    // The difference is -8000 ms, which is held at 0 instead of giving a negative time.
    EXPECT_EQ(backwards.Seconds(), 0);
}

TEST(PlayClock, CountsNoTimeOutOfSight)
{
    PlayClock clock;
    clock.LetterPlaced(1000);
    clock.Hidden(11000);
    clock.Hidden(50000);  // from the first time
    // True says that this call ended a hidden stretch. The next call finds the clock in sight
    // already, returns false and must not alter the time.
    EXPECT_TRUE(clock.Shown(3611000));
    EXPECT_FALSE(clock.Shown(3700000));  // shown already
    clock.Ended(3621000);
    // 10 s from 1000 to 11000 and 10 s from 3611000 to 3621000. Had the second Hidden moved the
    // start of the gap to 50000, the result would be 59.
    EXPECT_EQ(clock.Seconds(), 20);
    PlayClock endedAway;
    endedAway.LetterPlaced(0);
    endedAway.Hidden(30000);
    endedAway.Ended(900000);  // ended out of sight: at the time it went
    EXPECT_EQ(endedAway.Seconds(), 30);
}

}  // namespace
}  // namespace lexigrid
