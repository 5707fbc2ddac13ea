#!/bin/sh
# The real program in a real X server, played with real X input: on a word
# list with a single 4 x 4 square, New Puzzle, click the cells, type the
# letters, and see the solved message box appear.
set -eu
program=$1
. "$(dirname "$0")/xvfb_session.sh"
dir="" pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$dir"' EXIT
start_beside_words "$program" "area card dart rear"

click 116 372          # New Puzzle
# The only square: card, area, rear, dart. Each off-diagonal letter mirrors.
for move in "1 1 r" "2 1 e" "3 1 a" "2 2 a" "3 2 r"; do
  set -- $move
  cell "$1" "$2"
  xdotool key "$3"
  sleep 0.15
done
if [ "$(find_windows | wc -l)" -ne 1 ]; then
  echo "a message came before the square was full"
  exit 1
fi
cell 3 3
xdotool key t
wait_for 2
echo "solved message shown"
