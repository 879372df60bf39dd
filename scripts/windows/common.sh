# shellcheck shell=bash
# Sourced by the Windows scripts: where the third-party cache lives and how a cached build is known.
TARNBY_WINDOWS_CACHE=${TARNBY_WINDOWS_CACHE:-/var/cache/tarnby-windows}
TRIPLE=x86_64-w64-mingw32
WINDOWS_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
THIRD_PARTY=(qt x264 libvpx ffmpeg gtest)

# The stamp a library's prefix must carry to be reused: its source version, the flags it was
# built with, the compiler and (STAMP_EXTRA) the stamps of the libraries it is built on, so a change
# to any of them builds it again.
stamp_of() { # name version flags...
  local name=$1 version=$2; shift 2
  printf '%s %s\ncompiler %s\ntoolchain %s\nflags %s\n' "$name" "$version" \
    "$($TRIPLE-gcc-posix -dumpfullversion)" \
    "$(sha256sum <"$WINDOWS_SCRIPTS/mingw-w64.cmake" | cut -c1-16)" "$*"
  [[ -z ${STAMP_EXTRA:-} ]] || printf 'built on %s\n' "$STAMP_EXTRA"
}

# The version of the Debian source package apt would fetch.
source_version() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n1
}

# True when every third-party prefix carries a stamp (whether it still matches is third-party.sh's
# business; the build only needs a complete cache).
cache_complete() {
  local name
  for name in "${THIRD_PARTY[@]}"; do
    [[ -f $TARNBY_WINDOWS_CACHE/$name/.tarnby-stamp ]] || return 1
  done
}
