#!/bin/sh
# Where the Windows game keeps its game, under wine on a real X server: two
# copies from the zip running at once, one of them renamed, each playing a
# puzzle: both are kept, in %APPDATA%\lexigrid. Then, where this machine
# lets a test mount a small disk of its own there, a full disk: the old file
# stays byte for byte, the window says so, and once there is room the game
# is saved again. Screenshots of each step go to $LEXIGRID_SHOTS.
#   wine_kept.sh WINE_RUN ZIP SHOTS
set -eu
. "$(dirname "$0")/wine_session.sh"
zip=$1
export LEXIGRID_SHOTS=$2
(cd "$scratch" && cmake -E tar xf "$zip")
game=$(ls -d "$scratch"/lexigrid-*)
printf 'area\r\ncard\r\ndart\r\nrear\r\n' > "$game/General.dic"
# The copy: another folder, another program name.
cp -a "$game" "$scratch/copy"
mv "$scratch/copy/lexigrid.exe" "$scratch/copy/Lexigrid2.exe"
roaming=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming
kept=$roaming/lexigrid
state=$kept/game.txt
disk=""
trap '[ -z "$disk" ] || umount -l "$disk"; end_session' EXIT

count() { grep -c "^$1 " "$state" 2>/dev/null || true; }  # the lines of a kind in the kept game
puzzles() { [ "$(count puzzle)" = "$1" ]; }
activate() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; }
main_windows() {
  for shown in $(find_windows); do
    [ "$(width_of "$shown")" -lt 600 ] || echo "$shown"
  done
}
two_windows() { [ "$(main_windows | wc -l)" -eq 2 ]; }
wait_two_windows() {  # within $wait_tries tenths of a second, as wine's windows take
  tries=0
  until two_windows; do
    tries=$((tries + 1))
    [ "$tries" -lt "$wait_tries" ] || return 1
    sleep 0.1
  done
}
# Closes window $1 with Alt+F4.
close_window() {
  activate "$1"
  xdotool key alt+F4
}

start_game "$game/lexigrid.exe"
first_pid=$game_pid
wait_painted
first=$(main_window)
start_game "$scratch/copy/Lexigrid2.exe"
second_pid=$game_pid
wait_two_windows || { echo "the copy showed no window"; exit 1; }
second=$(main_windows | grep -v "^$first\$")
activate "$first"
xdotool key ctrl+n
within "the first copy's puzzle kept" puzzles 1 || { echo "the first copy kept nothing in $kept"; ls -R "$roaming"; exit 1; }
activate "$second"
xdotool key ctrl+n
within "both copies' puzzles kept" puzzles 2 ||
  { echo "a copy's puzzle was lost:"; cat "$state"; ls -R "$roaming"; exit 1; }
shot wine-two-copies
close_window "$first"
close_window "$second"
wait_for_none
wait "$first_pid" "$second_pid" 2>/dev/null || true
game_pid=""
[ "$(count game)" = 2 ] || { echo "not both games kept:"; cat "$state"; exit 1; }
[ "$(ls "$roaming" | grep -v '^Microsoft$')" = lexigrid ] || { echo "the renamed copy kept its game elsewhere:"; ls "$roaming"; exit 1; }
echo "two copies, one renamed: both puzzles and both games kept in $kept"

# A full disk: a small one of its own in place of the folder.
if ! mount -t tmpfs -o size=64k tmpfs "$kept" 2>/dev/null; then
  echo "no full disk: this machine does not let the test mount one"
  exit 0
fi
disk=$kept
printf 'lexigrid-game 2\nsize 4\nplayed cardreaart\n' > "$state"
cp "$state" "$scratch/state-before"
head -c 1048576 /dev/zero > "$kept/filler" 2>/dev/null || true
start_game "$game/lexigrid.exe"
wait_painted
notice_box="24 476 296 64"
pointer_aside
before=$(steady_look $notice_box)
activate "$(main_window)"
xdotool key ctrl+n
within "the notice" changed "$before" "$notice_box" || { echo "no notice for the full disk"; exit 1; }
shot wine-full-disk
cmp "$state" "$scratch/state-before" || { echo "the full disk changed the kept game:"; ls -l "$kept"; exit 1; }
[ "$(ls "$kept")" = "filler
game.txt
game.txt.lock" ] || { echo "left behind on the full disk:"; ls -l "$kept"; exit 1; }
rm "$kept/filler"
failed=$(steady_look $notice_box)
xdotool key ctrl+n
within "the game saved again" puzzles 2 || { echo "not saved once there was room:"; cat "$state"; exit 1; }
within "the notice that it is saved again" changed "$failed" "$notice_box"
shot wine-saved-again
close_game
echo "a full disk under wine: the old file kept, the window said so, and saved again once there was room"
