#!/bin/sh
# The installer under wine: a silent install for the current user, the game
# started from where the Start-menu entry points, a silent uninstall, and
# then no file and no registry key of the game's left.
#   wine_installer.sh WINE_RUN SETUP SHOTS
set -eu
. "$(dirname "$0")/wine_session.sh"
setup=$1
export LEXIGRID_SHOTS=$2
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexigrid'
drive=$WINEPREFIX/drive_c
# The prefix is a copy of the run's, where other tests leave files in Temp.
ours() { find "$drive" -path "$drive/users/*/Temp" -prune -o -iname '*lexigrid*' -print | sort; }
reg_value() { "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }

[ -z "$(ours)" ] || { echo "the prefix holds files of ours before the install:"; ours; exit 1; }
"$wine" "$setup" /S
# The installer's registration says where it went; the Start-menu entry
# points there. wine may hand back before the installer's last writes
# show, as for the uninstaller below.
tries=0
until folder=$(reg_value InstallLocation) && [ -n "$folder" ]; do
  tries=$((tries + 1))
  [ "$tries" -lt 100 ] || { echo "no uninstall key after the install"; exit 1; }
  sleep 0.2
done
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
for file in lexigrid.exe lexigrid-dic.exe General.dic Qt6Widgets.dll platforms/qwindows.dll uninstall.exe \
            licences/Qt-source.txt; do
  [ -f "$unix_folder/$file" ] || { echo "$file was not installed"; exit 1; }
done

start_game "$target"
wait_painted
# New Puzzle fills the grid's first cell, or shows a message.
click_until_changed "$new_puzzle_at" "$(cell_box 0 0)" "New Puzzle's first letter" || true
shot wine-installed
one_window || { echo "the installed game showed a message"; exit 1; }
close_game

# The uninstaller runs on from a copy of itself in the temporary folder.
"$wine" "$unix_folder/uninstall.exe" /S
tries=0
while [ -e "$unix_folder" ] || [ -e "$link" ] || "$wine" reg query "$key" >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ "$tries" -lt 100 ] || { echo "the uninstall left:"; ours; "$wine" reg query "$key" || true; exit 1; }
  sleep 0.2
done
[ -z "$(ours)" ] || { echo "the uninstall left files:"; ours; exit 1; }
echo "installed, played and uninstalled under wine"
