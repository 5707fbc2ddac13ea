#include "dic_tool.h"

#include <filesystem>
#include <set>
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

namespace lexigrid {
namespace {

TEST_F(DicTool, CompileRoundTripsToTheSameWords)
{
    const std::string compiled = dir.Path("out.dic");
    ASSERT_EQ(Tool({"compile", plain, compiled}).status, kExitOk);
    EXPECT_EQ(static_cast<unsigned char>(test::ReadFile(compiled)[0]), 0x80);
    EXPECT_EQ(Tool({"list", compiled}).out, Tool({"list", plain}).out);
    EXPECT_EQ(Tool({"list", compiled, "--first", "c", "--max", "3"}).out, "cat\ncow\ndog\n");

    // Compiling the compiled file again changes nothing.
    const std::string again = dir.Path("again.dic");
    ASSERT_EQ(Tool({"compile", compiled, again}).status, kExitOk);
    EXPECT_EQ(test::ReadFile(again), test::ReadFile(compiled));

    // No temporary file is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Root())) ++files;
    EXPECT_EQ(files, 3);
}

TEST_F(DicTool, CompileNeverWritesOverItsInputNorLeavesHalfAFile)
{
    const std::string before = test::ReadFile(plain);
    const std::string link = dir.Path("link.txt");
    std::filesystem::create_symlink(plain, link);
    for (const auto& target : {plain, link}) {
        const ToolRun run = Tool({"compile", plain, target});
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_NE(run.err.find("will not write over"), std::string::npos);
    }
    EXPECT_EQ(test::ReadFile(plain), before);

    const std::string blocked = dir.Path("no-such-folder/out.dic");
    EXPECT_EQ(Tool({"compile", plain, blocked}).status, kExitFileError);
    EXPECT_EQ(Tool({"compile", dir.Path("missing"), dir.Path("x.dic")}).status, kExitFileError);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.dic")));
    EXPECT_EQ(Tool({"compile", plain}).status, kExitUsage);
}

TEST_F(DicTool, SquareIsRepeatableWithASeed)
{
    const std::string words = dir.Write("card.txt", "area card dart rear abcde");
    const ToolRun run = Tool({"square", words, "--size", "4", "--count", "3", "--seed", "9"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out, "card area rear dart\ncard area rear dart\ncard area rear dart\n");
    EXPECT_EQ(Tool({"square", words, "--size", "5"}).out, "No square found, try again\n");
    EXPECT_EQ(Tool({"square", words, "--size", "6", "--seed", "1"}).out, "No square found, try again\n");

    const std::string shipped = LEXIGRID_DIC_PATH;
    const ToolRun a = Tool({"square", shipped, "--size", "5", "--count", "20", "--seed", "4"});
    EXPECT_EQ(a.out, Tool({"square", shipped, "--size", "5", "--count", "20", "--seed", "4"}).out);
    EXPECT_EQ(a.out.find("No square"), std::string::npos);

    EXPECT_EQ(Tool({"square", words}).status, kExitUsage);
    EXPECT_EQ(Tool({"square", words, "--size", "0"}).status, kExitUsage);
    EXPECT_EQ(Tool({"square", words, "--size", "4", "--seed", "x"}).status, kExitUsage);
}

TEST(ShippedWordList, CompilesAndHoldsOnlyLowerCaseWords)
{
    const std::string text = test::ReadFile(LEXIGRID_WORDS_TXT);
    ASSERT_FALSE(text.empty());
    std::size_t lines = 0, start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string word = text.substr(start, end - start);
        ASSERT_FALSE(word.empty());
        for (const char c : word) ASSERT_TRUE(c >= 'a' && c <= 'z') << word;
        ++lines;
        start = end == std::string::npos ? text.size() : end + 1;
    }
    std::ostringstream out, err;
    ASSERT_EQ(RunDicTool({"list", LEXIGRID_DIC_PATH}, out, err), kExitOk);
    EXPECT_EQ(out.str(), text);  // the compiled list reads back word for word
    EXPECT_GT(lines, 30000u);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// make_words.sh leaves these out with comm, which needs them sorted bytewise.
TEST(ShippedWordList, HoldsNoExcludedWord)
{
    const std::vector<std::string> excluded = Lines(test::ReadFile(LEXIGRID_EXCLUDED_TXT));
    ASSERT_FALSE(excluded.empty());
    for (std::size_t i = 0; i < excluded.size(); ++i) {
        ASSERT_FALSE(excluded[i].empty());
        for (const char c : excluded[i]) ASSERT_TRUE(c >= 'a' && c <= 'z') << excluded[i];
        if (i > 0) EXPECT_LT(excluded[i - 1], excluded[i]);
    }

    std::ostringstream compiled, err;
    ASSERT_EQ(RunDicTool({"list", LEXIGRID_DIC_PATH}, compiled, err), kExitOk);
    const std::pair<std::string, std::vector<std::string>> lists[] = {
        {"words.txt", Lines(test::ReadFile(LEXIGRID_WORDS_TXT))},
        {"General.dic", Lines(compiled.str())},
    };
    for (const auto& [name, words] : lists) {
        ASSERT_GT(words.size(), 30000u) << name;
        const std::set<std::string> set(words.begin(), words.end());
        for (const auto& word : excluded) EXPECT_EQ(set.count(word), 0u) << name << ": " << word;
    }
}

}  // namespace
}  // namespace lexigrid
