#!/usr/bin/env bash
# usage_test.sh PROGRAM: --help prints the usage on standard output and ends with status 0,
# touching nothing in the working folder; the data maker also needs a folder name and refuses a
# seed that is not 0 to 2^64 - 1 in decimal digits.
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
  grep -qF './-x' <("$program" --help) || fail "--help does not say how to name a folder that starts with a dash"
  # The seed is read before anything is written. A folder under a plain file cannot be made, so
  # a seed that is taken ends with status 1 and no usage, one that is refused with the usage and 2.
  for seed in -3 +3 18446744073709551616 99999999999999999999 12x ""; do
    timeout 20 "$program" synch.txt/set "$seed" >out.txt 2>err.txt; status=$?
    [ $status = 2 ] || fail "seed '$seed': exit status $status"
    grep -q '^usage: morvane-make-data DIR' err.txt || fail "seed '$seed': no usage on standard error"
  done
  for seed in 0 18446744073709551615; do
    timeout 20 "$program" synch.txt/set "$seed" >out.txt 2>err.txt; status=$?
    [ $status = 1 ] || fail "seed '$seed': exit status $status"
    ! grep -q '^usage:' err.txt || fail "seed '$seed' was refused: $(head -n 1 err.txt)"
  done
  ;;
*) fail "unknown program" ;;
esac
echo "ok: $name"
