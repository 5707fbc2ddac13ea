// Keeping the game between runs, and in many windows or tabs at once: what
// is read back, what is written, and that nothing the player kept is lost.
#include <algorithm>

#include <gtest/gtest.h>

#include "message_texts.h"

#include "session/game_session.h"
#include "session/game_texts.h"
#include "session/spoken.h"
#include "state_dump.h"
#include "test_support.h"

namespace lexigrid {
namespace {

constexpr const char* kCardSquare = "area card dart rear";
constexpr CalendarDate kChristmas{2026, 12, 25};
const std::vector<std::string> kSolve = {"r@1,1", "e@2,1", "a@3,1", "a@2,2", "r@3,2", "t@3,3"};

// Where the game is kept, as a front end keeps it: a text, or nothing.
struct Store {
    std::optional<std::string> text;
    bool failing = false;  // every write fails, as on a full disk
    KeptText Read() const { return text ? KeptText{KeptText::Kind::Text, *text} : KeptText{}; }
    bool Write(const std::string& bytes)
    {
        if (failing) return false;
        text = bytes;
        return true;
    }
};

class KeptGameTest : public ::testing::Test {
protected:
    void Start(GameSession& game, std::uint64_t seed = 1, const char* words = kCardSquare)
    {
        game.LoadBytes(words, "General.dic");
        game.SetClock([this] { return nowMs; }, [this] { return today; });
        game.Seed(seed);
    }
    Outcome Play(GameSession& game, const std::vector<std::string>& moves)
    {
        Outcome last;
        for (const std::string& move : moves) {
            last = game.Act(*ParseMove(move));
            nowMs += 1000;
        }
        return last;
    }
    // A move as a front end makes it: played, then stored when it asks to be.
    Outcome PlayAndStore(GameSession& game, Store& store, const std::vector<std::string>& moves)
    {
        Outcome last;
        for (const std::string& move : moves) {
            last = game.Act(*ParseMove(move));
            nowMs += 1000;
            if (last.save) game.Store(store.Read(), [&](const std::string& text) { return store.Write(text); });
        }
        return last;
    }
    // The keys that fill in the square of the puzzle open.
    static std::vector<std::string> Solving(const GameSession& game)
    {
        std::vector<std::string> moves;
        const Square& square = game.State().solution;
        for (std::size_t r = 1; r < square.size(); ++r)
            for (std::size_t c = r; c < square.size(); ++c)
                moves.push_back(std::string(1, square[c][r]) + "@" + std::to_string(c) + "," + std::to_string(r));
        return moves;
    }
    // A session that played two moves of today's square.
    std::string PlayedSave()
    {
        GameSession game;
        Start(game);
        Play(game, {"today:2026-12-25", "r@1,1", "e@2,1"});
        return game.SaveText();
    }
    static std::string CrLf(const std::string& text)
    {
        std::string out;
        for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    }
    static std::string Replaced(std::string text, const std::string& from, const std::string& to)
    {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }

