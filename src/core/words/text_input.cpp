#include "words/text_input.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

#include "words/descriptor.h"
#include "words/in_out_error.h"

namespace lexigrid {
namespace {

#ifdef _WIN32
// The 64-bit forms, since the plain ones stop at 2 GiB; binary mode, so
// that a CR LF reaches the line rules as it stands in the file.
using FileStatus = struct _stat64;
int StatusOf(const std::string& name, FileStatus& st) { return ::_stat64(name.c_str(), &st); }
int StatusOf(int fd, FileStatus& st) { return ::_fstat64(fd, &st); }
int OpenForReading(const std::string& name) { return ::_open(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT); }
#else
using FileStatus = struct stat;
int StatusOf(const std::string& name, FileStatus& st) { return ::stat(name.c_str(), &st); }
int StatusOf(int fd, FileStatus& st) { return ::fstat(fd, &st); }
int OpenForReading(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); }
#endif
// Windows takes one read's size as an unsigned int and answers with an int.
constexpr std::uint64_t kMostInOneRead = std::uint64_t{1} << 30;

// One read into `buffer`, of at most `room` bytes: how many came, 0 at the
// end.
std::size_t ReadSome(int fd, const std::string& name, char* buffer, std::uint64_t room)
{
    for (;;) {
        const auto got = ::read(fd, buffer, static_cast<unsigned int>(std::min(room, kMostInOneRead)));
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno == EINTR) continue;
#ifndef _WIN32
        if (errno == EAGAIN) {  // standard input left without blocking by another program
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, -1) >= 0 || errno == EINTR) continue;
        }
#endif
        Fail(name, errno);
    }
}

// Past the first block, a stream is read into blocks of twice the size of
// the one before, up to this size, and joined at its end. Growing one
// buffer instead held the old and the new copy at once (768 MB for a
// 300 MB stream) and kept the unused half of the last doubling. A block
// is not written to before it is read into, so what it has not received
// yet takes no memory.
constexpr std::size_t kLargestBlock = std::size_t{64} << 20;

// Reads until the end, or until `limit` bytes are in. The first `first`
// bytes go straight into the result, so that a file of a known size is
// read in place.
std::string ReadUpTo(int fd, const std::string& name, std::uint64_t first, std::uint64_t limit)
{
    std::string bytes(static_cast<std::size_t>(std::min(first, limit)), '\0');
    std::size_t used = 0;
    while (used < bytes.size()) {
        const std::size_t got = ReadSome(fd, name, bytes.data() + used, bytes.size() - used);
        if (got == 0) {
            bytes.resize(used);
            return bytes;
        }
        used += got;
    }

    struct Block {
        std::unique_ptr<char[]> data;
        std::size_t size = 0, used = 0;
    };
    std::vector<Block> blocks;
    std::uint64_t total = used;
    std::size_t next = std::max<std::size_t>(used, 1 << 16);
    while (total < limit) {
        if (blocks.empty() || blocks.back().used == blocks.back().size) {
            next = std::min(next * 2, kLargestBlock);
            const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(next, limit - total));
            blocks.push_back({std::unique_ptr<char[]>(new char[size]), size, 0});
        }
        Block& block = blocks.back();
        const std::size_t got = ReadSome(fd, name, block.data.get() + block.used, block.size - block.used);
        if (got == 0) break;
        block.used += got;
        total += got;
    }
    // Each block is let go once it is copied, so the whole is held about once.
    bytes.reserve(static_cast<std::size_t>(total));
    for (Block& block : blocks) {
        bytes.append(block.data.get(), block.used);
        block.data.reset();
    }
    return bytes;
}

}  // namespace

const char* NotRegularFile(unsigned int mode)
{
    if (S_ISDIR(mode)) return "a folder, not a regular file";
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
#ifdef S_ISSOCK
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
#endif
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    return "not a regular file";
}

bool FileExists(const std::string& fileName)
{
    FileStatus st;
    if (StatusOf(fileName, st) == 0) return !S_ISDIR(st.st_mode);
    return errno != ENOENT && errno != ENOTDIR;
}

std::string ReadWholeFile(const std::string& fileName)
{
    // Looked at before opening, so that no device is opened at all, and
    // again on the open descriptor, which is what is read.
    FileStatus st;
    if (StatusOf(fileName, st) != 0) Fail(fileName, errno);
    if (!S_ISREG(st.st_mode)) throw InOutError(fileName, NotRegularFile(st.st_mode));
    Descriptor file(OpenForReading(fileName));
    if (file.Get() < 0) Fail(fileName, errno);
    if (StatusOf(file.Get(), st) != 0) Fail(fileName, errno);
    if (!S_ISREG(st.st_mode)) throw InOutError(fileName, NotRegularFile(st.st_mode));
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (size > kMaxWordListBytes) throw InOutError(fileName, kTooLarge);
    // What is appended while the file is read is not read: a list that a
    // writer keeps growing would otherwise be read without end. Files that
    // say they are empty (those under /proc) are read to their end.
    std::string bytes = size > 0 ? ReadUpTo(file.Get(), fileName, size, size) : ReadWholeStream(file.Get(), fileName);
    if (file.Close() != 0) Fail(fileName, errno);
    return bytes;
}

std::string ReadWholeStream(int fd, const std::string& name, std::uint64_t expected)
{
    // A stream of the expected size takes one read, and one more that
    // meets the end; one byte over the bound tells that it is too large.
    constexpr std::uint64_t kLimit = kMaxWordListBytes + 1;
    std::string bytes = ReadUpTo(fd, name, expected > 0 ? expected + 1 : std::uint64_t{1} << 16, kLimit);
    if (bytes.size() > kMaxWordListBytes) throw InOutError(name, kTooLarge);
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
