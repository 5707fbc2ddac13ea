#include "text_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "in_out_error.h"

namespace lexigrid {

bool FileExists(const std::string& fileName)
{
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::string ReadWholeFile(const std::string& fileName)
{
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    errno = 0;
    std::unique_ptr<std::FILE, Closer> file(std::fopen(fileName.c_str(), "rb"));
    if (!file) throw InOutError(fileName, std::strerror(errno ? errno : EIO));

    std::string bytes;
    std::error_code ec;
    const auto size = std::filesystem::file_size(fileName, ec);
    std::size_t chunk = 1 << 16;
    if (!ec && size > 0) {
        bytes.reserve(size + 1);
        chunk = size + 1;  // one read, and one more that meets the end
    }
    std::size_t used = 0;
    for (;;) {
        if (bytes.size() < used + chunk) bytes.resize(used + chunk);
        const std::size_t got = std::fread(bytes.data() + used, 1, chunk, file.get());
        used += got;
        if (got < chunk) {
            if (std::ferror(file.get())) {
                const int err = errno ? errno : EIO;
                throw InOutError(fileName, std::strerror(err));
            }
            break;
        }
        chunk = std::max<std::size_t>(chunk, 1 << 16);
    }
    bytes.resize(used);
    if (std::fclose(file.release()) != 0) throw InOutError(fileName, std::strerror(errno ? errno : EIO));
    return bytes;
}

bool CheckedLines::Next(std::string_view& line)
{
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\r');
    if (end == std::string_view::npos) {
        line = rest_;
        rest_ = {};
        return true;
    }
    line = rest_.substr(0, end);
    std::size_t skip = end + 1;
    if (skip < rest_.size() && rest_[skip] == '\n') ++skip;
    rest_.remove_prefix(skip);
    return true;
}

bool IsFrontCoded(std::string_view bytes)
{
    const std::string_view content = CheckedTextContent(bytes);
    return !content.empty() && content[0] != '\r' && static_cast<unsigned char>(content[0]) >= 0x80;
}

FrontCodedLines::FrontCodedLines(std::string_view bytes) : rest_(bytes.substr(0, bytes.find('\0'))) {}

bool FrontCodedLines::Next(std::string_view& line)
{
    if (rest_.empty()) return false;
    std::size_t end = 0;
    while (end < rest_.size() && rest_[end] != '\n' && rest_[end] != '\r') ++end;
    if (end == rest_.size()) {
        line = rest_;
        rest_ = {};
        return true;
    }
    line = rest_.substr(0, end);
    std::size_t skip = end + 1;
    if (rest_[end] == '\r' && skip < rest_.size() && rest_[skip] == '\n') ++skip;
    rest_.remove_prefix(skip);
    return true;
}

}  // namespace lexigrid