    std::int64_t nowMs = 1'800'000'000'000;
    CalendarDate today = kChristmas;
};

TEST_F(KeptGameTest, AGameComesBackWithItsHistoryAndItsRecord)
{
    GameSession game;
    Start(game);
    Play(game, {"new4", "r@1,1", "e@2,1", "restart", "a@3,1", "undo", "undo"});
    game.Act("size5");
    const std::string id = game.IdText();
    const std::string saved = game.SaveText();
    EXPECT_EQ(saved, "lexigrid-game 2\nsize 5\nplayed cardreaart\npuzzle " + id +
                         " opened=1800000000000 first=1800000001000\ngame " + id +
                         " at=2 changed=1800000006000 r@1,1 e@2,1 restart a@3,1\n");

    GameSession back;
    Start(back);
    ASSERT_TRUE(back.Restore(saved));
    EXPECT_EQ(back.State(), game.State());
    EXPECT_EQ(back.ChosenSize(), 5);
    EXPECT_EQ(back.GameText(), game.GameText());
    EXPECT_EQ(back.SaveText(), saved);
    EXPECT_EQ(back.Totals(), game.Totals());
    back.Act("redo");
    back.Act("redo");
    EXPECT_EQ(test::Dump(back.State()), "CARD|A__A|R___|DA__");
}

// Whatever a save holds, reading it never loses a line: what this reader
// does not know or cannot read comes back in what it writes.
// The game played last comes back, even where a New Puzzle gives a grid as
// the one before left it (a list of one square, played and taken back).
TEST_F(KeptGameTest, TheNewPuzzlePlayedLastComesBackThoughItLooksAsTheOneBefore)
{
    // Either way round, as the IDs sort.
    for (const std::uint64_t seed : {1, 2, 3}) {
        GameSession game;
        Start(game, seed);
        Play(game, {"new4", "r@1,1", "_@1,1", "new4"});
        const std::string last = game.IdText();
        GameSession again;
        Start(again);
        ASSERT_TRUE(again.Restore(game.SaveText()));
        EXPECT_EQ(again.IdText(), last) << seed;
        EXPECT_EQ(again.SaveText(), game.SaveText()) << seed;
    }
}

TEST_F(KeptGameTest, WhatCannotBeReadIsKeptAndWrittenBack)
{
    const std::string good = PlayedSave();
    const std::string gameLine = good.substr(good.find("game "));
    const std::string id = gameLine.substr(5, gameLine.find(" at=") - 5);
    const std::string otherList = id.substr(0, id.rfind('-') + 1) + (id.ends_with("00000000") ? "00000001" : "00000000");
    const struct {
        const char* name;
        std::string text;
        bool gameBack;             // the game comes back, two letters in
        std::size_t played;        // squares played
        int puzzles;               // puzzles counted played
        std::vector<std::string> kept;  // texts the write-back must hold
    } cases[] = {
        {"whole", good, true, 1, 1, {}},
        {"CR LF line ends", CrLf(good), true, 1, 1, {}},
        {"a later minor version", Replaced(good, "lexigrid-game 2", "lexigrid-game 2.7"), true, 1, 1, {}},
        {"an unknown line", good + "theme dark\n", true, 1, 1, {"theme dark\n"}},
        {"an unknown field of a puzzle", Replaced(good, " onday", " onday stars=3"), true, 1, 1, {" stars=3"}},
        {"an unknown field of a game", Replaced(good, " changed=", " hints=2 changed="), true, 1, 1, {"hints=2"}},
        {"an unknown move", Replaced(good, "e@2,1", "reveal@1"), false, 1, 1, {"reveal@1"}},
        {"a damaged square played", Replaced(good, "played cardreaart", "played cardreaar!"), true, 1, 1,
         {"played cardreaar!\n"}},
        {"a damaged puzzle", Replaced(good, "day=2026-12-25", "day=2026-13-25"), true, 1, 1, {"day=2026-13-25"}},
        {"a damaged ID", Replaced(good, "game 4-n", "game 4-x"), false, 1, 1, {"game 4-x"}},
        {"a game of another list", Replaced(good, "game " + id, "game " + otherList), false, 1, 1, {"game " + otherList}},
        {"the last line cut", good.substr(0, good.size() - 3), false, 1, 1, {gameLine.substr(0, gameLine.size() - 3)}},
        {"not a save", "hello\nworld\n", false, 0, 0, {"hello\nworld\n"}},
        {"a save of totals, version 1",
         "lexigrid-game 1\nplayed cardreaart\nstats 4 played 3\nstats 4 solved 1\nstats 4 stars 2\nsize 4\ngame " +
             id + " r@1,1 e@2,1\nat 2\nday 2026-12-25\nclock 5\n",
         true, 1, 3, {"stats 4 stars 2\n"}},
    };
    for (const auto& c : cases) {
        GameSession game;
        Start(game);
        const Outcome resumed = game.Resume({KeptText::Kind::Text, c.text});
        EXPECT_FALSE(resumed.notice && !resumed.notice->empty()) << c.name;
        EXPECT_EQ(game.Id().has_value(), c.gameBack) << c.name;
        if (c.gameBack) {
            EXPECT_EQ(test::Dump(game.State()), "CARD|ARE_|RE__|D___") << c.name;
        }
        EXPECT_EQ(game.Played().Count(), c.played) << c.name;
        EXPECT_EQ(game.Totals().four.played, c.puzzles) << c.name;
        const std::string written = game.SaveText();
        for (const std::string& text : c.kept) EXPECT_NE(written.find(text), std::string::npos) << c.name << ": " << text;
        // What it writes reads back as the same.
        GameSession again;
        Start(again);
        again.Resume({KeptText::Kind::Text, written});
        EXPECT_EQ(again.SaveText(), written) << c.name;
    }
}

// A save the session must not write over: said once, and left as it is.
TEST_F(KeptGameTest, ANewerOrUnreadableSaveIsNamedAndLeftAsItIs)
{
    const std::string newer = "lexigrid-game 3\nsomething new\n";
    const std::vector<std::pair<KeptText, std::string>> cases = {
        {KeptText{KeptText::Kind::Text, newer}, NewerSave(3)},
        {KeptText{KeptText::Kind::Text, "lexigrid-game 12.1\r\n"}, NewerSave(12)},
        {KeptText{KeptText::Kind::Text, std::string(kLongestSave + 1, 'x')}, SaveTooLarge(16)},
        {KeptText{KeptText::Kind::TooLarge, {}}, SaveTooLarge(16)},
        {KeptText{KeptText::Kind::NotAFile, {}}, kSaveNotAFile},
        {KeptText{KeptText::Kind::Unreadable, {}}, kSaveUnreadable},
    };
    for (const auto& [kept, notice] : cases) {
        GameSession game;
        Start(game);
        EXPECT_EQ(game.Resume(kept).notice, notice);
        Outcome played = Play(game, {"new4", "r@1,1"});
        EXPECT_FALSE(played.notice) << "told once";
        bool written = false;
        const Outcome stored = game.Store(kept, [&](const std::string&) { return written = true; });
        EXPECT_FALSE(written) << notice;
        EXPECT_FALSE(stored.notice) << "told once: " << notice;
        EXPECT_EQ(test::Dump(game.State()), "CARD|AR__|R___|D___");  // the game plays on
    }
    // A save that this session's plays would take past what a start reads back.
    const KeptText nearly{KeptText::Kind::Text, "lexigrid-game 2\n" + std::string(kLongestSave - 30, 'x') + "\n"};
    GameSession game;
    Start(game);
    EXPECT_FALSE(game.Resume(nearly).notice);
    Play(game, {"new4", "r@1,1"});
    bool written = false;
    EXPECT_EQ(game.Store(nearly, [&](const std::string&) { return written = true; }).notice, SaveTooLarge(16));
    EXPECT_FALSE(written);
}

// A write that fails leaves the old copy (the front end's writer keeps it),
// is told once, and the next store tries again.
TEST_F(KeptGameTest, AFailedWriteIsToldOnceAndTriedAgain)
{
    Store store;
    GameSession game;
    Start(game);
    game.Resume(store.Read());
    PlayAndStore(game, store, {"new4", "r@1,1"});
    const std::string before = *store.text;
    store.failing = true;
    const Outcome failed = game.Act(*ParseMove("e@2,1"));
    const auto write = [&](const std::string& text) { return store.Write(text); };
    EXPECT_EQ(game.Store(store.Read(), write).notice, kSaveFailed);
    EXPECT_FALSE(game.Store(store.Read(), write).notice);  // once
    EXPECT_EQ(*store.text, before);
    EXPECT_TRUE(failed.save);
    store.failing = false;
    EXPECT_EQ(game.Store(store.Read(), write).notice, kSavedAgain);
    EXPECT_EQ(game.Store(store.Read(), write).notice, "");
    EXPECT_FALSE(game.Store(store.Read(), write).notice);
    GameSession back;
    Start(back);
    back.Resume(store.Read());
    EXPECT_EQ(test::Dump(back.State()), "CARD|ARE_|RE__|D___");
}

// Two windows (or tabs, or copies) on one store: each store reads what the
// other wrote first, so every puzzle either played counts, and every square.
TEST_F(KeptGameTest, TwoSessionsOnOneStoreLoseNothing)
{
    constexpr const char* kSquares = "aaaa aaab aaba abaa abab abba baaa baab bbab bbbb";
    Store store;
    GameSession a, b;
    Start(a, 1, kSquares);
    Start(b, 2, kSquares);
    a.Resume(store.Read());
    b.Resume(store.Read());
    PlayAndStore(a, store, {"today:2026-12-25"});
    PlayAndStore(a, store, Solving(a));
    PlayAndStore(b, store, {"new4", "giveup"});
    PlayAndStore(a, store, {"new4", "check"});
    PlayAndStore(a, store, Solving(a));
    PlayAndStore(b, store, {"new4"});
    GameSession later;
    Start(later, 3, kSquares);
    later.Resume(store.Read());
    const PlayTotals stats = later.Totals();
    EXPECT_EQ(stats.four.played, 4);
    EXPECT_EQ(stats.four.solved, 2);
    EXPECT_EQ(stats.four.solvedWithoutHelp, 1);
    EXPECT_EQ(stats.four.givenUp, 1);
    EXPECT_EQ(stats.four.bestRun, 1);
    EXPECT_EQ(later.Played().Count(), 4u);
    EXPECT_EQ(b.Totals(), stats);  // each window takes in the other's plays as it stores

    // A write that another tab's overwrites unread (storage that two tabs
    // share without a lock): the next store of the first brings it back.
    const KeptText stale = store.Read();
    PlayAndStore(a, store, {"new4"});
    b.Act("new4");
    b.Store(stale, [&](const std::string& text) { return store.Write(text); });
    a.Store(store.Read(), [&](const std::string& text) { return store.Write(text); });
    later.Resume(store.Read());
    EXPECT_EQ(later.Totals().four.played, 6);
    EXPECT_EQ(later.Played().Count(), 6u);

    // A reset in one window counts for both from then on.
    a.Act("reset-statistics");
    a.Store(store.Read(), [&](const std::string& text) { return store.Write(text); });
    nowMs += 1000;
    PlayAndStore(b, store, {"new4"});
    later.Resume(store.Read());
    EXPECT_EQ(later.Totals().four.played, 1);
    EXPECT_EQ(later.Played().Count(), 7u);  // a reset keeps the squares played
}

// Going to a puzzle that is open, or was played before, goes back to it.
TEST_F(KeptGameTest, OpeningWhatIsOpenGoesBackToIt)
{
    GameSession game;
    Start(game);
    Play(game, {"today:2026-12-25", "r@1,1", "e@2,1"});
    const std::string today = game.IdText();
    const auto played = [&] { return game.Totals().four.played; };

    Outcome same = game.Act("open:" + std::string(today));
    EXPECT_TRUE(same.messages.empty());
    EXPECT_EQ(test::Dump(game.State()), "CARD|ARE_|RE__|D___");
    EXPECT_TRUE(game.Allowed().Can("undo"));
    same = game.Act(*ParseMove("today:2026-12-25"));
    EXPECT_EQ(test::Dump(game.State()), "CARD|ARE_|RE__|D___");
    EXPECT_EQ(played(), 1);

    // Another puzzle, then back: letters and history as they were, counted once.
    Play(game, {"new4", "a@3,3"});
    const std::string other = game.IdText();
    EXPECT_NE(other, today);
    const Outcome back = game.Act(*ParseMove("today:2026-12-25"));
    EXPECT_EQ(test::Dump(game.State()), "CARD|ARE_|RE__|D___");
    EXPECT_EQ(back.spoken, SpokenResumed(game.State()));
    EXPECT_EQ(game.TodaysSquareLabel(), "Today's square, 2026-12-25");
    game.Act("undo");
    EXPECT_EQ(test::Dump(game.State()), "CARD|AR__|R___|D___");
    game.Act("open:" + std::string(other));
    EXPECT_EQ(game.State().Cell(3, 3), 'A');
    EXPECT_EQ(played(), 2);

    // Kept between runs, both of them.
    GameSession later;
    Start(later);
    later.Restore(game.SaveText());
    EXPECT_EQ(later.IdText(), other);
    later.Act("open:" + std::string(today));
    EXPECT_EQ(test::Dump(later.State()), "CARD|AR__|R___|D___");
    EXPECT_TRUE(later.Allowed().Can("redo"));
    EXPECT_EQ(later.Totals().four.played, 2);
}

// An ID that names no square, or one of a later version, changes nothing.
TEST_F(KeptGameTest, AnIdThatCannotBeOpenedChangesNothing)
{
    GameSession game;
    Start(game);
    Play(game, {"new4", "r@1,1"});
    const std::string id = game.IdText();
    const std::string list = id.substr(id.rfind('-'));
    const struct {
        std::string id;
        std::string message;
    } cases[] = {
        {"4-n99999999" + list, NoSuchPuzzle("4-n99999999" + list)},
        {"4-n1" + list, NoSuchPuzzle("4-n1" + list)},
        {"4-12" + list + "-v2", kLaterVersionId},
        {"4-12" + list + "-v", MalformedId("4-12" + list + "-v")},
        {"%", MalformedId("%")},
    };
    const std::string saved = game.SaveText();
    for (const auto& c : cases) {
        const Outcome refused = game.Act("open:" + std::string(c.id));
        EXPECT_EQ(test::Texts(refused.messages), std::vector<std::string>{c.message}) << c.id;
        EXPECT_FALSE(refused.changed || refused.save) << c.id;
        EXPECT_EQ(game.IdText(), id);
        EXPECT_EQ(game.SaveText(), saved) << c.id;
    }
    // Version 1 is the one left out.
    EXPECT_TRUE(game.Act("open:" + std::string(id + "-v1")).messages.empty());
    EXPECT_EQ(game.IdText(), id);
}

// The time a game spends closed out of sight, or left for another puzzle,
// is none of its time.
TEST_F(KeptGameTest, TimeAwayFromAGameIsNoneOfItsTime)
{
    GameSession game;
    Start(game);
    Play(game, {"new4", "r@1,1"});
    game.Act("hide").save;
    const std::string closed = game.SaveText();
    nowMs += 3'600'000;
    GameSession later;
    Start(later);
    later.Restore(closed);
    Play(later, std::vector<std::string>(kSolve.begin() + 1, kSolve.end()));
    EXPECT_EQ(later.ShareResult(), "Lexigrid 4x4 solved in 0:05, no help\nPuzzle " + later.IdText());

    Play(later, {"today:2026-12-25", "r@1,1"});
    const std::string today = later.IdText();
    Play(later, {"new4"});
    nowMs += 86'400'000;
    later.Act("open:" + std::string(today));
    Play(later, std::vector<std::string>(kSolve.begin() + 1, kSolve.end()));
    EXPECT_EQ(later.ShareResult(), "Lexigrid 2026-12-25 4x4 solved in 0:05, no help\nPuzzle " + today);
}

// Today's square counts for its day when it was opened on that day,
// whenever it is solved.
TEST_F(KeptGameTest, TodaysSquareOpenedOnItsDayCountsForIt)
{
    const struct {
        const char* name;
        CalendarDate openedOn;
        CalendarDate solvedOn;
        int run;  // the current run on the day it is solved
        int best;
    } cases[] = {
        {"solved on its day", kChristmas, kChristmas, 1, 1},
        {"solved after midnight", kChristmas, {2026, 12, 26}, 1, 1},
        {"solved two days later", kChristmas, {2026, 12, 27}, 0, 1},
        {"opened the day after", {2026, 12, 26}, {2026, 12, 26}, 0, 0},
    };
    for (const auto& c : cases) {
        GameSession game;
        Start(game);
        today = c.openedOn;
        Play(game, {"today:2026-12-25"});
        // Kept and read back over midnight.
        GameSession later;
        Start(later);
        later.Restore(game.SaveText());
        today = c.solvedOn;
        Play(later, kSolve);
        EXPECT_EQ(later.Totals().four.solved, 1) << c.name;
        EXPECT_EQ(later.Totals().four.bestRun, c.best) << c.name;
        EXPECT_EQ(later.TotalsRows()[4].four, std::to_string(c.run)) << c.name;
    }
}

}  // namespace
}  // namespace lexigrid
