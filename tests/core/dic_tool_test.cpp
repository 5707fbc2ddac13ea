#include "dic_tool.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "words/definitions.h"
#include "fd_output.h"
#include "unusual_files.h"
#include "test_support.h"

namespace lexigrid {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun Tool(std::vector<std::string> args, int in = -1)
{
    std::ostringstream out, err;
    const int status = RunDicTool(args, out, err, in);
    return {status, out.str(), err.str()};
}

// `bytes` as standard input: a pipe, read to its end.
ToolRun ToolWithInput(std::vector<std::string> args, const std::string& bytes)
{
    int ends[2];
    if (test::MakePipe(ends) != 0 ||
        ::write(ends[1], bytes.data(), static_cast<unsigned int>(bytes.size())) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::close(ends[1]);
    ToolRun run = Tool(std::move(args), ends[0]);
    ::close(ends[0]);
    return run;
}

const std::string kUsageLines =
    "usage: lexigrid-dic list [--first L] [--last L] [--min N] [--max N] FILE\n"
    "       lexigrid-dic stats FILE\n"
    "       lexigrid-dic square --size N [--count K] [--seed S] FILE\n"
    "       lexigrid-dic square --id ID FILE\n"
    "       lexigrid-dic count --size N [--used] FILE\n"
    "       lexigrid-dic today --size N [--date YYYY-MM-DD] FILE\n"
    "       lexigrid-dic day --size N [--date YYYY-MM-DD] FILE\n"
    "       lexigrid-dic meaning FILE WORD...\n"
    "       lexigrid-dic compile IN OUT\n"
    "       lexigrid-dic schedule [--from YYYY-MM-DD] [--days N] FILE SCHEDULE\n"
    "       lexigrid-dic compile-schedule FILE SCHEDULE OUT\n"
    "       lexigrid-dic --help | -h\n"
    "       lexigrid-dic --version\n";

// As GNU tools do: the reason, then where to read more, never the whole usage.
std::string UsageAfter(const std::string& message)
{
    return "lexigrid-dic: " + message + "\nTry 'lexigrid-dic --help' for more information.\n";
}

std::string NotFound(const std::string& name, const std::string& note = "")
{
    return "lexigrid-dic: Dictionary file " + name + " not found" + note + "\n";
}

std::vector<std::string> FolderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

#ifndef _WIN32
unsigned int Mode(const std::string& path) { return static_cast<unsigned int>(fs::status(path).permissions()); }
#endif

class DicTool : public ::testing::Test {
protected:
    test::TempDir dir;
    const std::string plain = dir.Write("plain.txt", "Dog cat apple apt cow\r\nant ZEBRA\r\n");
};

TEST_F(DicTool, ListAppliesTheFilterWhereverTheOptionsStand)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"list", plain}, "ant\napple\napt\ncat\ncow\ndog\nzebra\n"},
        {{"list", plain, "--first", "b", "--last", "c"}, "cat\ncow\n"},
        {{"list", "--first", "b", "--last=c", plain}, "cat\ncow\n"},
        {{"--min=4", "list", plain, "--max", "5"}, "apple\nzebra\n"},
        {{"list", plain, "--first", "A", "--last", "A", "--max", "3"}, "ant\napt\n"},
        {{"list", plain, "--first", "1"}, ""},
        {{"list", plain, "--first=z", "--min", "1"}, "zebra\n"},
        {{"list", "--max", "3", "--max", "4", plain}, "ant\napt\ncat\ncow\ndog\n"},  // the last one counts
        {{"list", "--fir", "d", plain}, "dog\nzebra\n"},  // an unambiguous start of a name
        {{"list", "--", plain}, "ant\napple\napt\ncat\ncow\ndog\nzebra\n"},
    };
    for (const auto& [args, expected] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, kExitOk) << run.err;
        EXPECT_EQ(run.out, expected) << ::testing::PrintToString(args);
    }
}

TEST_F(DicTool, FileAfterTwoDashesMayLookLikeAnOption)
{
    const std::string odd = dir.Write("--min", "fox hen\r\n");
    const std::string cwd = fs::current_path().string();
    fs::current_path(dir.Root());
    const ToolRun run = Tool({"list", "--max", "3", "--", "--min"});
    fs::current_path(cwd);
    EXPECT_EQ(run.out, "fox\nhen\n") << run.err;
    EXPECT_TRUE(fs::exists(odd));
}

