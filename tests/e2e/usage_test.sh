#!/usr/bin/env bash
# usage_test.sh PROGRAM: --help prints the usage on standard output and ends with status 0,
# touching nothing in the working folder; the data maker also needs a folder name.
set -uo pipefail
program=$1
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

fail() { echo "FAIL: $name: $*" >&2; exit 1; }

# An empty folder: a player that started anyway would fail on the missing files or empty synch.txt.
echo "0.00" > synch.txt
timeout 20 "$program" --help >out.txt 2>err.txt; status=$?
[ $status = 0 ] || fail "--help: exit status $status"
[ ! -s err.txt ] || fail "--help wrote to standard error: $(cat err.txt)"
head -n 1 out.txt | grep -q "^usage: $name " || fail "--help: no usage line: $(head -n 1 out.txt)"
[ "$(ls)" = "$(printf 'err.txt\nout.txt\nsynch.txt')" ] || fail "--help left files: $(ls | tr '\n' ' ')"
[ "$(cat synch.txt)" = 0.00 ] || fail "--help touched synch.txt"

case $name in
morvane|morvane-windowed)
  for word in vesk_test2.mp3 data/ synch.txt Left Right Up Escape '2n s'; do
    grep -qF -- "$word" out.txt || fail "--help does not mention $word"
  done
  ;;
morvane-make-data)
  for args in "" "-h" "--seed 2"; do
    timeout 20 "$program" $args >out.txt 2>err.txt; status=$?
    [ $status = 2 ] || fail "'$args': exit status $status"
    [ ! -s out.txt ] || fail "'$args' wrote to standard output"
    grep -q '^usage: morvane-make-data DIR' err.txt || fail "'$args': no usage on standard error"
  done
  [ "$(ls)" = "$(printf 'err.txt\nout.txt\nsynch.txt')" ] || fail "a folder was made: $(ls | tr '\n' ' ')"
  ;;
*) fail "unknown program" ;;
esac
echo "ok: $name"
