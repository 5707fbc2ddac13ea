#!/bin/sh
# The man pages render without a groff warning, lexigrid-dic(6) names
# every command and option that the tool's --help names, and lexigrid(6)
# every option of the game's --help, when the game is built.
#   man_test.sh SOURCE-DIR LEXIGRID-DIC [LEXIGRID]
set -eu
source=$1
tool=$2
game=${3:-}
status=0
for page in "$source/man/lexigrid.6" "$source/man/lexigrid-dic.6"; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page:"; echo "$warnings"
    status=1
  fi
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^NAME' || { echo "$page renders no NAME"; status=1; }
done

page="$source/man/lexigrid-dic.6"
help=$("$tool" --help)
options=$(printf '%s\n' "$help" | tr -s ' \t[]|=,()' '\n\n\n\n\n\n\n\n' |
  sed -n 's/^\(--*[a-z][a-z-]*\).*/\1/p' | sort -u)
commands=$(printf '%s\n' "$help" | sed -n 's/.*lexigrid-dic \([a-z][a-z]*\).*/\1/p' | sort -u)
[ -n "$options" ] && [ -n "$commands" ] || { echo "no options or commands in --help"; exit 1; }
for option in $options; do
  grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$page" ||
    { echo "lexigrid-dic.6 lacks $option"; status=1; }
done
for command in $commands; do
  grep -qx "\.B $command" "$page" || { echo "lexigrid-dic.6 lacks the command $command"; status=1; }
done
if [ -n "$game" ]; then
  for option in $("$game" --help | tr -s ' \t[]|=,()' '\n\n\n\n\n\n\n\n' | sed -n 's/^\(--*[a-z][a-z-]*\).*/\1/p' | sort -u); do
    grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$source/man/lexigrid.6" ||
      { echo "lexigrid.6 lacks $option"; status=1; }
  done
fi
[ "$status" -ne 0 ] || echo "pages clean; lexigrid-dic.6 has" $commands $options
exit "$status"
