#include "dic_tool.h"

#include <sstream>

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexigrid {
namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun Tool(std::vector<std::string> args)
{
    std::ostringstream out, err;
    const int status = RunDicTool(args, out, err);
    return {status, out.str(), err.str()};
}

class DicTool : public ::testing::Test {
protected:
    test::TempDir dir;
    const std::string plain = dir.Write("plain.txt", "Dog cat apple apt cow\r\nant ZEBRA\r\n");
};

TEST_F(DicTool, ListAppliesTheFilter)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"list", plain}, "ant\napple\napt\ncat\ncow\ndog\nzebra\n"},
        {{"list", plain, "--first", "b", "--last", "c"}, "cat\ncow\n"},
        {{"list", plain, "--min", "4", "--max", "5"}, "apple\nzebra\n"},
        {{"list", plain, "--first", "A", "--last", "A", "--max", "3"}, "ant\napt\n"},
        {{"list", plain, "--first", "1"}, ""},
        {{"list", plain, "--min", "0", "--first", "z"}, "zebra\n"},
    };
    for (const auto& [args, expected] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, kExitOk);
        EXPECT_EQ(run.out, expected) << args.size();
    }
}

TEST_F(DicTool, StatsCountsEntriesLengthsSlotsAndBytes)
{
    const ToolRun run = Tool({"stats", dir.Write("s.txt", "apt cat cow dog doge")});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out,
              "entries: 5\n"
              "words of length 3: 4\n"
              "words of length 4: 1\n"
              "slot a: 0\nslot b: 1\nslot c: 1\nslot d: 3\n"
              "slot e: 5\nslot f: 5\nslot g: 5\nslot h: 5\nslot i: 5\nslot j: 5\nslot k: 5\n"
              "slot l: 5\nslot m: 5\nslot n: 5\nslot o: 5\nslot p: 5\nslot q: 5\nslot r: 5\n"
              "slot s: 5\nslot t: 5\nslot u: 5\nslot v: 5\nslot w: 5\nslot x: 5\nslot y: 5\n"
              "slot z: 5\nslot end: 5\n"
              "store bytes: 22\n");  // apt, cat, ow, dog, e: each with a header and LF
}

TEST_F(DicTool, ErrorsExitWithTheirStatus)
{
    const std::string missing = dir.Path("General.dic");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string errStart;
    } cases[] = {
        {{"list", missing}, kExitFileError, "Dictionary file " + missing + " not found\n"},
        {{"stats", missing}, kExitFileError, "Dictionary file " + missing + " not found\n"},
        {{"list", "/proc/self/mem"}, kExitFileError, "lexigrid-dic: /proc/self/mem: "},
        {{}, kExitUsage, "usage:"},
        {{"frobnicate", plain}, kExitUsage, "usage:"},
        {{"list"}, kExitUsage, "usage:"},
        {{"list", plain, "--first"}, kExitUsage, "usage:"},
        {{"list", plain, "--first", "ab"}, kExitUsage, "usage:"},
        {{"list", plain, "--min", "256"}, kExitUsage, "usage:"},
        {{"list", plain, "--min", "-1"}, kExitUsage, "usage:"},
        {{"list", plain, "--colour", "red"}, kExitUsage, "usage:"},
        {{"stats", plain, plain}, kExitUsage, "usage:"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.err.substr(0, c.errStart.size()), c.errStart);
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(DicTool, HelpAndVersion)
{
    EXPECT_EQ(Tool({"--help"}).status, kExitOk);
    EXPECT_NE(Tool({"--help"}).out.find("usage: lexigrid-dic list FILE"), std::string::npos);
    EXPECT_EQ(Tool({"--version"}).out, "lexigrid-dic 1.0.0\n");
}

}  // namespace
}  // namespace lexigrid