TEST_F(DicTool, DashReadsStandardInput)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"list", "-"}, "ant\napple\napt\ncat\ncow\ndog\nzebra\n"},
        {{"list", "--first", "c", "-", "--max=3"}, "cat\ncow\ndog\n"},
        {{"stats", "-"}, "entries: 7\n"},
        {{"compile", "-", "-"}, "\x80" "ant\n\x81" "pple\n\x82" "t\n\x80" "cat\n\x81" "ow\n\x80" "dog\n\x80" "zebra\n"},
    };
    for (const auto& [args, expected] : cases) {
        const ToolRun run = ToolWithInput(args, test::ReadFile(plain));
        EXPECT_EQ(run.status, kExitOk) << run.err;
        EXPECT_EQ(run.out.substr(0, expected.size()), expected) << ::testing::PrintToString(args);
    }
    const ToolRun closed = Tool({"list", "-"}, -1);
    EXPECT_EQ(closed.status, kExitFileError);
    EXPECT_EQ(closed.err, "lexigrid-dic: standard input: Bad file descriptor\n");
}

TEST_F(DicTool, StatsCountsEntriesLengthsSlotsAndTheBytesTheEntriesTake)
{
    const ToolRun run = Tool({"stats", dir.Write("s.txt", "apt cat cow dog doge")});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.out,
              "entries: 5\n"
              "entries with bytes outside a to z: 0\n"
              "words of length 3: 4\n"
              "words of length 4: 1\n"
              "slot a: 0\nslot b: 1\nslot c: 1\nslot d: 3\n"
              "slot e: 5\nslot f: 5\nslot g: 5\nslot h: 5\nslot i: 5\nslot j: 5\nslot k: 5\n"
              "slot l: 5\nslot m: 5\nslot n: 5\nslot o: 5\nslot p: 5\nslot q: 5\nslot r: 5\n"
              "slot s: 5\nslot t: 5\nslot u: 5\nslot v: 5\nslot w: 5\nslot x: 5\nslot y: 5\n"
              "slot z: 5\nslot end: 5\n"
              "store bytes: 22\n");  // apt, cat, ow, dog, e: each with a header and LF

    // A front-coded list is taken as it stands: stats tells how many of its
    // words are not of the letters a to z (here d\xffg, and d\xff\x01,
    // which takes d\xff over from it; the empty word is none of them).
    const std::string odd = Tool({"stats", dir.Write("odd.dic", "\x80" "cat\n\x80" "d\xffg\n\x82\x01\n\x80\n")}).out;
    EXPECT_EQ(odd.substr(0, odd.find("words of length")), "entries: 4\nentries with bytes outside a to z: 2\n");

    // The bytes are those of the compiled file, not what the store set aside.
    const std::pair<std::string, std::string> sizes[] = {{"", "0"}, {"ab cd", "8"}};
    for (const auto& [words, bytes] : sizes) {
        const std::string out = Tool({"stats", dir.Write("w.txt", words)}).out;
        EXPECT_EQ(out.substr(out.rfind("store bytes")), "store bytes: " + bytes + "\n");
        ASSERT_EQ(Tool({"compile", dir.Path("w.txt"), dir.Path("w.dic")}).status, kExitOk);
        EXPECT_EQ(std::to_string(fs::file_size(dir.Path("w.dic"))), bytes);
    }
}

