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

wait_for 1
sleep 0.5
window=$(find_windows | head -n 1)
# A missing word list shows its message box first, and alone.
width=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
if [ "$(find_windows | wc -l)" -ne 1 ] || [ "$width" -lt 600 ]; then
  echo "a message came before the main window (word list not found?)"
  exit 1
fi

xdotool mousemove --window "$window" 116 $((372 + $(client_top "$window"))) click 1   # New Puzzle
sleep 0.5
[ "$(find_windows | wc -l)" -eq 1 ] || { echo "New Puzzle found no square"; exit 1; }

icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
for size in 16 32 48; do
  case "$icons" in
    *"($size x $size)"*) ;;
    *) echo "window icon lacks $size x $size: $icons"; exit 1 ;;
  esac
done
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
tries=0
while [ -z "$(find_windows)" ]; do
  tries=$((tries + 1))
  [ "$tries" -lt 100 ] || { echo "no message for the missing word list"; exit 1; }
  sleep 0.1
done
sleep 0.5
message=$(find_windows | head -n 1)
message_icons=$(xprop -id "$message" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
case "$message_icons" in
  *"(32 x 32)"*) ;;
  *) echo "the missing word list's message has no icon: $message_icons"; exit 1 ;;
esac
echo "window open with its word list; icon sizes: $icons; the message without one has its icon too"
