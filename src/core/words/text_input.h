#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lexigrid {

// Word references within a list are 32-bit, so no list may be longer.
inline constexpr std::uint64_t kMaxWordListBytes = 0xFFFFFFFF;
inline constexpr const char* kTooLarge = "file too large for a word list";

// Why a file of this st_mode is not read as a word list, say "a FIFO, not
// a regular file".
const char* NotRegularFile(unsigned int mode);

// False only when nothing is found under that name, or a folder is: any
// other failure to look (a loop of links, a folder that may not be
// searched) is left for the read to report.
bool FileExists(const std::string& fileName);

// The whole of a regular file as bytes. Opens without blocking and refuses
// anything else (a FIFO, a device, a socket, a folder); a file longer than
// kMaxWordListBytes is refused before anything is read. Every failure
// raises InOutError naming the file.
std::string ReadWholeFile(const std::string& fileName);

// Everything up to the end of an open descriptor (standard input), with
// the same bound; `name` is the name that errors give. `expected` is the
// size known beforehand, if any.
std::string ReadWholeStream(int fd, const std::string& name, std::uint64_t expected = 0);

inline constexpr char kCtrlZ = 26;

// Checked text input: the input ends at the first Ctrl-Z.
inline std::string_view CheckedTextContent(std::string_view bytes)
{
    return bytes.substr(0, bytes.find(kCtrlZ));
}

// A checked text line ends at CR, or at CR LF; a lone LF belongs to the line.
class CheckedLines {
public:
    explicit CheckedLines(std::string_view content) : rest_(content) {}
    bool Next(std::string_view& line);

private:
    std::string_view rest_;
};

// A word list file is front-coded when its first checked line starts with a
// byte of 128 or more; an empty first line means plain text.
bool IsFrontCoded(std::string_view bytes);

// Front-coded lines end at CR LF, a lone CR or a lone LF; a NUL ends the content.
class FrontCodedLines {
public:
    explicit FrontCodedLines(std::string_view bytes);
    bool Next(std::string_view& line);

private:
    std::string_view rest_;
};

}  // namespace lexigrid
