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

# A message box, like the main window, shows the application's title.
settle() { sleep 0.5; }  # and painted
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
  game_pid=""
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
