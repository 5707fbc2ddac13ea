#pragma once

#include <utility>

#include <unistd.h>

namespace lexigrid {

// An open file descriptor, closed on every way out of its scope. Close()
// closes it early, so that the caller can tell whether that worked.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void Reset(int fd) { fd_ = fd; }
    int Get() const { return fd_; }
    int Close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

}  // namespace lexigrid
