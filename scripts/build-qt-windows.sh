#!/bin/sh
# Builds Qt 6 for Windows (qtbase: Core, Gui, Widgets, Test; the windows and
# offscreen platform plugins and the Windows styles; none of what the game
# does not use) from Debian's own source of the Qt that this machine has,
# with Debian's MinGW-w64, and prints the folder it is installed in. The
# folder is kept under /var/cache/lexigrid (or LEXIGRID_QT_CACHE) and named
# after the Qt version and a hash of the options, so a build is reused
# until either changes.
#   build-qt-windows.sh [x86_64|i686]
set -eu
arch=${1:-x86_64}
case $arch in
  x86_64|i686) ;;
  *) echo "usage: build-qt-windows.sh [x86_64|i686]" >&2; exit 64 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$root/cmake/mingw-w64-$arch.cmake
cache=${LEXIGRID_QT_CACHE:-/var/cache/lexigrid}
# The host Qt's tools (moc, rcc, uic) build the target Qt, so both are the
# same release.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

# Everything not named here is left out, which keeps the build to minutes.
# Within the modules, what the game does not use is left out too (on 2
# cores it took a quarter of the build): OpenGL, and with it Qt's OpenGL
# modules; the Direct2D platform plugin, which compiles the whole windows
# plugin a second time (through Direct2D 1.1: the windows plugin's
# DirectWrite fonts need Gui's Direct2D); the graphics view; the widgets,
# dialogs, models and formats that no window of the game shows. A class of
# one of them in the game's code fails its Windows build: turn its feature
# on here (the cache key follows the options, so the next run builds anew).
options="
-DCMAKE_BUILD_TYPE=Release
-DBUILD_SHARED_LIBS=ON
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DQT_BUILD_BENCHMARKS=OFF
-DFEATURE_gui=ON
-DFEATURE_widgets=ON
-DFEATURE_testlib=ON
-DFEATURE_network=OFF
-DFEATURE_sql=OFF
-DFEATURE_xml=OFF
-DFEATURE_dbus=OFF
-DFEATURE_concurrent=OFF
-DFEATURE_printsupport=OFF
-DFEATURE_vulkan=OFF
-DFEATURE_tabletevent=OFF
-DFEATURE_system_zlib=OFF
-DFEATURE_system_png=OFF
-DFEATURE_system_jpeg=OFF
-DFEATURE_jpeg=OFF
-DFEATURE_gif=OFF
-DFEATURE_system_freetype=OFF
-DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_pcre2=OFF
-DFEATURE_system_doubleconversion=OFF
-DFEATURE_icu=OFF
-DFEATURE_style_fusion=ON
-DFEATURE_style_windows=ON
-DFEATURE_style_windowsvista=ON
-DINPUT_opengl=no
-DFEATURE_direct2d1_1=OFF
-DFEATURE_graphicsview=OFF
-DFEATURE_mdiarea=OFF
-DFEATURE_calendarwidget=OFF
-DFEATURE_datetimeedit=OFF
-DFEATURE_dial=OFF
-DFEATURE_lcdnumber=OFF
-DFEATURE_splashscreen=OFF
-DFEATURE_keysequenceedit=OFF
-DFEATURE_fontcombobox=OFF
-DFEATURE_fontdialog=OFF
-DFEATURE_colordialog=OFF
-DFEATURE_filedialog=OFF
-DFEATURE_wizard=OFF
-DFEATURE_columnview=OFF
-DFEATURE_undoview=OFF
-DFEATURE_syntaxhighlighter=OFF
-DFEATURE_datawidgetmapper=OFF
-DFEATURE_commandlinkbutton=OFF
-DFEATURE_errormessage=OFF
-DFEATURE_scroller=OFF
-DFEATURE_toolbox=OFF
-DFEATURE_pdf=OFF
-DFEATURE_textodfwriter=OFF
-DFEATURE_textmarkdownreader=OFF
-DFEATURE_textmarkdownwriter=OFF
-DFEATURE_movie=OFF
-DFEATURE_sessionmanager=OFF
-DFEATURE_ico=OFF
-DFEATURE_systemtrayicon=OFF
-DFEATURE_sharedmemory=OFF
-DFEATURE_systemsemaphore=OFF
-DFEATURE_dockwidget=OFF
-DFEATURE_completer=OFF
-DFEATURE_sortfilterproxymodel=OFF
-DFEATURE_transposeproxymodel=OFF
-DFEATURE_concatenatetablesproxymodel=OFF
-DFEATURE_filesystemmodel=OFF
-DFEATURE_filesystemwatcher=OFF
-DFEATURE_mimetype=OFF
-DFEATURE_gestures=OFF
"
# What the game and its tests use, which leaving the rest out must not take
# along (a part that needs one that is off is left out too).
uses="inputdialog messagebox tablewidget textedit menubar groupbox radiobutton buttongroup
accessibility clipboard desktopservices style_fusion style_windowsvista imageformat_png
regularexpression temporaryfile shortcut tooltip process"
hash=$( (echo "$options"; cat "$toolchain" "$root/cmake/mingw-w64.cmake"
         "$arch-w64-mingw32-g++-posix" --version | head -1) | sha256sum | cut -c1-12)
