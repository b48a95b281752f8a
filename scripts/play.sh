#!/usr/bin/env bash
# Builds Morvane, makes the stand-in data folder if it is missing, and plays the windowed build in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/build
bash "$root/scripts/build.sh" "$dir"
player=$dir/production/programs/morvane-windowed
if [ ! -x "$player" ]; then
  echo "morvane: the player is not built yet" >&2
  exit 1
fi
data=$dir/standin-data
if [ ! -f "$data/vesk_test2.mp3" ]; then
  cmake --build "$dir" --target standin_data
fi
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
