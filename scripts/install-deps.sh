#!/usr/bin/env bash
# Installs the Debian packages Morvane builds, tests and plays with; does nothing when all are present.
set -euo pipefail
# X core fonts as contributors' desktops have them: with these a message box can open on the
# tests' virtual display and wait, so a test that lets one open hangs here as it would there.
pkgs=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libmpg123-dev libkissfft-dev
      libopenmpt-dev libmp3lame-dev libx11-dev libgtest-dev xvfb xdotool xauth
      fonts-urw-base35)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