TEST_F(DicTool, UsageErrorsSayWhatIsWrongAndPointToHelp)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "missing command"},
        {{"frobnicate", plain}, "unknown command frobnicate"},
        {{"list"}, "missing FILE"},
        {{"stats", plain, plain}, "unexpected argument " + plain},
        {{"compile"}, "missing IN"},
        {{"compile", plain}, "missing OUT"},
        {{"compile", plain, "a", "b"}, "unexpected argument b"},
        {{"list", plain, "--bogus"}, "unknown option --bogus"},
        {{"list", "--bogus=3", plain}, "unknown option --bogus"},
        {{"list", "-x", plain}, "unknown option -x"},
        {{"list", plain, "--m", "3"}, "ambiguous option --m (--min, --max)"},
        {{"list", plain, "--help=yes"}, "--help takes no value"},
        {{"list", plain, "--first"}, "--first needs a single character"},
        {{"list", plain, "--first", "ab"}, "--first needs a single character"},
        {{"list", plain, "--last="}, "--last needs a single character"},
        {{"list", plain, "--min", "0"}, "--min needs a number from 1 to 255"},
        {{"list", plain, "--min", "256"}, "--min needs a number from 1 to 255"},
        {{"list", plain, "--min", "-1"}, "--min needs a number from 1 to 255"},
        {{"list", plain, "--max=4x"}, "--max needs a number from 1 to 255"},
        {{"list", plain, "--max"}, "--max needs a number from 1 to 255"},
        {{"list", plain, "--size", "4"}, "--size does not apply to list"},
        {{"stats", "--min", "3", plain}, "--min does not apply to stats"},
        {{"compile", "--count=2", plain, "x"}, "--count does not apply to compile"},
        {{"square", plain}, "square needs --size N"},
        {{"square", plain, "--size", "0"}, "--size needs a number from 1 to 255"},
        {{"square", plain, "--size", "4", "--count", "0"}, "--count needs a number from 1 to 100000000"},
        {{"square", plain, "--size", "4", "--seed", "x"}, "--seed needs a number from 0 to 18446744073709551615"},
        {{"square", plain, "--size", "4", "--seed", "18446744073709551616"},
         "--seed needs a number from 0 to 18446744073709551615"},
        {{"square", plain, "--size", "4", "--first", "a"}, "--first does not apply to square"},
        {{"count", plain}, "count needs --size N"},
        {{"count", plain, "--size", "256"}, "--size needs a number from 1 to 255"},
        {{"count", plain, "--size", "4", "--seed", "1"}, "--seed does not apply to count"},
        {{"count", plain, "--size", "4", plain}, "unexpected argument " + plain},
        {{"count", plain, "--size", "4", "--used=yes"}, "--used takes no value"},
        {{"square", plain, "--size", "4", "--used"}, "--used does not apply to square"},
        {{"today", plain}, "today needs --size N"},
        // The game has squares of the day of 4 and 5 letters only.
        {{"today", plain, "--size", "3"}, "today needs --size 4 or 5"},
        {{"today", plain, "--size=6", "--date", "2026-12-25"}, "today needs --size 4 or 5"},
        {{"today", plain, "--size", "4", "--date", "2026-02-29"}, "--date needs a date YYYY-MM-DD"},
        {{"today", plain, "--size", "4", "--date=26-12-25"}, "--date needs a date YYYY-MM-DD"},
        {{"today", plain, "--size", "4", "--date"}, "--date needs a date YYYY-MM-DD"},
        {{"today", plain, "--size", "4", "--seed", "1"}, "--seed does not apply to today"},
        {{"square", plain, "--size", "4", "--date", "2026-12-25"}, "--date does not apply to square"},
        {{"day", plain}, "day needs --size N"},
        {{"day", plain, "--size", "3"}, "day needs --size 4 or 5"},
        {{"meaning"}, "missing FILE"},
        {{"meaning", plain}, "missing WORD"},
        {{"schedule", plain}, "missing SCHEDULE"},
        {{"schedule", plain, "a", "b"}, "unexpected argument b"},
        {{"schedule", plain, "a", "--days", "0"}, "--days needs a number from 1 to 100000"},
        {{"schedule", plain, "a", "--from", "2027-13-01"}, "--from needs a date YYYY-MM-DD"},
        {{"schedule", plain, "a", "--size", "4"}, "--size does not apply to schedule"},
        {{"compile-schedule", plain, "a"}, "missing OUT"},
        {{"compile-schedule", plain, "a", "b", "--from", "2027-01-01"}, "--from does not apply to compile-schedule"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, kExitUsage) << ::testing::PrintToString(args);
        EXPECT_EQ(run.err, UsageAfter(message));
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(DicTool, FileErrorsExitWithTwoAndTheReason)
{
    const std::string missing = dir.Path("General.dic");
#ifndef _WIN32
    const std::string fifo = dir.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string loop = dir.Path("loop");
    fs::create_symlink(loop, loop);
#endif
    const std::string big = test::SparseFile(dir.Path("big"), (std::uint64_t{4} << 30) + 1);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"list", missing}, NotFound(missing)},
        {{"stats", missing}, NotFound(missing)},
        {{"square", "--size", "4", missing}, NotFound(missing)},
        {{"count", "--size", "4", missing}, NotFound(missing)},
        {{"today", "--size", "4", missing}, NotFound(missing)},
        // A folder counts as missing, as in the game, and the message says why.
        {{"list", dir.Root().string()}, NotFound(dir.Root().string(), " (it is a folder)")},
        {{"compile", dir.Root().string(), dir.Path("x.dic")}, NotFound(dir.Root().string(), " (it is a folder)")},
