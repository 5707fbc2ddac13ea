#!/bin/sh
# Installs the build into a scratch folder and uses it through the links.
set -eu
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
for file in lib/lexigrid/lexigrid lib/lexigrid/lexigrid-dic lib/lexigrid/General.dic \
            share/applications/lexigrid.desktop share/icons/hicolor/scalable/apps/lexigrid.svg; do
  test -f "$usr/$file" || { echo "missing $file"; exit 1; }
done
test "$(readlink "$usr/bin/lexigrid")" = ../lib/lexigrid/lexigrid
test "$(readlink "$usr/bin/lexigrid-dic")" = ../lib/lexigrid/lexigrid-dic
words=$("$usr/bin/lexigrid-dic" list "$usr/lib/lexigrid/General.dic" | wc -l)
test "$words" -gt 30000 || { echo "only $words words installed"; exit 1; }
echo "installed: $words words"