prefix=$cache/qt6-mingw-$arch-$version-$hash
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# One build at a time in the cache: another run (the test command beside
# windows.sh) waits here, then finds what the first one built.
mkdir -p "$cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
  echo "Waiting for another build of Qt for Windows in $cache" >&2
  flock 9
fi
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

started=$(date +%s)
work=$(mktemp -d "${TMPDIR:-/tmp}/lexigrid-qt-$arch.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Stopped, it removes its 1.5 GB of build all the same.
trap 'exit 130' HUP INT TERM

# The source, kept beside the builds for the next one, through a private
# apt configuration: the machine's own sources and lists stay as they are,
# and apt checks the signed InRelease against the machine's keys and the
# fetched files against its hashes, as for any package. Its sources are the
# machine's own `deb` entries (its mirror and suites) as `deb-src`.
source=$cache/qt6-base-source-$version
if [ ! -f "$source/.complete" ]; then
  rm -rf "$source"
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$source"
  etc=/etc/apt
  cat "$etc/sources.list" "$etc"/sources.list.d/*.list 2>/dev/null |
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' >"$work/apt/sources.list"
  # deb822: each stanza whose Types hold deb, as Types: deb-src.
  for file in "$etc"/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'function flush() { if (deb && !off) printf "%s\n", text; text = ""; deb = 0; off = 0 }
      /^[[:space:]]*$/ { flush(); next }
      tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1; $0 = "Types: deb-src" }
      tolower($1) == "enabled:" && tolower($2) == "no" { off = 1 }
      { text = text $0 "\n" }
      END { flush() }' "$file" >"$work/apt/parts/$(basename "$file")"
  done
  set -- -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/parts" \
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" -o APT::Sandbox::User=root
  # A source without source packages (a third party's) may fail here; the
  # package comes from the others, or apt-get source says it is not there.
  apt-get "$@" update >&2 || echo "build-qt-windows.sh: some sources failed, trying the others" >&2
  (cd "$work" && apt-get "$@" source --download-only "qt6-base=$version" >&2)
  # apt checked the .dsc and the tarballs against the signed Sources
  # index; dpkg-source checks the tarballs against the .dsc again.
  dpkg-source -x "$work"/qt6-base_*.dsc "$source/qtbase" >&2
  touch "$source/.complete"
fi
fetched=$(date +%s)

# shellcheck disable=SC2086
cmake -S "$source/qtbase" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" $options >&2
configured=$(date +%s)
for feature in $uses; do
  grep -qs "^#define QT_FEATURE_$feature 1" "$work"/build/src/*/qt*-config*.h ||
    { echo "build-qt-windows.sh: these options leave out Qt's $feature, which the game uses" >&2; exit 1; }
done
cmake --build "$work/build" --parallel "$(nproc)" >&2
rm -rf "$prefix"
cmake --install "$work/build" >&2
# What the packages ship beside the DLLs: Qt's licences, and Debian's
# account of every part of the source and its licence.
mkdir -p "$prefix/licenses"
cp "$source"/qtbase/LICENSES/*.txt "$prefix/licenses/"
cp "$source/qtbase/debian/copyright" "$prefix/licenses/debian-copyright.txt"
finished=$(date +%s)
cat >"$prefix/.complete" <<EOF
version=$version
options_hash=$hash
fetch_seconds=$((fetched - started))
configure_seconds=$((configured - fetched))
build_seconds=$((finished - fetched))
EOF
# A build of other options or of an older version is not used again.
for old in "$cache"/qt6-mingw-"$arch"-*; do
  [ "$old" = "$prefix" ] || rm -rf "$old"
done
echo "Qt $version for $arch built in $((finished - fetched)) s (fetched in $((fetched - started)) s): $(du -sh "$prefix" | cut -f1)" >&2
echo "$prefix"