#ifndef _WIN32
        {{"list", "/proc/self/mem"}, "lexigrid-dic: /proc/self/mem: Input/output error\n"},
        {{"list", fifo}, "lexigrid-dic: " + fifo + ": a FIFO, not a regular file\n"},
        {{"stats", "/dev/zero"}, "lexigrid-dic: /dev/zero: a device, not a regular file\n"},
        {{"list", loop}, "lexigrid-dic: " + loop + ": Too many levels of symbolic links\n"},
#endif
        {{"list", big}, "lexigrid-dic: " + big + ": file too large for a word list\n"},
        {{"compile", missing, dir.Path("x.dic")}, NotFound(missing)},
        {{"compile", plain, dir.Path("no-such-folder/out.dic")},
         "lexigrid-dic: " + dir.Path("no-such-folder/out.dic") + ": No such file or directory\n"},
    };
    for (const auto& [args, err] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, kExitFileError) << ::testing::PrintToString(args);
        EXPECT_EQ(run.err, err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(fs::exists(dir.Path("x.dic")));
}

#ifndef _WIN32
TEST_F(DicTool, NamesOutsideAsciiArePrintedAsTheBytesTheyAre)
{
    // A file name is bytes: UTF-8 "jeu é", and a Latin-1 "é" that is not UTF-8.
    for (const std::string folderName : {"jeu \xc3\xa9", "jeu \xe9"}) {
        const std::string folder = dir.Path(folderName);
        fs::create_directory(folder);
        const std::string missing = folder + "/General.dic";
        const std::string fifo = folder + "/fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const std::pair<std::vector<std::string>, std::string> cases[] = {
            {{"list", missing}, NotFound(missing)},
            {{"compile", missing, folder + "/x.dic"}, NotFound(missing)},
            {{"stats", fifo}, "lexigrid-dic: " + fifo + ": a FIFO, not a regular file\n"},
            {{"compile", plain, fifo}, "lexigrid-dic: " + fifo + ": a FIFO, not a regular file\n"},
        };
        for (const auto& [args, err] : cases) {
            const ToolRun run = Tool(args);
            EXPECT_EQ(run.status, kExitFileError) << ::testing::PrintToString(args);
            EXPECT_EQ(run.err, err);
        }
        EXPECT_EQ(Tool({"compile", plain, folder + "/General.dic"}).status, kExitOk);
        EXPECT_EQ(Tool({"list", folder + "/General.dic"}).out, Tool({"list", plain}).out);
    }
}

TEST_F(DicTool, AFailedWriteToStandardOutputIsReported)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const std::vector<std::string> commands[] = {
        {"list", plain}, {"stats", plain}, {"count", "--size", "3", plain}, {"compile", plain, "-"}, {"--help"},
        {"--version"},
    };
    for (const auto& args : commands) {
        FdOutput buffer(full);
        std::ostream out(&buffer);
        std::ostringstream err;
        EXPECT_EQ(RunDicTool(args, out, err), kExitFileError);
        EXPECT_EQ(err.str(), "lexigrid-dic: standard output: No space left on device\n");
    }
    ::close(full);
}
#endif

