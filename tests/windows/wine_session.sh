# Sourced by the tests of the Windows build: runs the calling script again
# inside an X server of its own with a window manager, in a wine prefix of
# its own, and finds the game's windows. The prefix is a copy of the run's
# WINEPREFIX where there is one (making one takes a while): a wine server
# of its own, whose desktop process lives on this X server, not on none as
# for the console tests that share the run's prefix.
#   $1: the wine runner of the build (wine-run.sh)
# wine's first window in a new prefix takes a few seconds.
wait_tries=600
. "$(dirname "$0")/../e2e/xvfb_session.sh"
unset QT_QPA_PLATFORM  # xcb is for Linux builds; the runner would hand it on
wine=$1
shift
own_prefix=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -n "${WINEPREFIX:-}" ] && [ -f "$WINEPREFIX/system.reg" ]; then
  cp -a "$WINEPREFIX/." "$own_prefix/" 2>/dev/null || true  # what other tests remove meanwhile
  export WINEPREFIX=$own_prefix
else
  export WINEPREFIX=$own_prefix
  /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
fi
openbox >/dev/null 2>&1 &
openbox_pid=$!
scratch=$(mktemp -d)
game_pid=""
end_session() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  kill "$openbox_pid" 2>/dev/null || true
  rm -rf "$scratch"
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$own_prefix"
}
trap end_session EXIT

# AT-SPI does not reach a Windows program under wine: its windows are found
# by name, and its controls where the window's fixed layout puts them, in
# its client area. A step is seen done when the part of the window it
# changes looks different, each within 10 seconds.
new_puzzle_at="116 372" give_up_at="116 452"
cell_box() { echo "$((24 + 1 + 48 * $1)) $((32 + 1 + 48 * $2)) 48 48"; }  # column row: x y width height
cell_centre() { echo "$((24 + 1 + 48 * $1 + 24)) $((32 + 1 + 48 * $2 + 24))"; }
# The top of the game's client area in the main window: below the menu bar,
# whose colour is its own. Where the menu bar has no title (400 pixels in)
# and the client area no control above the instructions' frame, the first
# row of another colour than the menu bar's; 0 before the window has
# painted. Kept in $top once the window has painted; looked at anew until
# then.
client_top() {
  import -window "$(main_window)" -crop 1x200+400+0 +repage txt:- 2>/dev/null |
    awk 'NR == 2 { first = $3 } NR > 2 && $3 != first { print NR - 2; found = 1; exit } END { if (!found) print 0 }'
}
top=""
# A point "x y" of the client area, which starts below the menu bar, in the window.
client_point() { echo "$1 $(($2 + ${top:-$(client_top)}))"; }
looks() {  # x y width height: a checksum of that part of the main window
  set -- $(client_point "$1" "$2") "$3" "$4"
  import -window "$(main_window)" -crop "${3}x${4}+${1}+${2}" +repage rgb:- 2>/dev/null | md5sum
}
colours() {  # x y width height: how many colours that part shows
  set -- $(client_point "$1" "$2") "$3" "$4"
  import -window "$(main_window)" -crop "${3}x${4}+${1}+${2}" +repage -format %k info: 2>/dev/null || echo 0
}
# The main window, painted: New Puzzle shows its caption.
painted() { [ "$(colours 24 360 185 25)" -gt 2 ]; }
wait_painted() { top=""; wait_for 1; within "the window painted" painted; top=$(client_top); }
changed() { [ "$(looks $2)" != "$1" ]; }  # $1: a look before, $2: "x y width height"
# The pointer off every control, between the grid and the instructions, so
# that no hover changes how a cell looks.
pointer_aside() { xdotool mousemove --window "$(main_window)" $(client_point 300 16); }
steady_look() {  # x y width height: its look once two in a row agree
  look=$(looks "$@")
  tries=0
  while sleep 0.15 && [ "$(looks "$@")" != "$look" ] && [ "$tries" -lt 50 ]; do
    look=$(looks "$@")
    tries=$((tries + 1))
  done
  echo "$look"
}
# Clicks at "x y" ($1) and waits until the part "x y width height" ($2) changes ($3: what it shows).
click_until_changed() {
  pointer_aside
  before=$(steady_look $2)
  xdotool mousemove --window "$(main_window)" $(client_point $1) click 1
  within "$3" changed "$before" "$2"
}
one_window() { [ "$(find_windows | wc -l)" -eq 1 ]; }
wait_for_none() {
  tries=0
  while [ "$(find_windows | wc -l)" -gt 0 ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "the game did not end"; exit 1; }
    sleep 0.1
  done
}
main_window() { find_windows | head -n 1; }
# Closes the game's window as a player does, and waits for the game to end.
close_game() {
  xdotool windowactivate "$(main_window)" 2>/dev/null || true
  xdotool key alt+F4
  wait_for_none
  [ -z "$game_pid" ] || wait "$game_pid" || true  # none when an installer started it
  game_pid="" top=""
}
# Starts $1 (a Windows program) from another working folder: sets game_pid.
start_game() {
  (cd / && exec "$wine" "$1") >/dev/null 2>&1 &
  game_pid=$!
}
shot() {  # $1: name; the whole screen, for the player's eye
  mkdir -p "$LEXIGRID_SHOTS"
  import -window root "$LEXIGRID_SHOTS/$1.png"
}
