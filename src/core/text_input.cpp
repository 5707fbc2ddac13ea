#include "text_input.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "descriptor.h"
#include "in_out_error.h"

namespace lexigrid {

const char* NotRegularFile(unsigned int mode)
{
    if (S_ISDIR(mode)) return "a folder, not a regular file";
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    return "not a regular file";
}

bool FileExists(const std::string& fileName)
{
    struct stat st;
    if (::stat(fileName.c_str(), &st) == 0) return !S_ISDIR(st.st_mode);
    return errno != ENOENT && errno != ENOTDIR;
}

std::string ReadWholeFile(const std::string& fileName)
{
    // Looked at before opening, so that no device is opened at all, and
    // again on the open descriptor, which is what is read.
    struct stat st;
    if (::stat(fileName.c_str(), &st) != 0) Fail(fileName, errno);
    if (!S_ISREG(st.st_mode)) throw InOutError(fileName, NotRegularFile(st.st_mode));
    Descriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0) Fail(fileName, errno);
    if (::fstat(file.Get(), &st) != 0) Fail(fileName, errno);
    if (!S_ISREG(st.st_mode)) throw InOutError(fileName, NotRegularFile(st.st_mode));
    if (static_cast<std::uint64_t>(st.st_size) > kMaxWordListBytes) throw InOutError(fileName, kTooLarge);
    std::string bytes = ReadWholeStream(file.Get(), fileName, static_cast<std::uint64_t>(st.st_size));
    if (file.Close() != 0) Fail(fileName, errno);
    return bytes;
}

std::string ReadWholeStream(int fd, const std::string& name, std::uint64_t expected)
{
    // A file of the expected size takes one read, and one more that meets
    // the end; files under /proc say 0 and grow the buffer as they go.
    constexpr std::uint64_t kLimit = kMaxWordListBytes + 1;  // one byte over tells
    std::string bytes;
    std::uint64_t used = 0;
    std::uint64_t next = expected > 0 ? std::min(expected + 1, kLimit) : std::uint64_t{1} << 16;
    for (;;) {
        if (used == bytes.size()) {
            if (used == kLimit) throw InOutError(name, kTooLarge);
            bytes.resize(static_cast<std::size_t>(std::max(next, used)));
            next = std::min(bytes.size() * std::uint64_t{2}, kLimit);
        }
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {  // standard input left without blocking by another program
                pollfd wait{fd, POLLIN, 0};
                if (::poll(&wait, 1, -1) >= 0 || errno == EINTR) continue;
            }
            Fail(name, errno);
        }
        if (got == 0) break;
        used += static_cast<std::uint64_t>(got);
    }
    if (used > kMaxWordListBytes) throw InOutError(name, kTooLarge);
    bytes.resize(static_cast<std::size_t>(used));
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
