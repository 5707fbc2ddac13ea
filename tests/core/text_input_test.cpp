#include "text_input.h"

#include <gtest/gtest.h>

#include "in_out_error.h"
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

TEST(ReadWholeFile, FailureRaisesInOutErrorWithTheFileName)
{
    test::TempDir dir;
    try {
        ReadWholeFile(dir.Path("absent"));
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.FileName(), dir.Path("absent"));
        EXPECT_FALSE(e.Reason().empty());
    }
    // Opens, but every read fails.
    EXPECT_THROW(ReadWholeFile("/proc/self/mem"), InOutError);
}

TEST(FileExists, AFolderDoesNotCount)
{
    test::TempDir dir;
    EXPECT_TRUE(FileExists(dir.Write("f", "x")));
    EXPECT_FALSE(FileExists(dir.Root().string()));
    EXPECT_FALSE(FileExists(dir.Path("missing")));
}

}  // namespace
}  // namespace lexigrid
