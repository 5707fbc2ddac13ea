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

click() {  # "x y" inside the main window's client area
  xdotool mousemove --window "$(main_window)" $(client_point $1) click 1
}
type_in_cell() {  # column row key: clicks the cell, types, and waits until it and its mirror show it
  click "$(cell_centre "$1" "$2")"
  pointer_aside
  cell_before=$(steady_look $(cell_box "$1" "$2"))
  mirror_before=$(looks $(cell_box "$2" "$1"))
  xdotool key "$3"
  within "the letter $3 in cell $1 $2" changed "$cell_before" "$(cell_box "$1" "$2")"
  [ "$1" -eq "$2" ] || within "the letter $3 in the mirror of cell $1 $2" changed "$mirror_before" "$(cell_box "$2" "$1")"
}
# Waits until window $1 has painted: it shows more than its background.
window_painted() { [ "$(import -window "$1" -format %k info: 2>/dev/null || echo 0)" -gt 2 ]; }

# The shipped list: the window as it opens, then a new 4 x 4 puzzle.
start_game "$game/lexigrid.exe"
wait_painted
shot wine-start
# New Puzzle fills the grid's first cell, or shows a message.
click_until_changed "$new_puzzle_at" "$(cell_box 0 0)" "New Puzzle's first letter" || true
shot wine-new-puzzle
one_window || { echo "New Puzzle showed a message"; exit 1; }
close_game

# A plain list with CR LF line ends, whose only square is card, area, rear,
# dart: a letter typed off the diagonal shows in its mirror too; Give up
# shows the square; solved, it says so.
printf 'area\r\ncard\r\ndart\r\nrear\r\n' > "$game/General.dic"
start_game "$game/lexigrid.exe"
wait_painted
click_until_changed "$new_puzzle_at" "$(cell_box 0 0)" "New Puzzle's first letter"
type_in_cell 2 1 e
shot wine-letter-and-mirror
click_until_changed "$give_up_at" "$(cell_box 3 3)" "I give up's square"
shot wine-give-up
# New Puzzle: the same square, to be solved, its cells emptied.
click_until_changed "$new_puzzle_at" "$(cell_box 3 3)" "New Puzzle's empty cells"
for move in "1 1 r" "2 1 e" "3 1 a" "2 2 a" "3 2 r"; do
  type_in_cell $move
done
# Every letter so far has shown: a message would have come with it.
one_window || { echo "a message came before the square was full"; exit 1; }
click "$(cell_centre 3 3)"
xdotool key t
wait_for 2
within "the solved message painted" window_painted "$(find_windows | tail -n 1)"
shot wine-solved-message
xdotool key Return
within "the closing message to close" one_window
close_game

# No word list: the message names the file beside the program, before the
# window opens.
rm "$game/General.dic"
start_game "$game/lexigrid.exe"
wait_for 1
within "the missing list's message painted" window_painted "$(main_window)"
shot wine-missing-list
xdotool key Return
wait_painted
close_game
echo "played under wine"
