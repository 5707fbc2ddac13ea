#pragma once

#include <string>

namespace lexigrid {

// What the window needs of the desktop: the real one is Qt's (QtPlatform),
// tests provide their own.
class DesktopPlatform {
public:
    virtual ~DesktopPlatform() = default;
    // A modal message with an OK button, its text as the game says it;
    // returns when it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // The application-wide busy pointer on (true) or off (false).
    virtual void SetBusy(bool busy) = 0;
    virtual void Beep() = 0;
    // Shows a page in the default browser; a failure is not reported.
    virtual void OpenUrl(const std::string& url) = 0;
    // The standard error box for an error that ended a handler.
    virtual void ShowError(const std::string& text) = 0;
};

}  // namespace lexigrid
