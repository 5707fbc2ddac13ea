#!/bin/sh
# Runs a command under an X server of its own, 1024 x 768 in 24 bits (or
# LEXIGRID_SCREEN, as WIDTHxHEIGHTxDEPTH), with a runtime folder and a data
# folder of its own, as a login session has, and ends the server
# after it. Xvfb picks the display number itself (-displayfd), so tests
# started side by side never take the same one, as xvfb-run -a's guess can;
# the runtime folder keeps their accessibility buses apart. -noreset keeps
# the root window's properties, the accessibility bus's address among them,
# when the last client leaves for a moment.
#   own_x_server.sh COMMAND [ARG...]
set -u
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${LEXIGRID_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
trap 'exit 143' TERM INT HUP
tries=0
until grep -q '^[0-9]' "$dir/display" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -ge 200 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done
DISPLAY=:$(head -n 1 "$dir/display")
XDG_RUNTIME_DIR=$dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The game keeps its state in a data folder of this server's own, so that
# no test finds the game another left, nor the player's.
XDG_DATA_HOME=$dir/data
mkdir "$XDG_DATA_HOME"
export DISPLAY XDG_RUNTIME_DIR XDG_DATA_HOME
"$@"
