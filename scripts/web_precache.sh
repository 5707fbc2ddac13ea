#!/bin/sh
# Writes into FOLDER/sw.js the files its service worker keeps at install and
# the version it keeps them under, and prints that version. The version is
# taken from every file of the page, General.def and Schedule.txt too: they
# are kept only once first fetched, and new ones must replace a returning
# player's copies.
set -eu
cd "$1"
files=$(find . -type f ! -name sw.js ! -name General.def ! -name Schedule.txt | sed 's|^\./||' | LC_ALL=C sort)
version=$(cat $files General.def $(ls Schedule.txt 2>/dev/null) | sha256sum | cut -c1-16)
list=$(printf '"./"'; for f in $files; do printf ',"%s"' "$f"; done)
sed -i -e "s|\"@VERSION@\"|\"$version\"|" -e "s|\\[\"@FILES@\"\\]|[$list]|" sw.js
echo "$version"
