#include "words/text_input.h"

#include <climits>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/inotify.h>
#endif

#include <gtest/gtest.h>

#include "words/in_out_error.h"
#include "unusual_files.h"
#include "test_support.h"

namespace lexigrid {
namespace {

template <class Lines>
std::vector<std::string> Split(std::string_view content)
{
    Lines lines(content);
    std::vector<std::string> out;
    std::string_view line;
    while (lines.Next(line)) out.emplace_back(line);
    return out;
}

using Strings = std::vector<std::string>;

TEST(CheckedLines, EndAtCrOrCrLfAndKeepLoneLf)
{
    const std::pair<std::string, Strings> cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\rthree\r", {"one", "two", "three"}},
        {"one\ntwo\n", {"one\ntwo\n"}},
        {"\r\r\n", {"", ""}},
        {"a\n\rb", {"a\n", "b"}},
    };
    for (const auto& [content, expected] : cases) EXPECT_EQ(Split<CheckedLines>(content), expected);
}

TEST(CheckedLines, InputEndsAtTheFirstCtrlZ)
{
    EXPECT_EQ(CheckedTextContent(std::string("ab\r\ncd\x1A" "ef\x1A", 9)), "ab\r\ncd");
    EXPECT_EQ(CheckedTextContent("plain"), "plain");
}

TEST(FrontCodedLines, EndAtCrLfLoneCrOrLoneLfAndStopAtNul)
{
    const std::pair<std::string, Strings> cases[] = {
        {"\x80" "a\r\n\x80" "b\r\x80" "c\n\x80" "d", {"\x80" "a", "\x80" "b", "\x80" "c", "\x80" "d"}},
        {"\x80" "a\n\n\r\n", {"\x80" "a", "", ""}},
        {std::string("\x80" "a\n\x80" "b\0\x80" "c\n", 9), {"\x80" "a", "\x80" "b"}},
        {std::string("\x80" "a\x1A" "b", 4), {"\x80" "a\x1A" "b"}},  // Ctrl-Z is an ordinary byte
    };
    for (const auto& [content, expected] : cases) EXPECT_EQ(Split<FrontCodedLines>(content), expected);
}

TEST(IsFrontCoded, LooksAtTheFirstCheckedLineOnly)
{
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"\x80" "cat", true},
        {"\xFF", true},
        {"cat\r\n\x80" "dog", false},
        {"\r\x80" "cat", false},    // an empty first line is plain text
        {"\x1A\x80" "cat", false},  // so is one that ends at Ctrl-Z
        {"\x7F", false},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(IsFrontCoded(bytes), expected) << bytes;
}

TEST(ReadWholeFile, ReadsEveryByte)
{
    test::TempDir dir;
    std::string bytes(300000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    EXPECT_EQ(ReadWholeFile(dir.Write("f", bytes)), bytes);
    EXPECT_EQ(ReadWholeFile(dir.Write("empty", "")), "");
}

// A stream is read in blocks that grow (64 KiB, then twice that, ...) and
// are joined at its end: every byte comes back, in order, at any size.
TEST(ReadWholeFile, ReadsAStreamWithTheSameBound)
{
    for (const std::size_t size : {std::size_t{0}, std::size_t{7}, std::size_t{65536}, std::size_t{65537},
                                   std::size_t{3 << 20} + 5}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 65536);
        int ends[2];
        ASSERT_EQ(test::MakePipe(ends), 0);
        std::thread writer([&] {
            for (std::size_t at = 0; at < size;) {
                const auto chunk = static_cast<unsigned int>(std::min<std::size_t>(size - at, 10000));
                const auto wrote = ::write(ends[1], bytes.data() + at, chunk);
                if (wrote <= 0) break;
                at += static_cast<std::size_t>(wrote);
            }
            ::close(ends[1]);
        });
        const std::string read = ReadWholeStream(ends[0], "standard input");
        writer.join();
        ::close(ends[0]);
        EXPECT_EQ(read.size(), size);
        EXPECT_TRUE(read == bytes) << size;
    }
}

// What is not a regular file is refused at once, without blocking and
// without reading; /proc files say they are empty and fail on reading.
TEST(ReadWholeFile, RefusesWhatIsNotARegularFileOrTooLarge)
{
    test::TempDir dir;
#ifndef _WIN32
    const std::string fifo = dir.Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir.Path("zero");
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string loop = dir.Path("loop");
    std::filesystem::create_symlink(loop, loop);
    const test::Socket socket(dir.Path("socket"));
#endif
    const std::string big = test::SparseFile(dir.Path("big"), (std::uint64_t{4} << 30) + 1);
    const std::string four = test::SparseFile(dir.Path("four"), std::uint64_t{4} << 30);
    const std::pair<std::string, std::string> cases[] = {
        {dir.Path("absent"), "No such file or directory"},
        {dir.Root().string(), "a folder, not a regular file"},
        {big, "file too large for a word list"},
        {four, "file too large for a word list"},
#ifndef _WIN32
        {fifo, "a FIFO, not a regular file"},
        {zero, "a device, not a regular file"},
        {socket.path, "a socket, not a regular file"},
        {loop, "Too many levels of symbolic links"},
        {"/proc/self/mem", "Input/output error"},
#endif
    };
    for (const auto& [name, reason] : cases) {
        try {
            ReadWholeFile(name);
            ADD_FAILURE() << name << ": no error";
        } catch (const InOutError& e) {
            EXPECT_EQ(e.FileName(), name);
            EXPECT_EQ(e.Reason(), reason);
        }
    }
}

#ifndef _WIN32
// A writer that starts growing the file as soon as the reader opens it,
// by a MiB at a time up to a GiB: the read ends at the size the file had
// when it was opened, not where the writer stops.
TEST(ReadWholeFile, ReadsNoFurtherThanTheSizeAtOpening)
{
    test::TempDir dir;
    const std::string before(std::size_t{64} << 20, 'a');
    const std::string name = dir.Write("growing", before);
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, name.c_str(), IN_OPEN), 0);
    std::thread writer([&] {
        alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
        if (::read(watch, event, sizeof event) <= 0) return;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
        for (off_t size = static_cast<off_t>(before.size()); fd >= 0 && size < (off_t{1} << 30); size += 1 << 20)
            if (::ftruncate(fd, size + (1 << 20)) != 0) break;
        if (fd >= 0) ::close(fd);
    });
    const std::string read = ReadWholeFile(name);
    writer.join();
    ::close(watch);
    EXPECT_EQ(read.size(), before.size());
    EXPECT_TRUE(read == before);
}
#endif

TEST(FileExists, OnlyNothingThereOrAFolderIsNotFound)
{
    test::TempDir dir;
    const std::string file = dir.Write("f", "x");
#ifndef _WIN32
    const std::string loop = dir.Path("loop");
    std::filesystem::create_symlink(loop, loop);
    std::filesystem::create_symlink(dir.Path("nowhere"), dir.Path("dangling"));
#endif
    const std::pair<std::string, bool> cases[] = {
        {file, true},
        {dir.Root().string(), false},
        {dir.Path("missing"), false},
        {file + "/below", false},  // a file taken for a folder
#ifndef _WIN32
        {dir.Path("dangling"), false},
        {loop, true},  // a read error, not a missing file
        {"/dev/null", true},
#endif
    };
    for (const auto& [name, exists] : cases) EXPECT_EQ(FileExists(name), exists) << name;
}

}  // namespace
}  // namespace lexigrid
