#!/bin/sh
# Pastes into the instructions with real X input: with no client owning
# CLIPBOARD or PRIMARY (Ctrl+V, Shift+Insert, a middle click), then with
# text that another X client owns. The program must live through the first
# and show the pasted text after the second.
set -eu
program=$1
. "$(dirname "$0")/xvfb_session.sh"
dir="" pid="" owners=""
trap 'kill $pid $owners 2>/dev/null || true; rm -rf "$dir"' EXIT
start_beside_words "$program" "area card dart rear"

alive() {  # $1: what was just done
  sleep 0.3
  if ! kill -0 "$pid" 2>/dev/null; then
    rc=0
    wait "$pid" || rc=$?
    echo "the program died after $1 (exit $rc)"
    exit 1
  fi
}
memo_text() {  # the memo's whole text, copied out through the clipboard
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard
}
own() {  # $1: selection, $2: text; an X client of its own keeps it
  printf '%s' "$2" | xclip -quiet -selection "$1" -i >/dev/null 2>&1 &
  owners="$owners $!"
  sleep 0.3
}

# Into the memo, below its text. Nothing is copied before the empty pastes:
# a copy would make the program the owner.
xdotool mousemove --window "$window" 450 $((330 + top)) click 1
alive "a click in the memo"
xdotool key ctrl+v
alive "Ctrl+V with an empty clipboard"
xdotool key shift+Insert
alive "Shift+Insert with an empty clipboard"
xdotool click 2
alive "a middle click with no primary selection"
# The 18 starting lines, nothing added.
[ "$(memo_text | wc -l)" -eq 17 ] || { echo "an empty paste changed the memo"; exit 1; }
echo "empty pastes survived"

# The copy above made the program the clipboard's owner; hand it to xclip.
own clipboard "pasted from the clipboard"
xdotool mousemove --window "$window" 450 $((330 + top)) click 1
xdotool key ctrl+v
alive "Ctrl+V of owned text"
case $(memo_text) in
  *"pasted from the clipboard"*) ;;
  *) echo "the clipboard's text did not arrive"; exit 1 ;;
esac

own primary "pasted from the primary selection"
xdotool mousemove --window "$window" 450 $((330 + top)) click 2
alive "a middle click on owned text"
case $(memo_text) in
  *"pasted from the primary selection"*) ;;
  *) echo "the primary selection's text did not arrive"; exit 1 ;;
esac
echo "owned pastes arrived"
