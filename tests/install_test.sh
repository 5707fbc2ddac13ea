#!/bin/sh
# Installs the build into a scratch folder, uses it through the links, and
# checks that install_manifest.txt accounts for every file and link.
set -eu
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
for file in lib/lexigrid/lexigrid lib/lexigrid/lexigrid-dic lib/lexigrid/General.dic lib/lexigrid/Frequencies.txt \
            lib/lexigrid/General.def lib/lexigrid/Schedule.txt \
            share/applications/io.github.lexigrid.Lexigrid.desktop \
            share/metainfo/io.github.lexigrid.Lexigrid.metainfo.xml \
            share/icons/hicolor/scalable/apps/lexigrid.svg \
            share/icons/hicolor/16x16/apps/lexigrid.png share/icons/hicolor/32x32/apps/lexigrid.png \
            share/icons/hicolor/48x48/apps/lexigrid.png share/icons/hicolor/64x64/apps/lexigrid.png \
            share/icons/hicolor/128x128/apps/lexigrid.png share/icons/hicolor/256x256/apps/lexigrid.png \
            share/man/man6/lexigrid.6 share/man/man6/lexigrid-dic.6 \
            share/doc/lexigrid/COPYING.scowl share/doc/lexigrid/COPYING.subtlex share/doc/lexigrid/COPYING.wordnet \
            share/doc/lexigrid/LICENSE; do
  test -f "$usr/$file" || { echo "missing $file"; exit 1; }
done
test "$(readlink "$usr/bin/lexigrid")" = ../lib/lexigrid/lexigrid
test "$(readlink "$usr/bin/lexigrid-dic")" = ../lib/lexigrid/lexigrid-dic
words=$("$usr/bin/lexigrid-dic" list "$usr/lib/lexigrid/General.dic" | wc -l)
test "$words" -gt 2000 || { echo "only $words words installed"; exit 1; }

# Removing what the manifest lists leaves only folders behind.
while IFS= read -r file || [ -n "$file" ]; do
  rm "$root$file"
done < "$build/install_manifest.txt"
left=$(find "$root" ! -type d)
[ -z "$left" ] || { echo "not in install_manifest.txt:"; echo "$left"; exit 1; }
echo "installed: $words words"
