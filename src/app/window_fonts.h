#pragma once

#include <QFont>

namespace lexigrid {

// The system's sans-serif at `pixels`, neither underlined nor, unless asked,
// bold: set, so that the window's bold underlined font is not inherited.
QFont SansSerif(int pixels, bool bold = false);

}  // namespace lexigrid
