#!/bin/sh
# Starts the program as a user would, in a real X server: its window opens
# with no message before it (the word list beside the real program file was
# found), New Puzzle builds a square without a message, and the window
# carries the icon and the class that the desktop entry names; a message
# shown before any window carries the icon too.
#   xvfb_start.sh PROGRAM DESKTOP-FILE
set -eu
program=$1
desktop=$2
case $program in /*) ;; *) program=$PWD/$program ;; esac
. "$(dirname "$0")/xvfb_session.sh"
(cd / && exec "$program") &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# A missing word list shows its message box first, and alone; the main
# window waits behind it.
window=$(wait_for_main) || { echo "no main window, windows shown: $(find_windows | wc -l) (word list not found?)"; exit 1; }
[ "$(find_windows | wc -l)" -eq 1 ] || { echo "a message came before the main window"; exit 1; }

# New Puzzle has filled the grid's first cell, or has said it found no square.
press "New Puzzle"
filled=yes
atspi wait-cell Puzzle 0 0 'row 1, column 1, [A-Z]' 2>/dev/null || filled=no
[ "$(find_windows | wc -l)" -eq 1 ] || { echo "New Puzzle found no square"; exit 1; }
[ "$filled" = yes ] || { echo "New Puzzle filled no cell"; exit 1; }

wait_for_icons "$window" 16 32 48
window_icons=$icons
class=$(xprop -id "$window" WM_CLASS | sed 's/.*= "\([^"]*\)".*/\1/')
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ "$class" = "$wanted" ] || { echo "window class $class, desktop entry $wanted"; exit 1; }
kill "$pid" 2>/dev/null || true

# Without a word list beside it, the message that says so comes first: it
# carries the icon as well.
alone=$(mktemp -d)
cp "$program" "$alone/lexigrid"
(cd / && exec "$alone/lexigrid") &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$alone"' EXIT
wait_for 1
message=$(find_windows | head -n 1)
[ "$(width_of "$message")" -lt 600 ] || { echo "the main window came before the missing word list's message"; exit 1; }
wait_for_icons "$message" 32 || { echo "the missing word list's message has no icon"; exit 1; }
echo "window open with its word list; icon sizes: $window_icons; the message without one has its icon too"