TEST_F(DicTool, HelpAndVersion)
{
    const ToolRun help = Tool({"--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_EQ(help.out.substr(0, kUsageLines.size()), kUsageLines);
    for (const char* word : {"list", "stats", "square", "count", "compile", "--first", "--last", "--min", "--max", "--size",
                             "--count", "--seed", "--used", "--version", "standard input", "plain text", "front-coded",
                             "Exit status", "64"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    // What OUT and FILE may be is told in the system's terms.
    for (const char* word : {"FIFO", "socket", "umask", "set-user-id", "link"}) {
#ifdef _WIN32
        EXPECT_EQ(help.out.find(word), std::string::npos) << word;
#else
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
#endif
    }
    EXPECT_EQ(Tool({"-h"}).out, help.out);
    EXPECT_EQ(Tool({"list", plain, "--help"}).out, help.out);
    EXPECT_EQ(Tool({"--version"}).out, "lexigrid-dic " LEXIGRID_VERSION "\n");
}

TEST_F(DicTool, CompileRoundTripsToTheSameWords)
{
    const std::string compiled = dir.Path("out.dic");
    ASSERT_EQ(Tool({"compile", plain, compiled}).status, kExitOk);
    EXPECT_EQ(static_cast<unsigned char>(test::ReadFile(compiled)[0]), 0x80);
    EXPECT_EQ(Tool({"list", compiled}).out, Tool({"list", plain}).out);
    EXPECT_EQ(Tool({"list", compiled, "--first", "c", "--max", "3"}).out, "cat\ncow\ndog\n");
    EXPECT_EQ(Tool({"compile", plain, "-"}).out, test::ReadFile(compiled));

    // Compiling the compiled file again changes nothing.
    const std::string again = dir.Path("again.dic");
    ASSERT_EQ(Tool({"compile", compiled, again}).status, kExitOk);
    EXPECT_EQ(test::ReadFile(again), test::ReadFile(compiled));
    EXPECT_EQ(FolderNames(dir.Root()), (std::vector<std::string>{"again.dic", "out.dic", "plain.txt"}));
}

#ifndef _WIN32
TEST_F(DicTool, CompileNeverWritesOverItsInput)
{
    const std::string before = test::ReadFile(plain);
    const std::string link = dir.Path("link.txt");
    fs::create_symlink(plain, link);
    const std::string hard = dir.Path("hard.txt");
    fs::create_hard_link(plain, hard);
    for (const auto& target : {plain, link, hard}) {
        const ToolRun run = Tool({"compile", plain, target});
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.err, "lexigrid-dic: " + target + ": will not write over the input\n");
    }
    EXPECT_EQ(test::ReadFile(plain), before);
}
#endif

#ifndef _WIN32
// OUT is followed through links and replaced whole; what is not a regular
// file is refused and left as it was.
TEST_F(DicTool, CompileReplacesTheFileThatOutNames)
{
    const std::string expected = Tool({"compile", plain, "-"}).out;
    fs::create_directory(dir.Path("lists"));
    const std::string real = dir.Write("lists/real.dic", "old");
    fs::create_symlink("lists/real.dic", dir.Path("relative"));
    fs::create_symlink(dir.Path("relative"), dir.Path("chain"));
    fs::create_symlink("new.dic", dir.Path("lists/dangling"));
    for (const char* out : {"relative", "chain"}) {
        fs::resize_file(real, 0);
        ASSERT_EQ(Tool({"compile", plain, dir.Path(out)}).status, kExitOk) << out;
        EXPECT_TRUE(fs::is_symlink(dir.Path(out)));
        EXPECT_EQ(test::ReadFile(real), expected) << out;
    }
    ASSERT_EQ(Tool({"compile", plain, dir.Path("lists/dangling")}).status, kExitOk);
    EXPECT_TRUE(fs::is_symlink(dir.Path("lists/dangling")));
    EXPECT_EQ(test::ReadFile(dir.Path("lists/new.dic")), expected);
    EXPECT_EQ(FolderNames(dir.Path("lists")), (std::vector<std::string>{"dangling", "new.dic", "real.dic"}));

    const std::string fifo = dir.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const test::Socket socket(dir.Path("socket"));
    fs::create_symlink("/dev/null", dir.Path("null"));
    const std::string loop = dir.Path("loop");
    fs::create_symlink(loop, loop);
    const std::pair<std::string, std::string> refused[] = {
        {fifo, "a FIFO, not a regular file"},
        {socket.path, "a socket, not a regular file"},
        {dir.Path("null"), "a device, not a regular file"},
        {dir.Path("lists"), "a folder, not a regular file"},
        {loop, "Too many levels of symbolic links"},
    };
    for (const auto& [out, reason] : refused) {
        const ToolRun run = Tool({"compile", plain, out});
        EXPECT_EQ(run.status, kExitFileError);
        EXPECT_EQ(run.err, "lexigrid-dic: " + out + ": " + reason + "\n");
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}
#endif

#ifndef _WIN32
TEST_F(DicTool, CompileKeepsTheReadAndWriteBitsOfAnExistingFileAndGivesANewOneTheUmasks)
{
    const mode_t saved = ::umask(022);
    const std::string existing = dir.Write("kept.dic", "old");
    const struct {
        const char* name;
        mode_t umask;
        unsigned int before;  // 0: no file yet
        unsigned int after;
    } cases[] = {
        {"kept.dic", 022, 0600, 0600},
        {"kept.dic", 077, 0664, 0664},
        // A word list is data: no set-id, sticky or execute bit carries over.
        {"kept.dic", 022, 04755, 0644},
        {"kept.dic", 022, 02775, 0664},
        {"kept.dic", 022, 07777, 0666},
        {"kept.dic", 022, 01711, 0600},
        {"new1.dic", 022, 0, 0644},
        {"new2.dic", 077, 0, 0600},
        {"new3.dic", 002, 0, 0664},
    };
    for (const auto& c : cases) {
        if (c.before) fs::permissions(dir.Path(c.name), static_cast<fs::perms>(c.before));
        ::umask(c.umask);
        EXPECT_EQ(Tool({"compile", plain, dir.Path(c.name)}).status, kExitOk);
        EXPECT_EQ(Mode(dir.Path(c.name)), c.after) << c.name << " under " << c.umask;
    }
    ::umask(saved);
    EXPECT_EQ(test::ReadFile(existing), Tool({"compile", plain, "-"}).out);
}
#endif

TEST_F(DicTool, SquareIsRepeatableWithASeedAndExitsOneWhenASearchFails)
{
    const std::string words = dir.Write("card.txt", "area card dart rear abcde");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out;
    } cases[] = {
        {{"square", words, "--size", "4", "--count", "3", "--seed", "9"},
         kExitOk,
         "card area rear dart 4-2227022584-3c529514\ncard area rear dart 4-2145795998-3c529514\n"
         "card area rear dart 4-3755821466-3c529514\n"},
        {{"square", "--seed=9", "--size=4", words}, kExitOk, "card area rear dart 4-2227022584-3c529514\n"},
        {{"square", "--id", "4-2145795998-3c529514", words}, kExitOk, "card area rear dart 4-2145795998-3c529514\n"},
        // A numbered square, as today's square and an unplayed one are named; one past the last is none.
        {{"square", "--id", "4-n0-3c529514", words}, kExitOk, "card area rear dart 4-n0-3c529514\n"},
        {{"square", "--id", "4-n1-3c529514", words}, kExitNoSquare, "No square found, try again\n"},
        {{"square", words, "--size", "5"}, kExitNoSquare, "No square found, try again\n"},
        {{"square", words, "--size", "6", "--seed", "1", "--count", "2"},
         kExitNoSquare,
         "No square found, try again\nNo square found, try again\n"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.out, c.out);
    }

    const std::string shipped = LEXIGRID_DIC_PATH;
    const ToolRun a = Tool({"square", shipped, "--size", "5", "--count", "20", "--seed", "4"});
    EXPECT_EQ(a.status, kExitOk);
    EXPECT_EQ(a.out, Tool({"square", shipped, "--size", "5", "--count", "20", "--seed", "4"}).out);
    EXPECT_EQ(a.out.find("No square"), std::string::npos);

    // Each square's ID builds it again.
    std::istringstream lines(a.out);
    for (std::string line; std::getline(lines, line);) {
        const std::string id = line.substr(line.rfind(' ') + 1);
        EXPECT_EQ(Tool({"square", shipped, "--id", id}).out, line + "\n");
    }
}

TEST_F(DicTool, AnIdThatIsMalformedOrOfAnotherList)
{
    const std::string words = dir.Write("card.txt", "area card dart rear");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"square", "--id", "4-12-zz", words}, "lexigrid-dic: \"4-12-zz\" is not a puzzle ID. An ID looks like 4-1234567-0a1b2c3d.\n"},
        {{"square", "--id", "4-12-00000000", words}, "lexigrid-dic: That puzzle ID was made with another word list.\n"},
    };
    for (const auto& [args, err] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(run.err, err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(Tool({"square", "--id", "4-12-00000000", "--size", "4", words}).status, kExitUsage);
}

TEST_F(DicTool, CountSaysWhatSquaresAListAllows)
{
    const std::string words = dir.Write("card.txt", "area card dart rear abcde");
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        // Only card begins a square; area, dart and rear stand in its rows.
        {{"count", words, "--size", "4"}, "words of length 4: 4\nsquares: 1\nwords that begin no square: 3\n"},
        {{"count", "--size=5", words}, "words of length 5: 1\nsquares: 0\nwords that begin no square: 1\n"},
        {{"count", words, "--size", "6"}, "words of length 6: 0\nsquares: 0\nwords that begin no square: 0\n"},
        {{"count", words, "--size", "4", "--used"}, "area\ncard\ndart\nrear\n"},
        {{"count", "--us", words, "--size", "5"}, ""},
        // abcd stands in no square.
        {{"count", dir.Write("d.txt", "abcd area card dart rear"), "--size", "4", "--used"}, "area\ncard\ndart\nrear\n"},
    };
    for (const auto& [args, expected] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, kExitOk) << run.err;
        EXPECT_EQ(run.out, expected) << ::testing::PrintToString(args);
    }
    EXPECT_EQ(ToolWithInput({"count", "-", "--size", "4"}, "card dart rear area").out,
              "words of length 4: 4\nsquares: 1\nwords that begin no square: 3\n");
}

