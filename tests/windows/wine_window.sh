#!/bin/sh
# The Windows game from its zip, under wine on a real X server, played with
# real X input: the shipped list and New Puzzle; a CR LF list beside the
# program with a single square, a letter and its mirror, the closing
# message, Give up; and no General.dic at all. Screenshots of each step go
# to $LEXIGRID_SHOTS.
#   wine_window.sh WINE_RUN ZIP SHOTS
set -eu
. "$(dirname "$0")/wine_session.sh"
zip=$1
export LEXIGRID_SHOTS=$2
# Unpacked into a folder whose name is not ASCII, as a player's may be.
mkdir "$scratch/jeu é"
(cd "$scratch/jeu é" && cmake -E tar xf "$zip")
game=$(ls -d "$scratch/jeu é"/lexigrid-*)

click() {  # x y inside the main window's client area
  window=$(main_window)
  xdotool mousemove --window "$window" "$1" $(($2 + $(client_top "$window"))) click 1
  sleep 0.3
}
cell() {  # column row: the centre of a letter cell (48 pixels and a 1-pixel frame)
  click $((24 + 1 + 48 * $1 + 24)) $((32 + 1 + 48 * $2 + 24))
}

# The shipped list: the window as it opens, then a new 4 x 4 puzzle.
start_game "$game/lexigrid.exe"
wait_for 1 && settle
window=$(main_window)
shot wine-start
click 116 372          # New Puzzle
shot wine-new-puzzle
[ "$(find_windows | wc -l)" -eq 1 ] || { echo "New Puzzle showed a message"; exit 1; }
close_game

# A plain list with CR LF line ends, whose only square is card, area, rear,
# dart: a letter typed off the diagonal shows in its mirror too; Give up
# shows the square; solved, it says so.
printf 'area\r\ncard\r\ndart\r\nrear\r\n' > "$game/General.dic"
start_game "$game/lexigrid.exe"
wait_for 1 && settle
window=$(main_window)
click 116 372          # New Puzzle
cell 2 1
xdotool key e
sleep 0.3
shot wine-letter-and-mirror
click 116 452          # I give up
shot wine-give-up
click 116 372          # New Puzzle: the same square, to be solved
for move in "1 1 r" "2 1 e" "3 1 a" "2 2 a" "3 2 r"; do
  set -- $move
  cell "$1" "$2"
  xdotool key "$3"
  sleep 0.2
done
[ "$(find_windows | wc -l)" -eq 1 ] || { echo "a message came before the square was full"; exit 1; }
cell 3 3
xdotool key t
wait_for 2 && settle
shot wine-solved-message
xdotool key Return
sleep 0.5
[ "$(find_windows | wc -l)" -eq 1 ] || { echo "the closing message did not close"; exit 1; }
close_game

# No word list: the message names the file beside the program, before the
# window opens.
rm "$game/General.dic"
start_game "$game/lexigrid.exe"
wait_for 1 && settle
shot wine-missing-list
xdotool key Return
wait_for 1 && settle
window=$(main_window)
close_game
echo "played under wine"
