#!/bin/sh
# The word list tool as a real process: signals in the middle of compile, a
# FIFO with no writer as a word list, a full or piped standard output,
# standard input, and memory that runs out.
# Usage: dic_tool_processes.sh LEXIGRID-DIC SANITIZED(0|1) WORDS
set -eu
tool=$1
sanitized=$2
words=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run COMMAND...: its exit status in $status, its output in $work/out and $work/err.
run() {
  set +e
  "$@" >"$work/out" 2>"$work/err"
  status=$?
  set -e
}
expect_err() {
  [ "$(cat "$work/err")" = "$1" ] || fail "standard error: '$(cat "$work/err")', not '$1'"
}

printf 'dog cat\r\n' >"$work/small.txt"

# Standard input, and standard output that fails or is a pipe.
run sh -c "\"\$0\" list - <\"\$1\"" "$tool" "$work/small.txt"
[ "$status" = 0 ] && [ "$(cat "$work/out")" = "$(printf 'cat\ndog')" ] || fail "list - gave $status"
run sh -c "\"\$0\" list \"\$1\" >/dev/full" "$tool" "$work/small.txt"
[ "$status" = 2 ] || fail "list >/dev/full exited $status"
expect_err "lexigrid-dic: standard output: No space left on device"
( set +e; "$tool" compile "$work/small.txt" /dev/stdout 2>"$work/err"; echo $? >"$work/status" ) | cat >/dev/null
[ "$(cat "$work/status")" = 2 ] || fail "compile to a piped /dev/stdout exited $(cat "$work/status")"
expect_err "lexigrid-dic: /dev/stdout: a FIFO, not a regular file"
[ -L /dev/stdout ] || fail "/dev/stdout is no longer a link"

# A FIFO that no program writes: refused at once, not waited on.
mkfifo "$work/fifo"
run timeout 20 "$tool" list "$work/fifo"
[ "$status" = 2 ] || fail "a FIFO word list exited $status"
expect_err "lexigrid-dic: $work/fifo: a FIFO, not a regular file"

# A list that does not fit in the memory allowed: an input/output error.
# The sanitizers cannot run under a cap on the address space.
if [ "$sanitized" = 0 ]; then
  truncate -s 1G "$work/huge.txt"
  run sh -c "ulimit -v 300000; exec \"\$0\" list \"\$1\"" "$tool" "$work/huge.txt"
  [ "$status" = 2 ] || fail "a list too large for memory exited $status"
  expect_err "lexigrid-dic: $work/huge.txt: Cannot allocate memory"
fi

# Signals while compile writes a large list (44 MB, front-coded so that
# the write is a good part of the run). The unnamed temporary file is
# watched for; the process is signalled while it is open. Afterwards OUT
# is the old file or the whole new one, and nothing else is in the folder.
"$tool" compile "$words" "$work/base.dic"
for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do cat "$work/base.dic"; done >"$work/big.dic"
hits=0
for signal in KILL TERM HUP; do
  for round in new old; do
    rm -rf "$work/lists"
    mkdir "$work/lists"
    [ "$round" = new ] || echo old >"$work/lists/words.dic"
    "$tool" compile "$work/big.dic" "$work/lists/words.dic" &
    pid=$!
    tries=0
    while [ $tries -lt 2000 ] && kill -0 $pid 2>/dev/null; do
      if ls -l /proc/$pid/fd 2>/dev/null | grep -q "$work/lists/.*(deleted)"; then
        kill -s $signal $pid
        hits=$((hits + 1))
        break
      fi
      tries=$((tries + 1))
      sleep 0.005
    done
    set +e
    wait $pid
    set -e
    left=$(ls -A "$work/lists")
    case "$left" in
      "") [ "$round" = new ] || fail "SIG$signal removed the old OUT" ;;
      words.dic)
        if ! cmp -s "$work/lists/words.dic" "$work/big.dic"; then
          [ "$round" = old ] && [ "$(cat "$work/lists/words.dic")" = old ] || fail "SIG$signal left half an OUT"
        fi ;;
      *) fail "SIG$signal left $left" ;;
    esac
  done
done
echo "signalled $hits of 6 runs while the new list was being written"
[ $hits -gt 0 ] || fail "no run was caught in the middle of its write"
