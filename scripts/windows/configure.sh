#!/usr/bin/env bash
# Configures the Windows cross build of Tarnby into build-windows/ against the cached third-party
# prefixes (Qt's own toolchain file, FFmpeg through pkg-config, GoogleTest as a CMake package).
# Extra arguments go to CMake's configure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
cd "$here/../.."
if ! cache_complete; then
  echo "the Windows third-party cache in $TARNBY_WINDOWS_CACHE is not complete: run scripts/windows/third-party.sh" >&2
  exit 1
fi
cache=$TARNBY_WINDOWS_CACHE
# Only the cross-built FFmpeg is seen by pkg-config, never the machine's own.
export PKG_CONFIG_LIBDIR=$cache/ffmpeg/lib/pkgconfig PKG_CONFIG_PATH= PKG_CONFIG_SYSROOT_DIR=
# A machine with ccache builds Tarnby again from its cache (CI's runs, a developer's).
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-windows -G Ninja "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$cache/qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DTARNBY_WINDOWS_PREFIXES="$cache/ffmpeg;$cache/gtest" \
  -DCMAKE_PREFIX_PATH="$cache/gtest" \
  -DCMAKE_BUILD_TYPE=Release -DTARNBY_BUILD_BENCH=OFF "$@" >/dev/null
