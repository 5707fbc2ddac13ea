#pragma once

#include <string>
#include <string_view>

namespace lexigrid {

// True when a file of that name exists; a folder does not count.
bool FileExists(const std::string& fileName);

// The whole file as bytes; raises InOutError when it cannot be opened or read.
std::string ReadWholeFile(const std::string& fileName);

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