TEST_F(DicTool, TodayPrintsTheDaysSquare)
{
    const std::string words = dir.Write("card.txt", "area card dart rear abcde");
    const std::pair<std::vector<std::string>, std::pair<int, std::string>> cases[] = {
        // One square: every day has it.
        {{"today", words, "--size", "4", "--date", "2026-12-25"}, {kExitOk, "card area rear dart\n"}},
        {{"today", "--date=1999-01-31", "--size=4", words}, {kExitOk, "card area rear dart\n"}},
        // No square of 5: said on standard error, as no search could find one.
        {{"today", words, "--size", "5", "--date", "2026-12-25"}, {kExitNoSquare, ""}},
        // The shipped list's square of the day, which every platform gives.
        {{"today", LEXIGRID_DIC_PATH, "--size", "5", "--date", "2026-12-25"},
         {kExitOk, "facts await cargo tiger stork\n"}},
    };
    for (const auto& [args, expected] : cases) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.status, expected.first) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out, expected.second) << ::testing::PrintToString(args);
    }
    EXPECT_EQ(Tool({"today", words, "--size", "5"}).err,
              "lexigrid-dic: " + words + ": no square of 5 letters a side can be made from this list\n");
    EXPECT_EQ(ToolWithInput({"today", "-", "--size", "5"}, "area card").err,
              "lexigrid-dic: standard input: no square of 5 letters a side can be made from this list\n");
    // Without --date: the local date's.
    const ToolRun local = Tool({"today", words, "--size", "4"});
    EXPECT_EQ(local.status, kExitOk);
    EXPECT_EQ(local.out, "card area rear dart\n");
}

