# Sourced by the end-to-end tests: runs the calling script again inside an
# X server of its own, and finds the program's windows there.
if [ -z "${LEXIGRID_IN_XVFB:-}" ]; then
  export LEXIGRID_IN_XVFB=1
  # $0 is the calling script, in tests/e2e or tests/windows.
  exec sh "$(dirname "$0")/../e2e/own_x_server.sh" sh "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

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

# Starts a copy of $1 beside a word list of $2, from another working folder,
# with its main window shown: sets dir, pid and window. A copy, not a link:
# the word list is looked up beside the real program file.
start_beside_words() {
  dir=$(mktemp -d)
  cp "$1" "$dir/lexigrid"
  printf '%s\r\n' "$2" > "$dir/General.dic"
  (cd / && exec "$dir/lexigrid") &
  pid=$!
  wait_for 1
  window=$(find_windows | head -n 1)
  sleep 0.5
}
