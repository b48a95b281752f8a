#!/usr/bin/env bash
# player_test.sh CASE PLAYER DATA: runs the player in a copy of the data folder and checks its
# exit status, standard error and "synch.txt".
set -uo pipefail
case_name=$1 player=$2 data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data"/. "$work"
cd "$work"
export SDL_AUDIODRIVER=dummy

fail() { echo "FAIL: $*" >&2; [ -f stderr.txt ] && sed 's/^/  player: /' stderr.txt >&2; exit 1; }

# Runs the body on a display of its own, so key events reach only this player.
on_own_display() {
  xvfb-run -a -s "-screen 0 800x600x24" bash -c "$1" _ "$player"
}

# The player empties "synch.txt" once everything is loaded, just before the music starts: keys
# sent after that reach the main loop, not the start-up Escape check.
wait_for_start='for i in $(seq 950); do [ -s synch.txt ] || break; sleep 0.1; done; sleep 0.5'

wait_for_window='for i in $(seq 100); do
    xdotool search --onlyvisible --name "Quessaly by Tovrinek" >/dev/null 2>&1 && break; sleep 0.1; done'

case $case_name in
seek_and_mark)
  echo "loading" > synch.txt
  on_own_display "
    timeout 100 \"\$1\" 2>stderr.txt & pid=\$!
    $wait_for_window
    $wait_for_start
    for k in Right Right Up; do xdotool key \$k; sleep 0.4; done
    xdotool key Escape
    wait \$pid; echo \$? > status.txt"
  [ "$(cat status.txt)" = 0 ] || fail "exit status $(cat status.txt)"
  [ "$(wc -l < synch.txt)" = 1 ] || fail "synch.txt holds $(wc -l < synch.txt) lines"
  grep -qE '^[0-9]+\.[0-9]{2}$' synch.txt || fail "mark '$(cat synch.txt)' is not a time with two decimals"
  awk '{ exit !($1 >= 4.0) }' synch.txt || fail "mark $(cat synch.txt) is before the two seeks"
  ;;
escape_before_first_frame)
  echo "0.00" > synch.txt
  on_own_display "
    # The X server lets go of a fake key when its client leaves, so xdotool stays while it holds,
    # longer than a loaded machine may take to start the player.
    xdotool keydown Escape sleep 110 keyup Escape & holder=\$!
    sleep 0.3
    timeout 100 \"\$1\" 2>stderr.txt; echo \$? > status.txt
    kill \$holder"
  [ "$(cat status.txt)" = 0 ] || fail "exit status $(cat status.txt)"
  [ -f synch.txt ] && [ ! -s synch.txt ] || fail "synch.txt is not empty"
  ;;
marks_emptied_each_run)
  printf '1.00\n2.00\n' > synch.txt
  on_own_display "
    timeout 100 \"\$1\" 2>stderr.txt & pid=\$!
    $wait_for_window
    $wait_for_start
    xdotool key Escape
    wait \$pid; echo \$? > status.txt"
  [ "$(cat status.txt)" = 0 ] || fail "exit status $(cat status.txt)"
  [ ! -s synch.txt ] || fail "marks of the last run are still there: $(cat synch.txt)"
  ;;
missing_image)
  # No display: the window's failure is reported and start-up goes on to the images.
  # An image that no effect draws still has to load.
  rm data/mess/test.png
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$player" 2>stderr.txt; status=$?
  [ $status = 1 ] || fail "exit status $status"
  grep -q '^morvane: no display could be opened for the 512 x 384 window' stderr.txt || fail "display not named"
  grep -qxF "morvane: the image \"data/mess/test.png\" is missing or unreadable; looked for in the folder \"$(pwd -P)\"" \
    stderr.txt || fail "image and folder not named"
  grep -qx 'Error: Texture file not found!' stderr.txt || fail "no image message"
  ;;
no_display)
  # No display and no video driver named: SDL opens its off-screen driver by itself. The player
  # says once that there is no display, shows no message box, and plays on.
  echo "loading" > synch.txt
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 100 "$player" 2>stderr.txt & pid=$!
  for i in $(seq 950); do [ -s synch.txt ] || break; sleep 0.1; done
  [ ! -s synch.txt ] || fail "the music did not start"
  sleep 2
  kill -0 $pid 2>/dev/null || fail "the player did not play on"
  kill $pid; wait $pid
  [ "$(grep -c '^morvane: no display could be opened for the 512 x 384 window; playing on without a picture$' \
    stderr.txt)" = 1 ] || fail "the missing display was not named once"
  ! grep -q 'Failed to Init DirectDraw' stderr.txt || fail "a message box for a presenter that started"
  ;;
missing_music)
  rm vesk_test2.mp3
  env -u DISPLAY -u WAYLAND_DISPLAY "$player" 2>stderr.txt; status=$?
  [ $status = 1 ] || fail "exit status $status"
  grep -qxF "morvane: the music \"vesk_test2.mp3\" is missing or unreadable; looked for in the folder \"$(pwd -P)\"" \
    stderr.txt || fail "music and folder not named"
  grep -qx 'Music file not loaded: vesk_test2.mp3' stderr.txt || fail "no music message"
  ;;
no_audio_device)
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=none-such "$player" 2>stderr.txt; status=$?
  [ $status = 1 ] || fail "exit status $status"
  grep -q '^morvane: no sound device could be opened' stderr.txt || fail "sound device not named"
  grep -qE '^Bass error!: Error\(-?[0-9]+\): Can.t initialize device$' stderr.txt || fail "no audio message"
  [ -f synch.txt ] && [ ! -s synch.txt ] || fail "synch.txt was not emptied before the music started"
  ;;
*) fail "unknown case $case_name" ;;
esac
echo "ok: $case_name"
