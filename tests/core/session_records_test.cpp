// What the session keeps beside the game: squares played, statistics, the
// play clock, help, today's square, and what it tells at the end.
#include <set>

#include <gtest/gtest.h>

#include "message_texts.h"

#include "session/game_session.h"
#include "state_dump.h"
#include "test_support.h"

namespace lexigrid {
namespace {

constexpr const char* kCardSquare = "area card dart rear";
constexpr CalendarDate kChristmas{2026, 12, 25};
const char* const kSolve[] = {"r@1,1", "e@2,1", "a@3,1", "a@2,2", "r@3,2", "t@3,3"};

class Records : public ::testing::Test {
protected:
    void SetUp() override { Start(session); }
    void Start(GameSession& game)
    {
        game.LoadBytes(kCardSquare, "General.dic");
        game.SetClock([this] { return nowMs; }, [this] { return today; });
        game.Seed(1);
    }
    Outcome Play(GameSession& game, const std::vector<const char*>& moves)
    {
        Outcome last;
        for (const char* move : moves) {
            last = game.Act(*ParseMove(move));
            nowMs += 1000;
        }
        return last;
    }
    Outcome Solve(GameSession& game) { return Play(game, std::vector<const char*>(std::begin(kSolve), std::end(kSolve))); }

    GameSession session;
    std::int64_t nowMs = 1'800'000'000'000;
    CalendarDate today = kChristmas;
};

// Time out of sight does not count; the result ends with what opens the
// same puzzle, the page's link where there is one.
TEST_F(Records, TheClockStopsWhileTheGameIsOutOfSight)
{
    session.Act("new4");
    EXPECT_FALSE(session.Act("hide").save);  // no letter yet: nothing to move
    nowMs += 60'000;
    EXPECT_FALSE(session.Act("show").save);
    Play(session, {"r@1,1", "e@2,1"});
    EXPECT_TRUE(session.Act("hide").save);   // kept, should the game be closed out of sight
    EXPECT_FALSE(session.Act("hide").save);  // hidden once, from the first time
    nowMs += 3'600'000;
    EXPECT_TRUE(session.Act("show").save);  // the time away kept
    EXPECT_FALSE(session.Act("show").save);
    Play(session, {"a@3,1", "a@2,2", "r@3,2", "t@3,3"});
    const std::string id = session.IdText();
    EXPECT_EQ(session.ShareResult(), "Lexigrid 4x4 solved in 0:05, no help\nPuzzle " + id);
    EXPECT_EQ(session.ShareResult("https://example.org/lexigrid/"),
              "Lexigrid 4x4 solved in 0:05, no help\nhttps://example.org/lexigrid/#" + id);
    // Hidden at the end: the time stops where it was hidden.
    session.Act("new4");
    Play(session, {"r@1,1"});
    session.Act("hide").save;
    nowMs += 600'000;
    EXPECT_TRUE(session.Act("giveup").ended);
    EXPECT_EQ(session.ShareResult(), "Lexigrid 4x4 given up after 0:01\nPuzzle " + session.IdText());
}

// Once the puzzle is solved, Check and Hint are refused, after Undo too:
// nothing is marked or placed, and the result stays as counted.
TEST_F(Records, NoHelpAfterTheEnd)
{
    session.Act(*ParseMove("today:2026-12-25"));
    Solve(session);
    const Outcome checked = session.Act("check");
    EXPECT_FALSE(checked.check || checked.kept || !checked.spoken.empty() || !checked.finding.empty());
    Play(session, {"undo", "hint@3,3"});
    EXPECT_EQ(test::Dump(session.State()), "CARD|AREA|REAR|DAR_");
    EXPECT_FALSE(session.Allowed().Can("hint") || session.Allowed().Can("giveup"));
    EXPECT_EQ(session.ShareResult(), "Lexigrid 2026-12-25 4x4 solved in 0:05, no help\nPuzzle " + session.IdText());
    EXPECT_EQ(session.SaveText().find("helped"), std::string::npos);
    EXPECT_EQ(session.Totals().four.solvedWithoutHelp, 1);
}

// A hint with nothing left to hint says so on the status line too, not to
// a screen reader alone: a kept game whose grid is the square but that has
// no end recorded.
TEST_F(Records, NothingToHintShowsOnTheStatusLine)
{
    session.Act("new4");
    Solve(session);
    std::string text = session.SaveText();
    const auto end = text.find(" end=solved");
    ASSERT_NE(end, std::string::npos);
    text.erase(end, std::string(" end=solved").size());
    GameSession kept;
    Start(kept);
    ASSERT_TRUE(kept.Restore(text));
    const Outcome none = kept.Act("hint@1,1");
    EXPECT_EQ(none.spoken, kHintNone);
    EXPECT_EQ(kept.StatusLine(none), kHintNone);
    EXPECT_FALSE(none.changed);
}

std::string Table(const GameSession& game)
{
    std::string out;
    for (const TotalsRow& row : game.TotalsRows())
        out += row.label + ": " + row.four + " / " + row.five + "\n";
    return out;
}

// A scripted day: today's square solved without help; a New Puzzle solved
// with a check; one given up after a hint; one shown and left.
TEST_F(Records, AScriptedGamesStatisticsAndShareTexts)
{
    EXPECT_TRUE(session.Act(*ParseMove("today:2026-12-25")).kept);
    EXPECT_EQ(session.TodaysSquareLabel(), "Today's square, 2026-12-25");
    EXPECT_EQ(session.ShareResult(), "");  // nothing before the end
    EXPECT_FALSE(session.Allowed().Can("share"));
    nowMs += 60'000;  // thinking before the first letter does not count
    const Outcome solved = Solve(session);
    EXPECT_EQ(test::Texts(solved.messages), std::vector<std::string>{kSolvedBuilt});
    EXPECT_TRUE(solved.ended && solved.kept && solved.possible.Can("share"));
    // Six letters, a second apart: 5 seconds from the first to the last.
    EXPECT_EQ(session.ShareResult(), "Lexigrid 2026-12-25 4x4 solved in 0:05, no help\nPuzzle " + session.IdText());
    // Solved once: taken back and solved again, it counts and times as before.
    Play(session, {"undo", "redo", "t@3,3", "t@3,3"});
    EXPECT_EQ(session.ShareResult(), "Lexigrid 2026-12-25 4x4 solved in 0:05, no help\nPuzzle " + session.IdText());

    session.Act("new4");
    EXPECT_EQ(session.TodaysSquareLabel(), "");
    EXPECT_TRUE(session.Act("check").kept);
    EXPECT_FALSE(session.Act("check").kept);  // help once is help
    Solve(session);
    EXPECT_EQ(session.ShareResult(), "Lexigrid 4x4 solved in 0:05, with help\nPuzzle " + session.IdText());

    session.Act("new4");
    EXPECT_EQ(session.Act("hint@1,1").current, (CellAt{1, 1}));
    nowMs += 125'000;
    EXPECT_TRUE(session.Act("giveup").ended);
    EXPECT_EQ(session.ShareResult(), "Lexigrid 4x4 given up after 2:05\nPuzzle " + session.IdText());
    EXPECT_FALSE(session.Act("giveup").ended);  // once

    session.Act("new4");
    EXPECT_EQ(Table(session),
              "Played: 4 / 0\nSolved: 2 / 0\nSolved without help: 1 / 0\nGiven up: 1 / 0\n"
              "Current run of days: 1 / 0\nBest run of days: 1 / 0\n"
              "Easy solved: 0 of 0 / 0 of 0\nMedium solved: 0 of 0 / 0 of 0\nHard solved: 0 of 0 / 0 of 0\n");
    // The run stands the next day, and is over the day after.
    today = DateOfDay(DayNumber(kChristmas) + 2);
    EXPECT_NE(Table(session).find("Current run of days: 0 / 0"), std::string::npos);

    // Today's square solved on another day is no run.
    GameSession late;
    Start(late);
    late.Act("today:2026-12-24");
    Solve(late);
    EXPECT_EQ(late.Totals().four.solved, 1);
    EXPECT_EQ(late.Totals().four.bestRun, 0);

    EXPECT_TRUE(session.Act("reset-statistics").kept);
    EXPECT_EQ(session.Totals(), PlayTotals{});
    EXPECT_FALSE(session.Act("reset-statistics").kept);
}

// The records, the clock and the help come back with the saved game, and
// nothing of it is counted twice.
TEST_F(Records, KeptWithTheSavedGame)
{
    session.Act(*ParseMove("today:2026-12-25"));
    Play(session, {"r@1,1", "hint@2,1", "a@3,1"});
    const std::string saved = session.SaveText();

    GameSession back;
    Start(back);
    ASSERT_TRUE(back.Restore(saved));
    EXPECT_EQ(back.SaveText(), saved);
    EXPECT_EQ(back.Totals(), session.Totals());
    EXPECT_EQ(back.Played().Count(), 1u);
    EXPECT_EQ(back.TodaysSquareLabel(), "Today's square, 2026-12-25");
    // The game outlived the window: its clock goes on from the first letter.
    nowMs += 3'600'000;
    Play(back, {"a@2,2", "r@3,2", "t@3,3"});
    EXPECT_EQ(back.ShareResult(), "Lexigrid 2026-12-25 4x4 solved in 1:00:05, with help\nPuzzle " + back.IdText());
    EXPECT_EQ(back.Totals().four.played, 1);
    EXPECT_EQ(back.Totals().four.solved, 1);

}

// Every square of a small list once, before any comes again; then still a square.
TEST_F(Records, NewPuzzleGivesNoSquareTwiceWhileOthersRemain)
{
    GameSession game;
    game.LoadBytes("aaaa aaab aaba abaa abab abba baaa baab bbab bbbb", "General.dic");
    game.Seed(7);
    std::set<Square> seen;
    for (int i = 0; i < 200 && seen.size() == static_cast<std::size_t>(i); ++i) {
        ASSERT_TRUE(game.Act("new4").messages.empty());
        seen.insert(game.State().solution);
        // Its ID gives it again, whether from a seed or by its number.
        GameSession other;
        other.LoadBytes("aaaa aaab aaba abaa abab abba baaa baab bbab bbbb", "General.dic");
        other.Act("open:" + std::string(game.IdText()));
        EXPECT_EQ(other.State().solution, game.State().solution) << game.IdText();
    }
    const std::size_t all = seen.size();
    EXPECT_GT(all, 20u);
    EXPECT_EQ(game.Played().Count(), all);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(game.Act("new4").messages.empty());
    EXPECT_EQ(game.Played().Count(), all);
}

TEST_F(Records, MeaningsAfterTheEndAndTheDifficulty)
{
    EXPECT_EQ(session.DifficultyName(), "");  // no frequencies: no difficulty
    session.SetDefinitions(Definitions::Parse(std::string(kDefinitionsHeader) +
                                              "\narea\tarea\ta part of a surface\n"
                                              "card\tcard\ta piece of stiff paper\n"
                                              "rear\trear\tthe back\n"));
    session.SetFrequencies(*WordFrequencies::FromText("area 500\ncard 480\ndart 300\nrear 350\n"));
    session.Act("new4");
    EXPECT_EQ(session.PuzzleDifficulty(), RateDifficulty(session.State().solution, *WordFrequencies::FromText(
                                                                                      "area 500\ncard 480\ndart 300\nrear 350\n")));
    EXPECT_NE(session.DifficultyName(), "");
    EXPECT_TRUE(session.Meanings().empty());  // not before the end
    const Outcome checked = session.Act("check");
    EXPECT_EQ(session.StatusLine(checked), session.DifficultyName() + ". " + checked.spoken);
    EXPECT_EQ(session.StatusLine(session.Everything()), session.DifficultyName());  // Check's finding goes
    const Outcome given = session.Act("giveup");
    EXPECT_TRUE(given.ended);
    EXPECT_EQ(session.Meanings(), (std::vector<std::string>{"card: a piece of stiff paper", "area: a part of a surface",
                                                            "rear: the back", "dart"}));
    EXPECT_EQ(session.Said(given), given.spoken + " card: a piece of stiff paper area: a part of a surface rear: the back dart");
    EXPECT_EQ(session.Said(session.Everything()), "");  // the meanings are said when the puzzle ends only
    session.Act("undo");
    EXPECT_TRUE(session.Meanings().empty());  // the grid's words: none while a cell is empty
    session.Act("redo");
    EXPECT_EQ(session.Meanings().size(), 4u);

    GameSession none;  // no definitions file: no meanings
    Start(none);
    none.Act("new4");
    none.Act("giveup");
    EXPECT_TRUE(none.Meanings().empty());
}

// LoadFile reads Frequencies.txt and General.def beside the list.
TEST_F(Records, TheFilesBesideTheList)
{
    const test::TempDir dir;
    const std::string list = dir.Write("General.dic", kCardSquare);
    dir.Write("General.def", std::string(kDefinitionsHeader) + "\ncard\tcard\ta piece of stiff paper\n");
    dir.Write("Frequencies.txt", "area 500\ncard 480\ndart 300\nrear 350\n");
    GameSession game;
    game.LoadFile(list);
    game.Act("new4");
    EXPECT_NE(game.DifficultyName(), "");
    game.Act("giveup");
    EXPECT_EQ(game.Meanings().front(), "card: a piece of stiff paper");
}

}  // namespace
}  // namespace lexigrid
