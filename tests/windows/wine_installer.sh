#!/bin/sh
# The installer under wine: a silent install for the current user, the game
# started from where the Start-menu entry points; with the game running, a
# silent install and a silent uninstall that fail and change nothing, then
# the installer and the uninstaller as a player sees them, each asking for
# the game to be closed and going on once it is; then no file and no
# registry key of the game's left, as after a silent uninstall.
#   wine_installer.sh WINE_RUN SETUP SHOTS
set -eu
. "$(dirname "$0")/wine_session.sh"
setup=$1
export LEXIGRID_SHOTS=$2
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexigrid'
drive=$WINEPREFIX/drive_c
# The prefix is a copy of the run's, where other tests leave files in Temp.
# What the installer made. The player's kept game (AppData\Roaming\lexigrid)
# is the player's own, as a document is, and stays after an uninstall.
ours() {
  find "$drive" -path "$drive/users/*/Temp" -prune -o -path "$drive/users/*/AppData/Roaming/lexigrid" -prune \
    -o -iname '*lexigrid*' -print | sort
}
reg_value() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
# wine may hand back before the installer's last writes show, and the
# uninstaller runs on from a copy of itself in the temporary folder. Longer
# than the session's within (20 s, for the installer's first pages in a new
# prefix), and with a screenshot of what showed instead.
wait_until() {  # $1: what it waits for; the rest, a command that succeeds once it is there
  what=$1
  shift
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "timed out waiting for $what (the screen: timed-out.png)"; shot timed-out; exit 1; }
    sleep 0.2
  done
}
installed() { folder=$(reg_value InstallLocation) && [ -n "$folder" ]; }
removed() { ! [ -e "$unix_folder" ] && ! [ -e "$link" ] && ! "$wine" reg query "$key" >/dev/null 2>&1; }
# Every installed file's contents and the uninstall key.
state() { (cd "$unix_folder" && find . -type f -exec md5sum {} + | sort) && "$wine" reg query "$key" | sort; }
# The installer's and the uninstaller's windows: its pages (whose title ends
# in a space) and its messages.
setup_windows() { xdotool search --onlyvisible --name "^Lexigrid [0-9.]* $1 *\$" 2>/dev/null || true; }
has_setup_windows() { [ "$(setup_windows "$1" | wc -l)" -eq "$2" ]; }
press() {  # $1: Setup or Uninstall; $2: the key, to its window that came last
  xdotool windowactivate --sync "$(setup_windows "$1" | tail -n 1)" 2>/dev/null || true
  sleep 0.3
  xdotool key "$2"
  sleep 0.7
}

[ -z "$(ours)" ] || { echo "the prefix holds files of ours before the install:"; ours; exit 1; }
"$wine" "$setup" /S
wait_until "the uninstall key after the install" installed
[ "$(reg_value DisplayName)" = Lexigrid ] || { echo "the key has no DisplayName Lexigrid"; exit 1; }
link=$(find "$drive/users" -path '*Start Menu/Programs/Lexigrid.lnk')
[ -n "$link" ] || { echo "no Start-menu entry"; exit 1; }
# The link's local path, as Windows writes it.
target=$(strings "$link" | grep -i '^[a-z]:\\.*\\lexigrid\.exe$' | head -n 1)
[ "$target" = "$folder\\lexigrid.exe" ] || {
  printf '%s\n' "the entry points to '$target', not into '$folder'"
  exit 1
}
unix_folder=$("$wine" winepath -u "$folder" 2>/dev/null | tr -d '\r')
for file in lexigrid.exe lexigrid-dic.exe General.dic README.txt Qt6Widgets.dll platforms/qwindows.dll \
            uninstall.exe licences/Qt-source.txt; do
  [ -f "$unix_folder/$file" ] || { echo "$file was not installed"; exit 1; }
done

start_game "$target"
wait_painted
# New Puzzle fills the grid's first cell, or shows a message.
click_until_changed "$new_puzzle_at" "$(cell_box 0 0)" "New Puzzle's first letter" || true
shot wine-installed
one_window || { echo "the installed game showed a message"; exit 1; }

# Silent, with the game running: each fails, and nothing has changed. The
# uninstaller runs in place (_?=) to hand back its exit code.
before=$(state)
for run in "$setup /S" "$unix_folder/uninstall.exe /S _?=$folder"; do
  # shellcheck disable=SC2086
  if "$wine" $run; then
    echo "'$run' succeeded with the game running"
    exit 1
  fi
  [ "$(state)" = "$before" ] || { echo "'$run' changed the installed files or the key"; exit 1; }
done
[ "$(find_windows | wc -l)" -eq 1 ] || { echo "the game did not run on"; exit 1; }

# The installer as a player runs it over the running game: Welcome, the
# licence, the folder; Install asks for the game to be closed and waits.
"$wine" "$setup" >/dev/null 2>&1 &
setup_pid=$!
wait_until "the installer" has_setup_windows Setup 1
sleep 0.5                             # painted, for the screenshot; nothing waits on it
shot installer-welcome
press Setup Return                    # Next
shot installer-licence
press Setup Return                    # I Agree
shot installer-folder
press Setup Return                    # Install
wait_until "the installer's question" has_setup_windows Setup 2
shot installer-game-running
[ "$(state)" = "$before" ] || { echo "the installer changed files before the game was closed"; exit 1; }
press Setup Return                    # Retry, the game still open: asked again
has_setup_windows Setup 2 || { echo "the installer went on with the game running"; exit 1; }
close_game
press Setup Return                    # Retry
wait_until "the finish page" has_setup_windows Setup 1
sleep 2
shot installer-finish
press Setup Return                    # Finish, with Run Lexigrid ticked
wait "$setup_pid" || { echo "the installer failed after the game was closed"; exit 1; }
wait_painted                          # the game it started
[ -f "$unix_folder/lexigrid.exe" ] || { echo "the installer left no game"; exit 1; }

# The uninstaller likewise, with the game that the finish page started.
"$wine" "$unix_folder/uninstall.exe" >/dev/null 2>&1 &
wait_until "the uninstaller" has_setup_windows Uninstall 1
sleep 0.5                             # painted, for the screenshot; nothing waits on it
shot uninstaller-confirm
press Uninstall Return                # Uninstall
wait_until "the uninstaller's question" has_setup_windows Uninstall 2
shot uninstaller-game-running
if ! [ -f "$unix_folder/lexigrid.exe" ] || ! installed; then
  echo "the uninstaller removed files with the game running"
  exit 1
fi
close_game
press Uninstall Return                # Retry
wait_until "the uninstaller's finish page" has_setup_windows Uninstall 1
sleep 2
shot uninstaller-finish
press Uninstall Return                # Finish
wait_until "the uninstall" removed
[ -z "$(ours)" ] || { echo "the uninstall left files:"; ours; exit 1; }

# And silently, with no game running: all of it goes.
"$wine" "$setup" /S
wait_until "the uninstall key after the second install" installed
"$wine" "$unix_folder/uninstall.exe" /S
wait_until "the silent uninstall" removed
[ -z "$(ours)" ] || { echo "the silent uninstall left files:"; ours; exit 1; }
echo "installed, played and uninstalled under wine, and waited for the running game"
