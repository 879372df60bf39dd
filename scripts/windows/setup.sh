#!/usr/bin/env bash
# Installs what the Windows cross build, its installer and its Wine tests need on Debian 12 (run as
# root), and turns on Debian's source packages so the third-party libraries can be fetched with
# `apt-get source`.
set -euo pipefail
packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev libz-mingw-w64-dev
  nasm dpkg-dev cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n
  wine64 nsis msitools
  xvfb xauth openbox xdotool imagemagick locales
  fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming fonts-comic-neue fonts-liberation2 fonts-dejavu-core
  "$@"
)
export DEBIAN_FRONTEND=noninteractive
changed=0
sources=/etc/apt/sources.list.d/debian.sources
if [[ -f $sources ]] && grep -q '^Types: deb$' "$sources"; then
  sed -i 's/^Types: deb$/Types: deb deb-src/' "$sources"
  changed=1
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((changed)) || ((${#missing[@]})); then
  apt-get update -qq
fi
if ((${#missing[@]})); then
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# Wine takes the Windows language from the locale, and file names' encoding from it too: the tests
# run it in Traditional Chinese, which must be a locale of this machine.
if ! locale -a | grep -qx 'zh_TW.utf8'; then
  sed -i 's/^# *\(zh_TW.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  locale-gen >/dev/null
fi