// What an editor reads: the words' meanings and a day's square with its
// meanings, from the files beside the list, as the game shows them; the
// schedule made, kept after an edit of the list, and compiled for the game.
TEST_F(DicTool, MeaningsDaysAndTheSchedule)
{
    const std::string list = dir.Write("General.dic", test::ReadFile(LEXIGRID_DIC_PATH));
    const std::string schedule = dir.Path("schedule.txt");
    const ToolRun made = Tool({"schedule", "--from", "2027-01-06", "--days", "60", list, schedule});
    ASSERT_EQ(made.status, kExitOk) << made.err;
    EXPECT_EQ(made.err, "");
    EXPECT_EQ(made.out.substr(0, made.out.find(';')), "4x4: 60 days, 2026-12-22 to 2027-02-19");
    EXPECT_NE(made.out.find("5x5: 60 days, 2026-12-22 to 2027-02-19; 15 shown kept, 0 kept, 0 replaced, 45 added;"),
              std::string::npos);
    EXPECT_NE(made.out.find("0 share 3 words or more"), std::string::npos);
    // Again, with nothing changed: every day stays.
    const std::string text = test::ReadFile(schedule);
    const ToolRun again = Tool({"schedule", "--from", "2027-01-06", list, schedule});
    EXPECT_NE(again.out.find("15 shown kept, 45 kept, 0 replaced, 0 added"), std::string::npos) << again.out;
    EXPECT_EQ(test::ReadFile(schedule), text);

    // Before it is compiled, the shuffle's square; then the schedule's.
    const ToolRun shuffled = Tool({"today", "--size", "5", "--date", "2027-02-01", list});
    ASSERT_EQ(Tool({"compile-schedule", list, schedule, dir.Path("Schedule.txt")}).status, kExitOk);
    const std::string line = text.substr(text.find("2027-02-01 5 ") + 13, 29);
    EXPECT_EQ(Tool({"today", "--size", "5", "--date", "2027-02-01", list}).out, line + "\n");
    EXPECT_NE(shuffled.out, line + "\n");

    const std::map<std::string, std::string> defined = {{line.substr(0, 5), line.substr(0, 5) + "\tThe first word."},
                                                        {"rests", "rest\tSomething left."}};
    std::string def = std::string(kDefinitionsHeader) + "\n";
    for (const auto& [word, rest] : defined) def += word + "\t" + rest + "\n";
    dir.Write("General.def", def);
    const ToolRun day = Tool({"day", "--size", "5", "--date", "2027-02-01", list});
    EXPECT_EQ(day.status, kExitOk);
    std::istringstream lines(day.out);
    std::string first, meaning;
    std::getline(lines, first);
    std::getline(lines, meaning);
    EXPECT_EQ(first.substr(0, line.size() + 3), line + " 5-");  // the rows and the puzzle ID
    EXPECT_EQ(meaning, line.substr(0, 5) + ": The first word.");
    const ToolRun meanings = Tool({"meaning", list, "rests", "zzzzz"});
    EXPECT_EQ(meanings.status, kExitNoSquare);
    EXPECT_EQ(meanings.out, "rests (rest): Something left.\nzzzzz: no meaning\n");
    fs::create_directory(dir.Path("bare"));
    const std::string bare = dir.Write("bare/words.txt", "rests");
    EXPECT_EQ(Tool({"meaning", bare, "rests"}).err,
              "lexigrid-dic: " + dir.Path("bare/General.def") + ": no definitions (missing or damaged)\n");

    // A schedule that breaks its rules for the list fails the build's check.
    const std::string broken = dir.Write("broken.txt", "after shuffle\n2027-01-01 4 zzzz zzzz zzzz zzzz\n");
    const ToolRun check = Tool({"compile-schedule", list, broken, dir.Path("out.txt")});
    EXPECT_EQ(check.status, kExitNoSquare);
    EXPECT_NE(check.err.find("2027-01-01 4x4: not a square of the list (lacks zzzz zzzz zzzz zzzz)"), std::string::npos)
        << check.err;
    EXPECT_NE(check.err.find("5x5: no days"), std::string::npos) << check.err;
    EXPECT_FALSE(fs::exists(dir.Path("out.txt")));
}

