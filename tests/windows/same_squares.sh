#!/bin/sh
# One seed, one square: the tool built for this machine and the Windows
# tool under wine print the same squares for the same seeds.
#   same_squares.sh HOST_TOOL WINE_RUN WINDOWS_TOOL WORD_LIST
set -eu
host=$1 wine=$2 windows=$3 words=$4
for args in "--size 4 --seed 1" "--size 5 --seed 1" "--size 5 --seed 18446744073709551615" "--size 4 --seed 20261222"; do
  # shellcheck disable=SC2086
  expected=$("$host" square --count 25 $args "$words")
  # shellcheck disable=SC2086
  got=$("$wine" "$windows" square --count 25 $args "$words" 2>"${TMPDIR:-/tmp}/wine-errors.$$") || {
    status=$?
    echo "square $args under wine ended with $status:"
    cat "${TMPDIR:-/tmp}/wine-errors.$$"
    rm -f "${TMPDIR:-/tmp}/wine-errors.$$"
    exit 1
  }
  rm -f "${TMPDIR:-/tmp}/wine-errors.$$"
  if [ "$got" != "$expected" ]; then
    echo "square $args differs under wine:"
    printf '%s\n' "$expected" > "${TMPDIR:-/tmp}/expected.$$"
    printf '%s\n' "$got" | diff "${TMPDIR:-/tmp}/expected.$$" - || true
    rm -f "${TMPDIR:-/tmp}/expected.$$"
    exit 1
  fi
done
echo "the same squares under wine"
