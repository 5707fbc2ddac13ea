#!/bin/sh
# Builds the Debian package from a clean copy of the tree, checks it with
# lintian, installs it, plays it as a user would, then removes and purges it
# and checks that nothing of it is left. It changes the system's package
# database, so it runs only as root and never over an installed lexigrid,
# and it purges the package on every way out.
#   package_test.sh SOURCE-DIR VERSION
set -eu
source=$(realpath "$1")
version=$2
skip() { echo "skipped: $1"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs root"
for tool in dpkg-buildpackage lintian xvfb-run xdotool xprop; do
  command -v "$tool" >/dev/null 2>&1 || skip "no $tool"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no python3-pyatspi"
state=$(dpkg-query -W -f='${db:Status-Status}' lexigrid 2>/dev/null || true)
[ -z "$state" ] || [ "$state" = not-installed ] || skip "lexigrid is on this system already ($state)"

work=$(mktemp -d)
installed=no
cleanup() {
  if [ "$installed" = yes ]; then dpkg --purge lexigrid >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

echo "building the package"
if ! DEB_BUILD_OPTIONS="parallel=4" sh "$source/scripts/package.sh" "$work" >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log"
  exit 1
fi
deb="$work/lexigrid_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $(basename "$deb"):"; ls "$work"; exit 1; }

echo "lintian:"
report=$(lintian --fail-on error,warning "$deb" 2>&1) || { echo "$report"; echo "lintian found errors or warnings"; exit 1; }
printf '%s\n' "$report" | grep -v 'running with root privileges' || true

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 ($7 ? " " $7 " " $8 : "") }' | sed 's|^\./|/|')
for entry in \
    "/usr/games/lexigrid -> ../lib/games/lexigrid/lexigrid" \
    "/usr/games/lexigrid-dic -> ../lib/games/lexigrid/lexigrid-dic" \
    /usr/lib/games/lexigrid/lexigrid /usr/lib/games/lexigrid/lexigrid-dic \
    /usr/lib/games/lexigrid/General.dic /usr/lib/games/lexigrid/Frequencies.txt \
    /usr/lib/games/lexigrid/General.def /usr/lib/games/lexigrid/Schedule.txt \
    /usr/share/applications/io.github.lexigrid.Lexigrid.desktop \
    /usr/share/metainfo/io.github.lexigrid.Lexigrid.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/lexigrid.svg \
    /usr/share/icons/hicolor/16x16/apps/lexigrid.png /usr/share/icons/hicolor/32x32/apps/lexigrid.png \
    /usr/share/icons/hicolor/48x48/apps/lexigrid.png /usr/share/icons/hicolor/64x64/apps/lexigrid.png \
    /usr/share/icons/hicolor/128x128/apps/lexigrid.png /usr/share/icons/hicolor/256x256/apps/lexigrid.png \
    /usr/share/man/man6/lexigrid.6.gz /usr/share/man/man6/lexigrid-dic.6.gz \
    /usr/share/doc/lexigrid/copyright /usr/share/doc/lexigrid/COPYING.scowl.gz \
    /usr/share/doc/lexigrid/COPYING.subtlex /usr/share/doc/lexigrid/COPYING.wordnet; do
  printf '%s\n' "$contents" | grep -qxF "$entry" || { echo "the package lacks $entry"; exit 1; }
done

# What of the package's paths the system has before it is installed.
paths=$(printf '%s\n' "$contents" | sed 's/ -> .*//; s|/$||' | sed '/^$/d')
before=$(for path in $paths; do if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi; done)

installed=yes
dpkg -i "$deb" >/dev/null
words=$(/usr/games/lexigrid-dic list /usr/lib/games/lexigrid/General.dic | wc -l)
[ "$words" -gt 2000 ] || { echo "only $words words installed"; exit 1; }
# The window is laid out for Liberation Sans: the package brings it, and the
# installed game shows its instructions in it, 13 pixels (lines 15 high);
# without it they would be 11-pixel DejaVu Sans, lines 13 high.
dpkg-deb -f "$deb" Depends Recommends | grep -qw fonts-liberation2 || { echo "the package does not bring fonts-liberation2"; exit 1; }
# Its line, not the last: a client of the session bus may still say that
# the X server went away after the check.
said=$(/usr/bin/python3 "$source/tests/e2e/memo_font.py" /usr/games/lexigrid 2>&1) || true
fonts=$(printf '%s\n' "$said" | grep '^fonts: ' || true)
case $fonts in
  "fonts: "*"Liberation Sans"*"; memo lines 15 px") ;;
  *) echo "the installed game's instructions are not in 13-pixel Liberation Sans: $said"; exit 1 ;;
esac
# Some systems leave the man pages out (dpkg path-exclude); where they are, man finds them.
for page in lexigrid lexigrid-dic; do
  if [ -e "/usr/share/man/man6/$page.6.gz" ] && command -v man >/dev/null 2>&1; then
    [ "$(man -w "$page")" = "/usr/share/man/man6/$page.6.gz" ] || { echo "man does not find $page"; exit 1; }
  fi
done
# The menu entry's command, on the PATH that Debian gives a user's session.
desktop=/usr/share/applications/io.github.lexigrid.Lexigrid.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
program=$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v "$exec_name") ||
  { echo "the menu entry's $exec_name is not on a user's PATH"; exit 1; }
[ "$program" = /usr/games/lexigrid ] || { echo "the menu entry starts $program"; exit 1; }
started=$(sh "$source/tests/e2e/xvfb_start.sh" "$program" "$desktop" 2>&1) || { echo "$started"; exit 1; }
printf '%s\n' "$started" | grep -v XDG_RUNTIME_DIR

listed=$(dpkg -L lexigrid | grep -vx '/\.')
dpkg -r lexigrid >/dev/null
if [ "$(dpkg-query -W -f='${db:Status-Status}' lexigrid)" = config-files ]; then
  dpkg --purge lexigrid >/dev/null
fi
installed=no
left=$(for path in $listed $paths; do
  if { [ -e "$path" ] || [ -L "$path" ]; } && ! printf '%s\n' "$before" | grep -qxF "$path"; then
    echo "$path"
  fi
done | sort -u)
[ -z "$left" ] || { echo "left behind after purge:"; echo "$left"; exit 1; }
echo "package $version: built, lintian clean, installed, played, purged; $words words"
