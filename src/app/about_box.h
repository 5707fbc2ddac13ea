#pragma once

class QWidget;

namespace lexigrid {

// The About box: the version, who made the game and of what, and the
// licences' texts; it opens over `owner` and returns at once.
void OpenAboutBox(QWidget* owner);

}  // namespace lexigrid
