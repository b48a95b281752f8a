#!/usr/bin/env bash
# players_without_tests.sh CMAKE SOURCE: a tree configured with BUILD_TESTING=OFF finds no
# GoogleTest nor Google Benchmark (both are hidden from the configure), defines no test program
# but the frame benchmark, and builds both players.
set -euo pipefail
cmake=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" -S "$source" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON --no-warn-unused-cli >/dev/null
targets=$("$cmake" --build "$work" --target help)
if grep -q '^tests_' <<<"$targets"; then
  echo "FAIL: test programs are defined with BUILD_TESTING=OFF" >&2
  exit 1
fi
grep -q '^bench_frame_bench:' <<<"$targets" || { echo "FAIL: no frame benchmark" >&2; exit 1; }
"$cmake" --build "$work" --target morvane morvane-windowed -j 4 >/dev/null
for player in morvane morvane-windowed; do
  "$work/production/programs/$player" --help | grep -q "^usage: $player " || { echo "FAIL: $player" >&2; exit 1; }
done
echo "ok: players built without tests"
