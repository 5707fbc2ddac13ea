#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "words/in_out_error.h"
#include "unusual_files.h"
#include "test_support.h"
#include "words/udict.h"

namespace lexigrid {
namespace {

using Strings = std::vector<std::string>;
using test::Dump;

class LoadDicFile : public ::testing::Test {
protected:
    Strings Load(const std::string& bytes)
    {
        dic.LoadDicFile(dir.Write("list.dic", bytes), platform);
        return Dump(dic.Entries());
    }

    test::TempDir dir;
    test::RecordingPlatform platform;
    TDic dic;
};

TEST_F(LoadDicFile, PlainTextIsSplitLoweredSortedAndFrontCoded)
{
    const std::pair<std::string, Strings> cases[] = {
        {"The cat, the DOG!", {"80 cat", "80 dog", "80 the"}},
        {"star\r\nstare\r\nstart\r\n", {"80 star", "84 e", "84 t"}},
        {"x a\r\nb c\r\n", {"80 b", "80 x"}},  // as one line ("x a\nb c\n") a and c would stay
        {"a b c", {"80 a", "80 b"}},
        {"x  a", {"80 a", "80 x"}},
        {"a", {}},
        {"a,", {"80 a"}},
        {"don't", {"80 don"}},
        {"it's a", {"80 it", "80 s"}},
        {"Dog dog DOG dOg\rdog", {"80 dog"}},
        {"", {}},
        {"123 ... !!!", {}},
        {"\rzebra\r\x80yak", {"80 yak", "80 zebra"}},  // empty first line: plain text
        {std::string("cat\r\ndog\x1A" "emu fox\r\n", 18), {"80 cat", "80 dog"}},
        {"internationalism internationalists", {"80 internationalism", "8F ts"}},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(Load(bytes), expected) << bytes;
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(LoadDicFile, LfOnlyFileIsOneLongLine)
{
    // The lone final letter is dropped only at the very end of the file.
    EXPECT_EQ(Load("b\nzoo\nc\nx"), (Strings{"80 b", "80 c", "80 zoo"}));
}

TEST_F(LoadDicFile, FrontCodedLinesBecomeEntriesAsTheyStand)
{
    const std::pair<std::string, Strings> cases[] = {
        {"\x80" "star\r\n\x84" "e\r\x84" "t\n", {"80 star", "84 e", "84 t"}},
        {"\x80" "b\n\x80" "a\n\x9F" "zz", {"80 b", "80 a", "9F zz"}},  // unchecked order
        {"\x80" "cat\n\ndog\r\n\r\n", {"80 cat", "64 og"}},              // empty lines skipped
        {std::string("\x80" "cat\n\x80" "cow\0\x80" "dog\n", 14), {"80 cat", "80 cow"}},
        {"\x80", {"80 "}},
        {std::string("\x80" "a\x1A" "b\n", 5), {"80 a\x1A" "b"}},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(Load(bytes), expected) << Dump(bytes);
}

TEST_F(LoadDicFile, FiftyMegabyteLineWithNoLineEnd)
{
    const std::string run(50 << 20, 'q');
    EXPECT_EQ(Load("cat " + run).size(), 2u);
    EXPECT_EQ(Load("\x80" + run).size(), 1u);
    dic.SetWordFilter('a', 1, 'z', 255);
    EXPECT_EQ(dic.CollectFilteredWords(), 0);  // longer than any length asked for
}

TEST_F(LoadDicFile, BusyPointerIsShownAndTakenDown)
{
    Load("cat dog");
    EXPECT_EQ(platform.busyCount, 1);
    EXPECT_FALSE(platform.busyNow);
}

TEST_F(LoadDicFile, MissingFileIsReportedAndEmptiesTheStore)
{
    Load("cat dog emu");
    ASSERT_EQ(dic.Entries().Count(), 3u);
    const std::string missing = dir.Path("General.dic");
    dic.LoadDicFile(missing, platform);
    EXPECT_EQ(platform.messages, Strings{"Dictionary file " + missing + " not found"});
    EXPECT_TRUE(dic.Entries().Empty());
    EXPECT_EQ(platform.busyCount, 1);  // only the first load showed it
    dic.SetWordFilter('a', 1, 'z', 255);  // the index still speaks of three entries
    EXPECT_EQ(dic.CollectFilteredWords(), 0);

    // A folder of that name is not a word list either.
    platform.messages.clear();
    dic.LoadDicFile(dir.Root().string(), platform);
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(LoadDicFile, MissingFileBeforeAnyLoadLeavesTheIndexStale)
{
    dic.LoadDicFile(dir.Path("nothing"), platform);
    EXPECT_TRUE(dic.IndexStale());
    dic.SetWordFilter('a', 1, 'z', 255);
    EXPECT_FALSE(dic.IndexStale());
    EXPECT_EQ(dic.CollectFilteredWords(), 0);
}

#ifndef _WIN32
TEST_F(LoadDicFile, ReadFailureRaisesAndLeavesTheStoreEmpty)
{
    Load("cat dog");
    try {
        dic.LoadDicFile("/proc/self/mem", platform);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.FileName(), "/proc/self/mem");
    }
    EXPECT_TRUE(dic.Entries().Empty());
    EXPECT_FALSE(platform.busyNow);
    EXPECT_TRUE(platform.messages.empty());
}
#endif

TEST_F(LoadDicFile, WhatIsNotARegularFileRaisesAtOnce)
{
    Load("cat dog");
    const std::string big = test::SparseFile(dir.Path("big"), (std::uint64_t{4} << 30) + 1);
#ifdef _WIN32
    for (const auto& name : {big}) {
#else
    const std::string fifo = dir.Path("General.dic");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // no writer: opening it would block
    const std::string loop = dir.Path("loop");
    std::filesystem::create_symlink(loop, loop);
    for (const auto& name : {fifo, loop, big, std::string("/dev/zero")}) {
#endif
        EXPECT_THROW(dic.LoadDicFile(name, platform), InOutError) << name;
        EXPECT_TRUE(dic.Entries().Empty());
    }
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(platform.busyNow);
}

#ifndef _WIN32
// In a child process whose address space is capped: a list too large is
// refused before any buffer is made, and a list that does not fit in
// memory is an input/output error, not an abort.
TEST_F(LoadDicFile, ExhaustedMemoryIsAnInOutError)
{
    if (test::kSanitized) GTEST_SKIP() << "the sanitizers need an uncapped address space";
    const std::string big = test::SparseFile(dir.Path("big"), (std::uint64_t{4} << 30) + 1);
    const std::string large = test::SparseFile(dir.Path("large"), std::uint64_t{1} << 30);
    const std::pair<std::string, std::string> cases[] = {
        {big, "file too large for a word list"},
        {large, "Cannot allocate memory"},
    };
    for (const auto& [name, reason] : cases) {
        auto load = [&, &name = name, &reason = reason] {
            test::LimitAddressSpace(256 << 20);
            try {
                dic.LoadDicFile(name, platform);
            } catch (const InOutError& e) {
                std::exit(e.FileName() == name && e.Reason() == reason && dic.Entries().Empty() ? 0 : 1);
            }
            std::exit(2);
        };
        EXPECT_EXIT(load(), ::testing::ExitedWithCode(0), "") << reason;
    }
}
#endif

TEST_F(LoadDicFile, StreamLoadsAsAFileDoes)
{
    const std::pair<std::string, Strings> cases[] = {
        {"The cat, the DOG!", {"80 cat", "80 dog", "80 the"}},
        {"\x80" "star\n\x84" "e", {"80 star", "84 e"}},
        {"", {}},
    };
    for (const auto& [bytes, expected] : cases) {
        int ends[2];
        ASSERT_EQ(test::MakePipe(ends), 0);
        ASSERT_EQ(::write(ends[1], bytes.data(), static_cast<unsigned int>(bytes.size())),
                  static_cast<ssize_t>(bytes.size()));
        ::close(ends[1]);
        dic.LoadDicStream(ends[0], "standard input", platform);
        ::close(ends[0]);
        EXPECT_EQ(Dump(dic.Entries()), expected);
        EXPECT_FALSE(dic.IndexStale());
    }
    try {
        dic.LoadDicStream(-1, "standard input", platform);
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.what(), std::string("standard input: Bad file descriptor"));
    }
}

TEST_F(LoadDicFile, BytesLoadAsTheSameFileDoes)
{
    const std::string cases[] = {
        "The cat, the DOG!\r\nemu\x1Aignored",
        "\x80" "star\n\x84" "e\r\n\x81t",
        std::string("\x80" "cat\0" "\x80" "dog", 9),
        "",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        const Strings fromFile = Load(bytes);
        dic.LoadDicBytes(bytes, "General.dic", platform);
        EXPECT_EQ(Dump(dic.Entries()), fromFile);
        EXPECT_FALSE(dic.IndexStale());
        dic.SetWordFilter('a', 1, 'z', 255);
        EXPECT_EQ(static_cast<std::size_t>(dic.CollectFilteredWords()), fromFile.size());
    }
    EXPECT_EQ(platform.busyCount, 8);
    EXPECT_FALSE(platform.busyNow);
    EXPECT_TRUE(platform.messages.empty());
}

#ifndef _WIN32
TEST_F(LoadDicFile, BytesBeyondTheMemoryAreAnInOutErrorNamingTheList)
{
    if (test::kSanitized) GTEST_SKIP() << "the sanitizers need an uncapped address space";
    auto load = [&] {
        Load("cat dog");
        std::string bytes(std::size_t{96} << 20, 'a');
        for (std::size_t i = 1; i < bytes.size(); i += 2) bytes[i] = ' ';
        test::LimitAddressSpace(128 << 20);  // less than the words' references need (192 MiB)
        try {
            dic.LoadDicBytes(std::move(bytes), "General.dic", platform);
        } catch (const InOutError& e) {
            std::exit(e.what() == std::string("General.dic: Cannot allocate memory") && dic.Entries().Empty() &&
                              !platform.busyNow
                          ? 0
                          : 1);
        }
        std::exit(2);
    };
    EXPECT_EXIT(load(), ::testing::ExitedWithCode(0), "");
}
#endif

TEST_F(LoadDicFile, StoreCostsNoMoreThanTheFrontCodedFile)
{
    std::string text;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) text += std::string("pre") + a + b + "fix\r\n";
    Load(text);
    std::string file;
    for (const auto& entry : dic.Entries().ToVector()) file += entry + "\n";
    EXPECT_EQ(dic.Entries().Bytes(), file.size());
    EXPECT_EQ(dic.Entries().Capacity(), file.size());

    // And the front-coded file loads back to the same store.
    dic.LoadDicFile(dir.Write("copy.dic", file), platform);
    std::string again;
    for (const auto& entry : dic.Entries().ToVector()) again += entry + "\n";
    EXPECT_EQ(again, file);
}

}  // namespace
}  // namespace lexigrid
