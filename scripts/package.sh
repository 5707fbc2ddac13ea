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
# The tree as git has it, the changes to its files not yet committed
# included (a new file counts once git knows it: git add): no build folders,
# nothing of an earlier package build in debian/.
tree=$(git stash create)
git archive --format=tar "${tree:-HEAD}" | tar -xf - -C "$src"
(cd "$src" && DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} dpkg-buildpackage -us -uc -b)
ls "$out"/lexigrid_*.deb
