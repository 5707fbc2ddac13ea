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

alive() {  # $1: what was just done; the program has handled it and lives
  # Keys after it move the caret to each end of the text: once the caret is
  # there, what came before it has been handled.
  answered=no
  xdotool key ctrl+Home
  if atspi wait-caret Instructions 0 2>/dev/null; then
    xdotool key ctrl+End
    ! atspi wait-caret Instructions -1 2>/dev/null || answered=yes
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    rc=0
    wait "$pid" || rc=$?
    echo "the program died after $1 (exit $rc)"
    exit 1
  fi
  [ "$answered" = yes ] || { echo "the program did not answer after $1"; exit 1; }
}
holds() { xclip -o -selection "$1" 2>/dev/null | grep -qF "$2"; }  # selection $1 holds text $2
memo_text() {  # the memo's whole text, copied out through the clipboard once it holds $1
  xdotool key ctrl+a ctrl+c
  within "the memo's text holding \"$1\" on the clipboard" holds clipboard "$1"
  xclip -o -selection clipboard
}
own() {  # $1: selection, $2: text; an X client of its own keeps it
  printf '%s' "$2" | xclip -quiet -selection "$1" -i >/dev/null 2>&1 &
  owners="$owners $!"
  within "xclip to own $1" holds "$1" "$2"
}
memo() { press Instructions; }  # a click into the instructions

# Into the memo. Nothing is copied before the empty pastes:
# a copy would make the program the owner.
memo
alive "a click in the memo"
xdotool key ctrl+v
alive "Ctrl+V with an empty clipboard"
xdotool key shift+Insert
alive "Shift+Insert with an empty clipboard"
xdotool click 2
alive "a middle click with no primary selection"
# The 18 starting lines, nothing added.
[ "$(memo_text "new Lexigrid puzzle." | wc -l)" -eq 17 ] || { echo "an empty paste changed the memo"; exit 1; }
echo "empty pastes survived"

# The copy above made the program the clipboard's owner; hand it to xclip.
own clipboard "pasted from the clipboard"
memo
xdotool key ctrl+v
alive "Ctrl+V of owned text"
memo_text "pasted from the clipboard" >/dev/null

own primary "pasted from the primary selection"
place=$(atspi centre Instructions)
xdotool mousemove $place click 2
alive "a middle click on owned text"
memo_text "pasted from the primary selection" >/dev/null
echo "owned pastes arrived"
