#!/bin/sh
# Where the real program keeps its game, on a real X server with a window
# manager: a FIFO in place of the file, and two windows of the game on one
# data folder, as a player runs two.
#   xvfb_kept.sh PROGRAM
set -eu
program=$1
. "$(dirname "$0")/xvfb_session.sh"
dir="" pid="" other="" wm=""
trap 'kill $pid $other $wm 2>/dev/null || true; rm -rf "$dir"' EXIT
openbox >/dev/null 2>&1 &
wm=$!
# A window mapped while the window manager starts may stay unmapped.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
within "the window manager" wm_running
state=$XDG_DATA_HOME/lexigrid/game.txt
count() { grep -c "^$1 " "$state" 2>/dev/null || true; }  # the lines of a kind in the kept game
puzzles() { [ "$(count puzzle)" = "$1" ]; }
# Its window, given the keyboard: keys go to it.
activate() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; }
# Closes a window with Ctrl+Q and waits for its program to end.
quit() {
  activate "$1"
  xdotool key ctrl+q
  wait "$2" 2>/dev/null || true
}

# A FIFO where the game is kept: the window opens at once, says so, plays
# on, and leaves the FIFO as it is.
mkdir -p "$(dirname "$state")"
mkfifo "$state"
start_beside_words "$program" "area card dart rear"
atspi centre "Where Lexigrid keeps your game there is something other than a file. It is left as it is, and this game is not kept." >/dev/null ||
  { echo "no notice for the FIFO"; exit 1; }
activate "$window"
xdotool key ctrl+n
wait_cell 0 0 C
quit "$window" "$pid"
[ -p "$state" ] || { echo "the FIFO was replaced:"; ls -l "$state"; exit 1; }
rm "$state"
echo "a FIFO where the game is kept: the window opened at once and left it"

# Two windows, both started on no game: each plays a puzzle, and what
# either stored is in the file, whichever stores last.
(cd / && exec "$dir/lexigrid") &
pid=$!
first=$(wait_for_main) || { echo "no first window"; exit 1; }
(cd / && exec "$dir/lexigrid") &
other=$!
second_window() {
  for shown in $(find_windows); do
    [ "$shown" = "$first" ] || [ "$(width_of "$shown")" -lt 600 ] || { echo "$shown"; return 0; }
  done
  return 1
}
within "the second window" second_window >/dev/null || { echo "no second window"; exit 1; }
second=$(second_window)
activate "$first"
xdotool key ctrl+n
within "the first window's puzzle kept" puzzles 1
activate "$second"
xdotool key ctrl+n
within "both windows' puzzles kept" puzzles 2 || { echo "a window's puzzle was lost:"; cat "$state"; exit 1; }
quit "$first" "$pid"
quit "$second" "$other"
pid="" other=""
[ "$(count puzzle)" = 2 ] && [ "$(count game)" = 2 ] || { echo "not both games kept:"; cat "$state"; exit 1; }
echo "two windows on one folder: both puzzles and both games kept"
