#!/bin/sh
# The game's window under wine at 96, 144 and 192 DPI, set as Windows sets
# it (the LogPixels of the user's desktop), with wine's fonts standing in
# for Windows': the window's own looks tests of the buttons' captions and of
# the status line and the meanings on wine's windows platform, then the game
# from its zip, whose screenshots go to $LEXIGRID_SHOTS.
#   wine_dpi.sh WINE_RUN ZIP LOOKS_TEST SHOTS
set -eu
export LEXIGRID_SCREEN=1600x1600x24  # the window at 192 DPI, whole
. "$(dirname "$0")/wine_session.sh"
zip=$1 looks=$2
export LEXIGRID_SHOTS=$3
(cd "$scratch" && cmake -E tar xf "$zip")
game=$(ls -d "$scratch"/lexigrid-*)
for setting in 96:1 144:1.5 192:2; do
  dpi=${setting%%:*} scale=${setting#*:}
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  # Each program then starts at the new DPI, with a new server: the old one
  # has ended first, so that no program meets it on its way out.
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w
  if ! QT_FORCE_STDERR_LOGGING=1 "$wine" "$looks" buttonCaptionsShowWholeAtThisScale \
      theBandShowsLongMeaningsAndALongFindingWhole > "$scratch/looks.txt" 2>&1; then
    tr -d '\r' < "$scratch/looks.txt"
    echo "the buttons' captions, or the status line and the meanings, at $dpi DPI"
    exit 1
  fi
  tr -d '\r' < "$scratch/looks.txt" | grep '^QINFO' || true
  grep -q " at $scale: " "$scratch/looks.txt" || { echo "the window did not scale by $scale at $dpi DPI"; exit 1; }
  start_game "$game/lexigrid.exe"
  wait_for 1 && sleep 1  # painted at its scale, for the screenshot only
  shot "wine-dpi-$dpi"
  close_game
done
echo "the buttons' captions, the status line and the meanings whole at 96, 144 and 192 DPI"
