#!/bin/sh
# Regenerates frequencies.txt: for each word of words.txt and each base form
# that WordNet or meanings.txt gives one of them, "word own family": Zipf
# values (log10 of a count per billion words of the corpus's 51 million) in
# hundredths, of the word itself and of its family, every word that
# SUBTLEX-US counts and that is a form of it (elect, elects, elected,
# electing). The build rates each word of the list by the more familiar of
# itself and its base's family, and a puzzle's difficulty by that. Run it
# after make_words.sh whenever words.txt changes, and when meanings.txt
# names a new base.
# The frequency list comes from the npm package pinned in subtlex/ (needs
# node and npm, and the npm registry); the forms, from lexigrid-wordnet
# (LEXIGRID_WORDNET, by default build/tools/wordnet/lexigrid-wordnet) over
# WordNet (LEXIGRID_WORDNET_DIR, by default /usr/share/wordnet).
#   make_frequencies.sh [WORDS [OUT]]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
words=$(realpath "${1:-$here/words.txt}")
out=$(realpath -m "${2:-$here/frequencies.txt}")
wordnet=${LEXIGRID_WORDNET:-$here/../build/tools/wordnet/lexigrid-wordnet}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$here/subtlex/counts.sh" >"$work/counts"
"$wordnet" frequencies "${LEXIGRID_WORDNET_DIR:-/usr/share/wordnet}" "$work/counts" "$here/meanings.txt" "$words" \
  "$work/out" >/dev/null
mv "$work/out" "$out"
