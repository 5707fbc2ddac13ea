#!/bin/sh
# One seed, one square: the tool built for this machine and the Windows
# tool under wine print the same squares, and the same puzzle IDs, for the
# same seeds; and an ID made here opens the same square under wine.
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
for id in $("$host" square --count 5 --size 5 --seed 7 "$words" | awk '{ print $NF }'); do
  expected=$("$host" square --id "$id" "$words")
  got=$("$wine" "$windows" square --id "$id" "$words" | tr -d '\r')
  [ "$got" = "$expected" ] || { echo "the ID $id opens $got under wine, $expected here"; exit 1; }
done
echo "the same squares and IDs under wine"
