#!/bin/sh
# What a word list gives New Puzzle, for squares of 4 and of 5: failures in
# SEARCHES searches, the share of squares whose every word SUBTLEX-US counts
# at Zipf 3.0 or more (51 times in its 51 million words), or at 2.5 or more
# (17 times: the least that the editorial policy admits), and those with a
# word it does not hold, the distinct squares among the first 10,000, the
# squares that exist, and the chance that two puzzles are the same square
# (estimated from the SEARCHES squares: pairs alike over all pairs); then,
# for each rule of the editorial policy (data/POLICY.md), the share of
# squares holding a word that data/cut.txt cuts by that rule and that LIST
# still has (none for the shipped list; the list before the policy had
# them), and the twenty words that stand in the most squares.
#   word_list_report.sh LEXIGRID-DIC [LIST [SEARCHES [SEED]]]
# LIST defaults to the General.dic of the build that LEXIGRID-DIC is in,
# in the folder above it (build/General.dic for build/tools/lexigrid-dic).
# Reads SUBTLEX-US through data/subtlex/counts.sh (node, npm and the npm
# registry).
set -eu
tool=$1
list=${2:-$(dirname "$tool")/../General.dic}
searches=${3:-100000}
seed=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$here/../data/subtlex/counts.sh" >"$work/counts" 2>/dev/null

echo "list: $list; $searches searches a size, seed $seed"
for size in 4 5; do
  "$tool" count --size "$size" "$list" >"$work/count"
  set +e
  # Each square's rows, without the puzzle ID that ends its line.
  "$tool" square --size "$size" --count "$searches" --seed "$seed" "$list" |
    sed 's/ [0-9]*-[0-9]*-[0-9a-f]*$//' >"$work/squares"
  set -e
  awk -v size="$size" '
    FILENAME == ARGV[1] { count[$1] = $2; next }
    FILENAME == ARGV[2] { split($0, field, ": "); exist[field[1]] = field[2]; next }
    /^No square/ { ++failures; next }
    {
      ++found
      unknown = 0; common = 1; admitted = 1
      for (i = 1; i <= NF; ++i) {
        if (!($i in count)) { unknown = 1; common = 0; admitted = 0 }  # tested first: count[$i] would add it
        else if (count[$i] < 17) { common = 0; admitted = 0 }
        else if (count[$i] < 51) common = 0
      }
      allCommon += common; allAdmitted += admitted; withUnknown += unknown
      if (++seen[$0] == 1 && FNR <= 10000) ++distinct
      pairs += seen[$0] - 1
    }
    END {
      printf "%d x %d\n", size, size
      printf "  words of length %d: %s, beginning no square: %s\n", size, exist["words of length " size], exist["words that begin no square"]
      printf "  failures: %d in %d searches\n", failures, failures + found
      if (found == 0) exit
      printf "  every word at Zipf 3.0 or more: %.2f %%\n", 100 * allCommon / found
      printf "  every word at Zipf 2.5 or more: %.2f %%\n", 100 * allAdmitted / found
      printf "  a word not in SUBTLEX-US: %.2f %%\n", 100 * withUnknown / found
      printf "  distinct squares in the first 10,000 searches: %d\n", distinct
      printf "  squares that exist: %s\n", exist["squares"]
      if (pairs > 0) printf "  two puzzles the same square: 1 in %.0f\n", found * (found - 1) / (2 * pairs)
      else print "  two puzzles the same square: no pair alike"
    }
  ' "$work/counts" "$work/count" "$work/squares"
  awk -v top="$work/top" '
    FILENAME == ARGV[1] { if (!/^#/ && NF) { rule = $2; sub(/:$/, "", rule); kind[$1] = rule; rules[rule] } next }
    /^No square/ { next }
    {
      ++found
      split("", seen); split("", had)
      for (i = 1; i <= NF; ++i) {
        if (!($i in seen)) { seen[$i]; ++squares[$i] }
        if ($i in kind) had[kind[$i]]
      }
      for (rule in had) { ++holding[rule]; any = 1 }
      if (any) ++holdingAny
      any = 0
    }
    END {
      if (found == 0) exit
      print "  squares with a word the policy cuts, by its rule:"
      for (rule in rules) printf "    %s %.2f %%\n", rule, 100 * holding[rule] / found | "sort"
      close("sort")
      printf "    any rule %.2f %%\n", 100 * holdingAny / found
      print "  the twenty words in the most squares:"
      for (word in squares) printf "%d %s\n", squares[word], word | "sort -k1,1nr -k2,2 | head -20 >" top
      close("sort -k1,1nr -k2,2 | head -20 >" top)
      while ((getline line < top) > 0) {
        split(line, field, " ")
        printf "    %s %.2f %%\n", field[2], 100 * field[1] / found
      }
    }
  ' "$here/../data/cut.txt" "$work/squares"
done
