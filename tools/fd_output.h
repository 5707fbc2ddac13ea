#pragma once

#include <array>
#include <streambuf>

namespace lexigrid {

// A buffered stream onto a file descriptor that keeps the reason of its
// first failed write, which the standard streams do not tell.
class FdOutput : public std::streambuf {
public:
    explicit FdOutput(int fd);
    ~FdOutput() override;
    FdOutput(const FdOutput&) = delete;
    FdOutput& operator=(const FdOutput&) = delete;

    // The errno of the first failed write, or 0.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int fd_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_;
};

}  // namespace lexigrid
