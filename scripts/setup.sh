#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12 (run as root),
# the tests' desktops too (a Wayland compositor; a window manager and X tools);
# further packages a script needs may be named as arguments.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  libavcodec-dev libavformat-dev libavfilter-dev libswscale-dev libavutil-dev
  fonts-arphic-ukai fonts-arphic-uming fonts-noto-cjk fonts-comic-neue fonts-liberation2 fonts-dejavu-core
  xvfb xauth poppler-utils
  qt6-wayland weston openbox xdotool wmctrl x11-utils
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
