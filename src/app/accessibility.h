#pragma once

#include <QString>
#include <string>

class QAbstractItemView;

namespace lexigrid {

// What a screen reader says for a grid cell: where it is, counted from 1 as
// a listener counts, and what it holds ("row 2, column 3, E", or "empty").
// Worded by SpokenCell.
QString CellAccessibleName(int col, int row, const std::string& text);

// Makes the main window a named frame for assistive technology, not an
// anonymous panel. Installing it again does nothing.
void InstallAccessibleWindow();

// Names a grid and announces each change of a cell's text to assistive
// technology, which the item views do not do on their own.
void MakeGridAccessible(QAbstractItemView& grid, const QString& name);

// Says `text` once to a screen reader, through the object that has the
// keyboard focus (a grid's current cell, a button), which is what a screen
// reader follows; while none has, as soon as one has. Nothing for an empty
// text.
void Announce(const std::string& text);

// Told of each announcement as it is made, whether or not a screen reader
// listens: for a test of what the window says. None by default.
using AnnouncementHook = void (*)(const QString& text);
void SetAnnouncementHook(AnnouncementHook hook);

}  // namespace lexigrid
