#!/bin/sh
# The real program keeps its game: killed mid-game, started again, it shows
# the same grid, so that the last letter solves the square. Started with
# --puzzle and an ID of another word list, it says so over the kept game.
set -eu
program=$1
. "$(dirname "$0")/xvfb_session.sh"
dir="" pid=""
trap 'kill $pid 2>/dev/null || true; rm -rf "$dir"' EXIT
start_beside_words "$program" "area card dart rear"
type_letters() {  # "col row letter" ...
  for move in "$@"; do
    set -- $move
    click_cell "$1" "$2"
    xdotool key "$3"
    wait_cell "$1" "$2" "$(echo "$3" | tr a-z A-Z)"
  done
}

press "New Puzzle"
wait_cell 0 0 C
type_letters "1 1 r" "2 1 e" "3 1 a" "2 2 a" "3 2 r"
state=$XDG_DATA_HOME/lexigrid/game.txt
# The window saves just after it shows the move.
kept() { grep -q ' r@1,1 e@2,1 a@3,1 a@2,2 r@3,2$' "$state" 2>/dev/null; }
within "the game kept" kept || { echo "the game was not kept:"; cat "$state"; exit 1; }
kill -9 "$pid"
wait "$pid" 2>/dev/null || true

(cd / && exec "$dir/lexigrid") &
pid=$!
window=$(wait_for_main) || { echo "no main window after the restart"; exit 1; }
wait_cell 2 2 A
type_letters "3 3 t"
wait_for 2
echo "the game came back: the last letter solved it"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true

(cd / && exec "$dir/lexigrid" --puzzle 4-1-00000000) &
pid=$!
wait_for 2
grep -q ' t@3,3$' "$state" || { echo "the kept game was lost:"; cat "$state"; exit 1; }
echo "an ID of another list is refused, the kept game stays"
