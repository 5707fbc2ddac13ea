#!/bin/sh
# Installs the Debian packages that are missing. Run as root.
#   install-deps.sh play   what building and playing need
#   install-deps.sh test   that, and what the tests, benchmarks and packaging add
set -eu
play="
cmake
ninja-build
g++
qt6-base-dev
scowl
fonts-dejavu-core
fonts-liberation2
"
test="
libgtest-dev
libbenchmark-dev
clang
libclang-rt-14-dev
wamerican-insane
xvfb
xauth
xdotool
xclip
"
case "${1:-test}" in
  play) packages=$play ;;
  test) packages="$play $test" ;;
  *) echo "usage: install-deps.sh [play|test]" >&2; exit 64 ;;
esac
missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done
if [ -n "$missing" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
