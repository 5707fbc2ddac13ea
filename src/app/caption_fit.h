#pragma once

class QPushButton;

namespace lexigrid {

// The height, at least `height`, at which the button's style leaves room
// inside its frame for a whole line of the button's font, as the font is
// at the logical size that lays the caption out and at the device size of
// the screen that draws it: a line taller than that room is clipped, its
// descenders first.
int CaptionFittingHeight(const QPushButton& button, int height);

}  // namespace lexigrid
