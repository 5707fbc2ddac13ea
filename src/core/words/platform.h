#pragma once

#include <string>

namespace lexigrid {

// What the core needs from the desktop: the window provides the real one,
// tests and the command-line tool provide their own.
class Platform {
public:
    virtual ~Platform() = default;
    // A modal message with an OK button; returns when it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // The application-wide busy pointer on (true) or off (false).
    virtual void SetBusy(bool busy) = 0;
    virtual void Beep() = 0;
};

// Keeps the busy pointer up for a scope, and takes it down on every way out,
// an input/output error included.
class BusyScope {
public:
    explicit BusyScope(Platform& platform) : platform_(platform) { platform_.SetBusy(true); }
    ~BusyScope() { platform_.SetBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Platform& platform_;
};

}  // namespace lexigrid
