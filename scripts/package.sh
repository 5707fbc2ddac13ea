#!/bin/sh
# Installs what is missing and builds the Debian package from a clean copy of
# the tree, leaving lexigrid_VERSION_ARCH.deb in build-deb/ (or in OUT).
#   package.sh [OUT]
set -eu
out=$(realpath -m "${1:-$(dirname "$0")/../build-deb}")
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh package
mkdir -p "$out"
src=$(mktemp -d "$out/source.XXXXXX")
trap 'rm -rf "$src"' EXIT
# The tree as a checkout has it: no build folders, nothing of an earlier
# package build in debian/.
tar -cf - --exclude=./.git --exclude='./build' --exclude='./build-*' --exclude='./obj-*' \
    --exclude=./debian/.debhelper --exclude=./debian/lexigrid --exclude=./debian/files \
    --exclude='./debian/*.substvars' --exclude=./debian/debhelper-build-stamp . |
  tar -xf - -C "$src"
(cd "$src" && DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} dpkg-buildpackage -us -uc -b)
ls "$out"/lexigrid_*.deb
