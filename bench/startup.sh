#!/bin/sh
# The game's start-up against a bare Qt window of the same size: from exec to
# the last damage of the first frame, under one Xvfb and one session bus, in
# paired rounds whose order alternates. Prints each round, the medians and the
# median of the per-pair ratios.
#   bench/startup.sh [BUILD_DIR] [ROUNDS] [SAVED_GAME]    (defaults: build 12)
# With SAVED_GAME, a state file, the game starts each time from that kept game.
set -eu
build=${1:-build}
rounds=${2:-12}
saved=${3:-}
if [ -z "${LEXIGRID_IN_XVFB:-}" ]; then
  export LEXIGRID_IN_XVFB=1
  exec sh "$(dirname "$0")/../tests/e2e/own_x_server.sh" dbus-run-session -- sh "$0" "$build" "$rounds" "$saved"
fi

export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
results=$(mktemp)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$results"' EXIT

game=$build/lexigrid  # with the shipped word list beside it
bare=$build/bench/bare_window
frame() {
  if [ -n "$saved" ]; then mkdir -p "$XDG_DATA_HOME/lexigrid" && cp "$saved" "$XDG_DATA_HOME/lexigrid/game.txt"; fi
  "$build/bench/first_frame" "$1" | cut -d ' ' -f 2
}

# Once each first, so that no round pays for a cold file cache.
frame "$game" >/dev/null
frame "$bare" >/dev/null

round=1
while [ "$round" -le "$rounds" ]; do
  if [ $((round % 2)) -eq 1 ]; then
    g=$(frame "$game")
    b=$(frame "$bare")
  else
    b=$(frame "$bare")
    g=$(frame "$game")
  fi
  echo "$round $g $b" >>"$results"
  round=$((round + 1))
done

awk '
  function median(values, n,    i, j, t) {
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && values[j - 1] > values[j]; j--) { t = values[j]; values[j] = values[j - 1]; values[j - 1] = t }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  BEGIN { print "round  game ms  bare ms  ratio" }
  { n++; game[n] = $2; bare[n] = $3; ratio[n] = $2 / $3
    printf "%5d  %7.1f  %7.1f  %5.2f\n", $1, $2, $3, ratio[n] }
  END {
    printf "median %7.1f  %7.1f\n", median(game, n), median(bare, n)
    printf "median of the per-pair ratios: %.2f\n", median(ratio, n)
  }' "$results"
