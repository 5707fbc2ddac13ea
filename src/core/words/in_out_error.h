#pragma once

#include <cstring>
#include <stdexcept>
#include <string>

namespace lexigrid {

// A word list file that exists but cannot be opened or read.
class InOutError : public std::runtime_error {
public:
    InOutError(std::string fileName, std::string reason)
        : std::runtime_error(fileName + ": " + reason),
          fileName_(std::move(fileName)),
          reason_(std::move(reason)) {}

    const std::string& FileName() const { return fileName_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string fileName_;
    std::string reason_;
};

// Raises the InOutError for a failed system call's errno.
[[noreturn]] inline void Fail(const std::string& fileName, int error)
{
    throw InOutError(fileName, std::strerror(error));
}

}  // namespace lexigrid
