#pragma once

#include <string>

#include "words/platform.h"

namespace lexigrid {

// What the window needs of the desktop, beyond what the core does: the real
// one is Qt's (QtPlatform), tests provide their own. Its ShowMessage shows
// the text as the game says it.
class DesktopPlatform : public Platform {
public:
    // Shows a page in the default browser; a failure is not reported.
    virtual void OpenUrl(const std::string& url) = 0;
    // The standard error box for an error that ended a handler.
    virtual void ShowError(const std::string& text) = 0;
};

}  // namespace lexigrid
