#include "replace_file.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <gtest/gtest.h>

#include "dic_tool.h"
#include "words/in_out_error.h"
#include "test_support.h"

namespace lexigrid {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FolderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kNew(200000, 'n');

}  // namespace

void PrintTo(Temporary temporary, std::ostream* out) { *out << (temporary == Temporary::Unnamed ? "unnamed" : "named"); }

namespace {

// Both temporaries: O_TMPFILE, and the named file it falls back to.
class ReplaceFileTest : public ::testing::TestWithParam<Temporary> {
protected:
    void Replace(const std::function<void(int)>& write) { ReplaceFile(target, write, GetParam()); }
    // The folder holds the target alone, with `bytes`.
    void ExpectOnly(const std::string& bytes)
    {
        EXPECT_EQ(FolderNames(dir.Root()), std::vector<std::string>{"out.dic"});
        EXPECT_EQ(test::ReadFile(target), bytes);
    }

    test::TempDir dir;
    const std::string target = dir.Write("out.dic", "old");
};

TEST_P(ReplaceFileTest, ReplacesWholeAndLeavesNothingElse)
{
    Replace([&](int fd) { WriteAll(fd, kNew, target); });
    ExpectOnly(kNew);
    fs::remove(target);
    Replace([&](int fd) { WriteAll(fd, "first", target); });
    ExpectOnly("first");
}

TEST_P(ReplaceFileTest, AFailedWriteLeavesTheOldFileAndNoOther)
{
    EXPECT_THROW(Replace([&](int fd) {
                     WriteAll(fd, kNew, target);
                     throw InOutError(target, "No space left on device");
                 }),
                 InOutError);
    ExpectOnly("old");
}

#ifndef _WIN32
// A signal in the middle of the write ends the program as it would have,
// and takes the temporary file with it.
TEST_P(ReplaceFileTest, ASignalDuringTheWriteLeavesTheOldFileAndNoOther)
{
    GTEST_FLAG_SET(death_test_style, "fast");  // the child works in this test's folder
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        auto replace = [&] {
            Replace([&](int fd) {
                WriteAll(fd, kNew, target);
                std::raise(signal);
            });
            std::exit(0);
        };
        EXPECT_EXIT(replace(), ::testing::KilledBySignal(signal), "") << signal;
        ExpectOnly("old");
    }
}

// A file size limit makes every write past it fail, as a full disk would.
TEST_P(ReplaceFileTest, AWriteErrorIsReportedAndLeavesNoFile)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    auto replace = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            Replace([&](int fd) { WriteAll(fd, kNew, target); });
        } catch (const InOutError& e) {
            std::exit(e.FileName() == target && e.Reason() == "File too large" ? 3 : 4);
        }
        std::exit(5);
    };
    EXPECT_EXIT(replace(), ::testing::ExitedWithCode(3), "");
    ExpectOnly("old");
}

#endif

INSTANTIATE_TEST_SUITE_P(Temporaries, ReplaceFileTest, ::testing::Values(Temporary::Unnamed, Temporary::Named),
                         [](const auto& info) { return info.param == Temporary::Unnamed ? "Unnamed" : "Named"; });

#ifndef _WIN32
TEST(CompileWriteError, ExitsWithTwoAndTheReason)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    test::TempDir dir;
    const std::string out = dir.Path("out.dic");
    auto compile = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::ostringstream sink, err;
        const int status = RunDicTool({"compile", LEXIGRID_WORDS_TXT, out}, sink, err);
        std::exit(status == kExitFileError && err.str() == "lexigrid-dic: " + out + ": File too large\n" ? 3 : 4);
    };
    EXPECT_EXIT(compile(), ::testing::ExitedWithCode(3), "");
    EXPECT_TRUE(FolderNames(dir.Root()).empty());
}
#endif

}  // namespace
}  // namespace lexigrid
