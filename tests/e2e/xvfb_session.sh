# Sourced by the end-to-end tests: runs the calling script again inside an
# X server and a session bus of its own, and finds the program's windows
# there by name, and its controls by name over AT-SPI, each with a deadline.
if [ -z "${LEXIGRID_IN_XVFB:-}" ]; then
  export LEXIGRID_IN_XVFB=1
  # $0 is the calling script, in tests/e2e or tests/windows.
  exec sh "$(dirname "$0")/../e2e/own_x_server.sh" dbus-run-session -- sh "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_dir=$(cd "$(dirname "$0")/../e2e" && pwd)

# The main window and any message box share the application's title.
find_windows() { xdotool search --onlyvisible --name '^Lexigrid$' 2>/dev/null || true; }
wait_for() {  # $1: how many windows, within $wait_tries tenths of a second
  tries=0
  while [ "$(find_windows | wc -l)" -lt "$1" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt "${wait_tries:-100}" ] || { echo "timed out waiting for $1 window(s)"; exit 1; }
    sleep 0.1
  done
}
within() {  # $1: what; then a command that succeeds within 10 s
  what=$1
  shift
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "timed out waiting for $what" >&2; return 1; }
    sleep 0.1
  done
}
width_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
# Prints the main window (a message box is narrower) once it shows, within
# $wait_tries tenths of a second; fails without it.
wait_for_main() {
  tries=0
  while :; do
    for shown in $(find_windows); do
      [ "$(width_of "$shown")" -lt 600 ] || { echo "$shown"; return 0; }
    done
    tries=$((tries + 1))
    [ "$tries" -lt "${wait_tries:-100}" ] || return 1
    sleep 0.1
  done
}
# Waits until window $1 carries an icon of each size $2...: the program sets
# it once the window has painted.
has_icons() {
  icon_window=$1
  shift
  icons=$(xprop -id "$icon_window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  missing=""
  for size in "$@"; do
    case "$icons" in *"($size x $size)"*) ;; *) missing="$missing $size" ;; esac
  done
  [ -z "$missing" ]
}
wait_for_icons() {
  within "the window's icons" has_icons "$@" || { echo "window icon lacks$missing: $icons"; return 1; }
}

# The program's controls over AT-SPI (atspi_query.py says what it asks).
atspi() { /usr/bin/python3 "$e2e_dir/atspi_query.py" "$@"; }
click_at() { xdotool mousemove "$1" "$2" click 1; }
press() { place=$(atspi centre "$1") || exit 1; click_at $place; }  # $1: a control's name
click_cell() { place=$(atspi cell Puzzle "$1" "$2") || exit 1; click_at $place; }  # column row, from 0
# Waits until the puzzle grid's cell at column $1, row $2 shows letter $3.
wait_cell() { atspi wait-cell Puzzle "$1" "$2" "row $(($2 + 1)), column $(($1 + 1)), $3"; }

# Starts a copy of $1 beside a word list of $2, from another working folder,
# with its main window shown: sets dir, pid and window. A copy, not a link:
# the word list is looked up beside the real program file.
start_beside_words() {
  dir=$(mktemp -d)
  cp "$1" "$dir/lexigrid"
  printf '%s\r\n' "$2" > "$dir/General.dic"
  (cd / && exec "$dir/lexigrid") &
  pid=$!
  window=$(wait_for_main) || { echo "no main window, windows shown: $(find_windows | wc -l)"; exit 1; }
  # Its controls are there for the ear, and so for the mouse.
  atspi centre "New Puzzle" >/dev/null || exit 1
}
