#!/usr/bin/env bash
# players_without_tests.sh CMAKE SOURCE: a tree configured with BUILD_TESTING=OFF finds no
# GoogleTest (it is hidden from the configure), defines no test program and builds both players.
set -euo pipefail
cmake=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cmake" -S "$source" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >/dev/null
if "$cmake" --build "$work" --target help | grep -q '^tests_'; then
  echo "FAIL: test programs are defined with BUILD_TESTING=OFF" >&2
  exit 1
fi
"$cmake" --build "$work" --target morvane morvane-windowed -j 4 >/dev/null
for player in morvane morvane-windowed; do
  "$work/production/programs/$player" --help | grep -q "^usage: $player " || { echo "FAIL: $player" >&2; exit 1; }
done
echo "ok: players built without tests"
