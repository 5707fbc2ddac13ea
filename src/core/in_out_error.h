#pragma once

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

}  // namespace lexigrid
