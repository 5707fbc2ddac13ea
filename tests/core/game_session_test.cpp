#include "session/game_session.h"

#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "message_texts.h"

#include "state_dump.h"
#include "test_support.h"

namespace lexigrid {
namespace {

constexpr const char* kCardSquare = "area card dart rear";

class Session : public ::testing::Test {
protected:
    void Load(GameSession& game, const std::string& words) { game.LoadBytes(words, "General.dic"); }

    void SetUp() override { session.SetClock([] { return std::int64_t{1000}; }, [] { return CalendarDate{2026, 12, 25}; }); }

    GameSession session;
};

TEST_F(Session, TheCandidateWordsAreHeldOnceAfterEachNewPuzzle)
{
    const struct {
        const char* words;
        int size;
        bool found;
        std::size_t candidates;
    } cases[] = {
        {"area card dart rear aaaaa CARD Rear", 4, true, 4},
        {"area card dart rear aaaaa", 5, true, 1},
        {"abcd abcde", 4, false, 1},
        {"", 4, false, 0},
    };
    for (const auto& c : cases) {
        Load(session, c.words);
        EXPECT_EQ(session.Act("new" + std::to_string(c.size)).messages.empty(), c.found) << c.words;
        EXPECT_EQ(session.Candidates().Count(), c.candidates) << c.words;
        EXPECT_EQ(session.Id().has_value(), c.found) << c.words;
        // The word list keeps no second copy, nor the room one took.
        EXPECT_EQ(session.Dic().CollectedWords().capacity(), 0u) << c.words;
    }
}

TEST_F(Session, AnOutcomeNamesTheCellsAndColumnsThatChanged)
{
    Load(session, kCardSquare);
    const Outcome made = session.Act("new4");
    EXPECT_FALSE(made.resized);  // four blank columns became four letters
    EXPECT_EQ(made.letterColumns, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(made.cells.size(), 16u);
    const Outcome key = session.Act(KeyMove('e', 2, 1));
    EXPECT_FALSE(key.resized);
    EXPECT_EQ(key.cells, (std::vector<CellAt>{{2, 1}, {1, 2}}));
    EXPECT_EQ(key.letterColumns, std::vector<int>{2});
    const Outcome refused = session.Act(KeyMove('z', 2, 1));
    EXPECT_FALSE(refused.changed);
    EXPECT_TRUE(refused.cells.empty());
}

// Random moves on the 4 x 4 and 5 x 5 squares of the shipped list.
std::vector<Move> RandomMoves(std::mt19937& random, int count)
{
    std::vector<Move> moves;
    const std::string keys = "abcdefghijklmnopqrstuvwxyz ";
    for (int i = 0; i < count; ++i) {
        const int kind = static_cast<int>(random() % 20);
        if (kind == 0) moves.push_back({Move::Kind::Restart});
        else if (kind == 1) moves.push_back({Move::Kind::GiveUp});
        else
            moves.push_back(KeyMove(keys[random() % keys.size()], static_cast<int>(random() % 5),
                                    static_cast<int>(random() % 5)));
    }
    return moves;
}

TEST_F(Session, UndoAndRedoLaws)
{
    Load(session, test::ReadFile(LEXIGRID_DIC_PATH));
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        session.Seed(round);
        session.Act("new" + std::to_string(round % 2 ? 5 : 4));
        std::vector<GameState> states{session.State()};
        for (const Move& move : RandomMoves(random, 30)) {
            if (session.Act(move).changed) states.push_back(session.State());
        }
        // Undo after any sequence gives each earlier state back, in turn.
        for (std::size_t i = states.size() - 1; i > 0; --i) {
            ASSERT_TRUE(session.Allowed().Can("undo"));
            session.Act("undo");
            ASSERT_EQ(session.State(), states[i - 1]) << round;
        }
        EXPECT_FALSE(session.Allowed().Can("undo"));
        // Redo after undo gives each later one.
        for (std::size_t i = 1; i < states.size(); ++i) {
            session.Act("redo");
            ASSERT_EQ(session.State(), states[i]) << round;
        }
        EXPECT_FALSE(session.Allowed().Can("redo"));
        // A new move clears what could be redone.
        if (states.size() > 1) {
            session.Act("undo");
            bool moved = session.Act("restart").changed;
            moved = session.Act(KeyMove('a', 1, 1)).changed || moved;
            moved = session.Act("giveup").changed || moved;
            if (moved) {
                EXPECT_FALSE(session.Allowed().Can("redo"));
            }
        }
    }
}

TEST_F(Session, AnIdGivesItsSquareAgainAndRefusesWhatItCannotOpen)
{
    Load(session, test::ReadFile(LEXIGRID_DIC_PATH));
    session.Seed(99);
    session.Act("new5");
    const std::string id = session.IdText();
    const Square square = session.State().solution;
    session.Act(KeyMove('a', 1, 1));

    GameSession other;
    Load(other, test::ReadFile(LEXIGRID_DIC_PATH));
    EXPECT_TRUE(other.Act("open:" + std::string(id)).messages.empty());
    EXPECT_EQ(other.State().solution, square);
    EXPECT_EQ(other.IdText(), id);
    EXPECT_EQ(other.ChosenSize(), 5);

    const GameState before = session.State();
    const Outcome malformed = session.Act("open:" + std::string("5-12-xyz"));
    EXPECT_EQ(test::Texts(malformed.messages), std::vector<std::string>{MalformedId("5-12-xyz")});
    EXPECT_FALSE(malformed.changed);
    GameSession small;
    Load(small, kCardSquare);
    EXPECT_EQ(test::Texts(small.Act("open:" + std::string(id)).messages), std::vector<std::string>{kOtherListId});
    EXPECT_EQ(session.State(), before);
    EXPECT_TRUE(session.Allowed().Can("undo"));  // the history stays too
}

// A save that holds no whole game of this list brings back none: the
// session starts as before any puzzle.
TEST_F(Session, ASaveWithNoWholeGameBringsBackNone)
{
    Load(session, kCardSquare);
    session.Act("new4");
    session.Act(KeyMove('r', 1, 1));
    const std::string good = session.SaveText();
    const std::string id = session.IdText();
    const std::string damaged[] = {
        "",
        "garbage",
        "lexigrid-game 2\nsize 4\n",
        "lexigrid-game 1\nsize 6\n",
        "lexigrid-game 1\nsize 4\ngame " + id + " r@1,1\n",             // no position
        "lexigrid-game 1\nsize 4\ngame " + id + " r@1,1\nat 2\n",       // beyond the moves
        "lexigrid-game 1\nsize 4\ngame " + id + " r@1,1 z@1,1\nat 2\n",  // a move that does nothing
        "lexigrid-game 1\nsize 4\ngame " + id + " undo\nat 1\n",
        "lexigrid-game 1\nsize 4\ngame 4-1-00000000 r@1,1\nat 1\n",      // another word list
        good.substr(0, good.size() / 2) + "\x01\xff",
    };
    for (const std::string& text : damaged) {
        GameSession fresh;
        Load(fresh, kCardSquare);
        fresh.Act("new4");
        EXPECT_FALSE(fresh.Restore(text)) << text;
        EXPECT_FALSE(fresh.Id()) << text;
        EXPECT_EQ(test::Dump(fresh.State()), "....|....|....|....") << text;
        EXPECT_TRUE(fresh.State().labelled);
        for (const char* name : {"giveup", "undo", "redo", "check", "hint", "share"})
            EXPECT_FALSE(fresh.Allowed().Can(name)) << text << " " << name;
    }
    GameSession none;
    Load(none, kCardSquare);
    EXPECT_FALSE(none.Restore("lexigrid-game 1\nsize 5\n"));
    EXPECT_EQ(none.ChosenSize(), 5);
}

}  // namespace
}  // namespace lexigrid
