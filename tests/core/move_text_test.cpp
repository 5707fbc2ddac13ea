#include "game/move_text.h"

#include <gtest/gtest.h>

#include "session/puzzle_id.h"

namespace lexigrid {
namespace {

TEST(MoveText, EachMoveReadsBackAsItself)
{
    const char* texts[] = {"r@1,1", "R@4,3", "_@2,1", "%00@1,1", "%08@1,2", "%7f@2,2", "%c1@3,3", "a@-1,-1",
                           "restart", "giveup", "undo", "redo", "new4", "new5", "check", "hint@2,1", "hint@0,0",
                           "today:2026-12-25", "today:2028-02-29", "new", "today", "size4", "size5",
                           "reset-statistics", "hide", "show", "open:4-1794063212-6b1e0a3c", "open: #5-1-0a1b2c3d ",
                           "open:", "%{100}@1,1", "%{1f600}@2,1", "%{10ffff}@1,1", "reveal@2,1", "reveal@0,0"};
    for (const char* text : texts) {
        const auto move = ParseMove(text);
        ASSERT_TRUE(move) << text;
        EXPECT_EQ(MoveText(*move), text);
    }
    EXPECT_EQ(MoveText({Move::Kind::Key, ' ', 2, 1}), "_@2,1");
    EXPECT_EQ(MoveText({Move::Kind::Key, '!', 2, 1}), "%21@2,1");
    EXPECT_EQ(MoveText(KeyMove('\xc1', 2, 1)), "%c1@2,1");  // a byte, never a negative code
    EXPECT_EQ(MoveText({Move::Kind::Key, U'\U0001F600', 2, 1}), "%{1f600}@2,1");
    EXPECT_EQ(ParseMove("open:4-1-0a1b2c3d")->id, "4-1-0a1b2c3d");
    EXPECT_EQ(ParseMove("new")->size, 0);
}

TEST(MoveText, WordsThatAreNoMove)
{
    for (const char* text : {"", "r", "r@", "r@1", "r@1,", "r@,1", "rr@1,1", "%1@1,1", "%zz@1,1", "1@1,1", "r@1,1x",
                             "new6", "Undo", "r@1.5,1", "r@99999999999,1", "check@1,1", "hint", "hint@1", "Hint@1,1",
                             "today:", "today:2027-02-29", "today:2026-1-05", "today2026-12-25", "new3", "size",
                             "size6", "hide@1,1", "Open:4-1-0a1b2c3d", "%{}@1,1", "%{41}@1,1", "%{ff}@1,1",
                             "%{110000}@1,1", "%{-100}@1,1", "%{+100}@1,1", "%{1f600@1,1", "%{0001f600}@1,1",
                             "reveal", "reveal@1", "Reveal@1,1"})
        EXPECT_FALSE(ParseMove(text)) << text;
    EXPECT_FALSE(ParseMoves("r@1,1 nonsense"));
    EXPECT_EQ(ParseMoves("  r@1,1   restart ")->size(), 2u);
    EXPECT_EQ(MovesText(*ParseMoves("r@1,1  _@2,1 giveup")), "r@1,1 _@2,1 giveup");
}

TEST(PuzzleId, ReadsBackAndRefusesWhatIsNoId)
{
    const PuzzleId id{5, 4294967295u, 0x0a1b2c3du};
    EXPECT_EQ(IdText(id), "5-4294967295-0a1b2c3d");
    EXPECT_EQ(ParseId("5-4294967295-0a1b2c3d"), id);
    EXPECT_EQ(ParseId(" #5-4294967295-0A1B2C3D\n"), id);  // from an address, in capitals
    for (const char* text : {"", "5", "5-1", "6-1-0a1b2c3d", "3-1-0a1b2c3d", "5-4294967296-0a1b2c3d", "5--0a1b2c3d",
                             "5-+1-0a1b2c3d", "5-1-0a1b2c3", "5-1-0a1b2c3d4", "5-1-0a1b2c3g", "45-1-0a1b2c3d", "5-1-+a1b2c3d",
                             "5-1 -0a1b2c3d", "4-n-0a1b2c3d", "4-n-1-0a1b2c3d", "4-nn1-0a1b2c3d", "4-N1-0a1b2c3d",
                             "4-n18446744073709551616-0a1b2c3d"})
        EXPECT_FALSE(ParseId(text)) << text;
    // A numbered square, today's say.
    const PuzzleId numbered{4, 0, 0x0a1b2c3du, 18446744073709551615u};
    EXPECT_EQ(IdText(numbered), "4-n18446744073709551615-0a1b2c3d");
    EXPECT_EQ(ParseId("4-n18446744073709551615-0a1b2c3d"), numbered);
    EXPECT_EQ(ParseId("4-n0-0a1b2c3d")->index, 0u);
}

}  // namespace
}  // namespace lexigrid