// The game builds squares of 4 and 5 and looks at no other word.
TEST(ShippedWordList, CompilesAndHoldsOnlyLowerCaseWordsOfFourAndFiveLetters)
{
    const std::string text = test::ReadFile(LEXIGRID_WORDS_TXT);
    ASSERT_FALSE(text.empty());
    std::map<std::size_t, std::size_t> byLength;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string word = text.substr(start, end - start);
        ASSERT_TRUE(word.size() == 4 || word.size() == 5) << word;
        for (const char c : word) ASSERT_TRUE(c >= 'a' && c <= 'z') << word;
        ++byLength[word.size()];
        start = end == std::string::npos ? text.size() : end + 1;
    }
    std::ostringstream out, err;
    ASSERT_EQ(RunDicTool({"list", LEXIGRID_DIC_PATH}, out, err), kExitOk);
    EXPECT_EQ(out.str(), text);  // the compiled list reads back word for word
    EXPECT_GT(byLength[4], 1000u);
    EXPECT_GT(byLength[5], 1000u);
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
        for (const char c : excluded[i]) {
            ASSERT_TRUE(c >= 'a' && c <= 'z') << excluded[i];
        }
        if (i > 0) {
            EXPECT_LT(excluded[i - 1], excluded[i]);
        }
    }

    std::ostringstream compiled, err;
    ASSERT_EQ(RunDicTool({"list", LEXIGRID_DIC_PATH}, compiled, err), kExitOk);
    const std::pair<std::string, std::vector<std::string>> lists[] = {
        {"words.txt", Lines(test::ReadFile(LEXIGRID_WORDS_TXT))},
        {"General.dic", Lines(compiled.str())},
    };
    for (const auto& [name, words] : lists) {
        ASSERT_GT(words.size(), 2000u) << name;
        const std::set<std::string> set(words.begin(), words.end());
        for (const auto& word : excluded) EXPECT_EQ(set.count(word), 0u) << name << ": " << word;
    }
}

}  // namespace
}  // namespace lexigrid
