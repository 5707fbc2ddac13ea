#include "fd_output.h"

#include <cerrno>

#include <unistd.h>

namespace lexigrid {

FdOutput::FdOutput(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

FdOutput::~FdOutput() { Drain(); }

bool FdOutput::Drain()
{
    const char* at = pbase();
    while (error_ == 0 && at < pptr()) {
        const ssize_t wrote = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
        if (wrote <= 0) {
            if (wrote == 0 || errno != EINTR) error_ = wrote == 0 ? EIO : errno;
            continue;
        }
        at += wrote;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());  // what could not be written is dropped
    return error_ == 0;
}

FdOutput::int_type FdOutput::overflow(int_type c)
{
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int FdOutput::sync() { return Drain() ? 0 : -1; }

}  // namespace lexigrid
