#!/usr/bin/env bash
# Builds Morvane, makes the stand-in data folder if it is missing, and plays the windowed build in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# Only the player and its data: the tests are built by scripts/test.sh.
cmake --build "$dir" -j "$(nproc)" --target morvane-windowed morvane standin_data
player=$dir/production/programs/morvane-windowed
data=$dir/standin-data
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "morvane: no display found; running with SDL's dummy video driver" >&2
  export SDL_VIDEODRIVER=dummy
fi
if ! { command -v pactl >/dev/null && pactl info >/dev/null 2>&1; } && [ ! -e /dev/snd ]; then
  echo "morvane: no sound device found; running with SDL's dummy audio driver" >&2
  export SDL_AUDIODRIVER=dummy
fi
cd "$data"
exec "$player"
