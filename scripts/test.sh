#!/usr/bin/env bash
# Builds and runs every test: scripts/test.sh [--sanitize]
# Tests run under a virtual X display so the window and end-to-end tests have a real one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build
args=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=$root/build-sanitize
  args=(-DMORVANE_SANITIZE=ON)
fi
bash "$root/scripts/build.sh" "$dir" "${args[@]}"
export SDL_AUDIODRIVER=dummy
# The tests' temporary files stay apart from those of other runs on the same machine.
TEST_TMPDIR=$(mktemp -d)
export TEST_TMPDIR
trap 'rm -rf "$TEST_TMPDIR"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
