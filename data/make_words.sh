#!/bin/sh
# Regenerates words.txt from Debian's scowl package: the English and American
# lists of levels 10, 20 and 35, lower-case a to z words only, less the words
# of excluded.txt (slurs, sexual and vulgar words the game must never show).
set -eu
dict=/usr/share/dict/scowl
cd "$(dirname "$0")"
cat "$dict"/english-words.10 "$dict"/english-words.20 "$dict"/english-words.35 \
    "$dict"/american-words.10 "$dict"/american-words.20 "$dict"/american-words.35 |
    LC_ALL=C grep -x '[a-z][a-z]*' | LC_ALL=C sort -u |
    LC_ALL=C comm -23 - excluded.txt > words.txt
