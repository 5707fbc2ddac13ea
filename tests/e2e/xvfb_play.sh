#!/bin/sh
# The real program in a real X server, played with real X input: on a word
# list with a single 4 x 4 square, New Puzzle, click the cells, type the
# letters, and see the solved message box appear. The cells and the button
# are found by their names, and each step waits until the grid shows it.
set -eu
program=$1
. "$(dirname "$0")/xvfb_session.sh"
dir="" pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$dir"' EXIT
start_beside_words "$program" "area card dart rear"

press "New Puzzle"
wait_cell 0 0 C
# The only square: card, area, rear, dart. Each off-diagonal letter mirrors.
for move in "1 1 r R" "2 1 e E" "3 1 a A" "2 2 a A" "3 2 r R"; do
  set -- $move
  click_cell "$1" "$2"
  xdotool key "$3"
  wait_cell "$1" "$2" "$4"
  wait_cell "$2" "$1" "$4"
done
# Every letter so far has shown: a message would have come with it.
if [ "$(find_windows | wc -l)" -ne 1 ]; then
  echo "a message came before the square was full"
  exit 1
fi
click_cell 3 3
xdotool key t
wait_for 2
echo "solved message shown"
