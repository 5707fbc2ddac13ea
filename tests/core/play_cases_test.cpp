// The shared table of plays, tests/play_cases.txt, run on the game session.
#include <map>

#include <gtest/gtest.h>

#include "session/game_session.h"
#include "play_cases.h"
#include "state_dump.h"
#include "test_support.h"

namespace lexigrid {
namespace {

std::string Possibles(const Possible& possible)
{
    std::string out;
    // The table's "help" is Check's and Hint's.
    for (const auto& [action, name] : {std::pair{"giveup", "giveup"}, {"undo", "undo"}, {"redo", "redo"},
                                       {"hint", "help"}, {"share", "share"}})
        if (possible.Can(action)) out += out.empty() ? name : std::string(" ") + name;
    return out;
}

TEST(PlayCases, EveryCaseOfTheSharedTable)
{
    const auto cases = test::ReadPlayCases(LEXIGRID_PLAY_CASES);
    ASSERT_GT(cases.size(), 10u);
    for (const test::PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::RecordingPlatform platform;
        GameSession session;
        if (c.Has("words")) session.LoadBytes(c.One("words"), "General.dic");
        std::map<std::string, std::string> defined;  // "define W T" lines, in the file's order of words
        for (const std::string& line : c.All("define")) defined[line.substr(0, line.find(' '))] = line.substr(line.find(' ') + 1);
        std::string definitions = std::string(kDefinitionsHeader) + "\n";
        for (const auto& [word, text] : defined) definitions += word + "\t" + word + "\t" + text + "\n";
        if (c.Has("define")) session.SetDefinitions(Definitions::Parse(definitions));
        session.Seed(std::stoull(c.One("seed", "1")));
        const auto moves = ParseMoves(c.One("play"));
        ASSERT_TRUE(moves);
        std::vector<std::string> messages, said;
        int beeps = 0;
        Outcome last;
        for (const Move& move : *moves) {
            last = session.Act(move);
            for (const Message& message : last.messages) messages.push_back(message.text);
            beeps += last.beeps;
            said.push_back(last.spoken);
        }
        const GameState& state = session.State();
        if (c.Has("grid")) { EXPECT_EQ(test::Dump(state), c.One("grid")); }
        if (c.Has("table")) { EXPECT_EQ(test::DumpTable(state), c.One("table")); }
        if (c.Has("tally")) { EXPECT_EQ(test::DumpTally(state.tally), c.One("tally")); }
        if (c.Has("summary")) { EXPECT_EQ(last.summary, c.One("summary")); }
        if (c.Has("solution")) { EXPECT_EQ(test::Join(state.solution), c.One("solution")); }
        if (c.Has("game")) { EXPECT_EQ(session.GameText(), c.One("game")); }
        if (c.Has("possible")) { EXPECT_EQ(Possibles(last.possible), c.One("possible")); }
        EXPECT_EQ(beeps, std::stoi(c.One("beeps", "0")));
        EXPECT_EQ(messages, c.All("message"));
        if (c.Has("said")) { EXPECT_EQ(said, c.All("said")); }
        if (c.Has("define")) { EXPECT_EQ(session.Meanings(), c.All("meanings")); }
    }
}

}  // namespace
}  // namespace lexigrid
