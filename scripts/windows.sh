#!/bin/sh
# Installs what is missing, builds Qt for Windows the first time (into
# /var/cache/lexigrid, see build-qt-windows.sh), then Lexigrid for 64-bit
# and 32-bit Windows: build-windows/lexigrid-VERSION-windows-x64.zip and
# -setup.exe, and build-windows-x86/lexigrid-VERSION-windows-x86.zip and
# -setup.exe. Further arguments go to CMake (scripts/test.sh adds the
# tests).
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh windows

# General.dic and General.def are made by the tools built for this machine:
# those of the build folder that LEXIGRID_HOST_BUILD names (the test
# command's build/, which builds them anyway), else of build-windows-host/.
host=${LEXIGRID_HOST_BUILD:-build-windows-host}
if [ -z "${LEXIGRID_HOST_BUILD:-}" ]; then
  cmake -S . -B build-windows-host -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLEXIGRID_BUILD_APP=OFF -DLEXIGRID_BUILD_TESTS=OFF -DLEXIGRID_BUILD_BENCH=OFF
fi
cmake --build "$host" --target lexigrid-dic lexigrid-wordnet
host=$(cd "$host" && pwd)

for target in x86_64:build-windows i686:build-windows-x86; do
  arch=${target%%:*} build=${target#*:}
  qt=$(sh scripts/build-qt-windows.sh "$arch")
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-$arch.cmake" -DLEXIGRID_QT_PREFIX="$qt" \
    -DLEXIGRID_HOST_DIC_TOOL="$host/tools/lexigrid-dic" \
    -DLEXIGRID_HOST_WORDNET_TOOL="$host/tools/wordnet/lexigrid-wordnet" \
    -DLEXIGRID_BUILD_TESTS=OFF -DLEXIGRID_BUILD_BENCH=OFF "$@"
  cmake --build "$build"
  cmake --build "$build" --target windows_setup
done
ls -l build-windows/lexigrid-*-windows-*.zip build-windows/lexigrid-*-windows-*-setup.exe \
  build-windows-x86/lexigrid-*-windows-*.zip build-windows-x86/lexigrid-*-windows-*-setup.exe
