#!/usr/bin/env bash
# Cross-builds the third-party libraries Tarnby's Windows build links against, from Debian's own
# source packages, into one prefix each under $TARNBY_WINDOWS_CACHE (default /var/cache/tarnby-windows).
# A prefix whose stamp matches the version and flags wanted is reused as it is.
# Usage: third-party.sh [qt|x264|libvpx|ffmpeg|gtest]...   (none named: all of them, in that order)
# JOBS (default 2) and NICE (default 15) set how hard it works the machine.
set -euo pipefail
source "$(dirname "$0")/common.sh"
JOBS=${JOBS:-2}
NICE=${NICE:-15}
SRC=$TARNBY_WINDOWS_CACHE/src
mkdir -p "$SRC" "$TARNBY_WINDOWS_CACHE/build"
# The toolchain file is kept beside the prefixes: Qt's installed toolchain file names it by path.
TOOLCHAIN=$TARNBY_WINDOWS_CACHE/mingw-w64.cmake
cp "$WINDOWS_SCRIPTS/mingw-w64.cmake" "$TOOLCHAIN"
run() { nice -n "$NICE" "$@"; }
log() { printf '[%(%H:%M:%S)T] %s\n' -1 "$*"; }

# Fetches and unpacks (with Debian's patches applied) a source package; prints the source folder.
unpacked() { # package version
  local dir=$SRC/$1-${2#*:}  # no epoch: make cannot take a colon in a path
  if [[ ! -f $dir/.unpacked ]]; then
    rm -rf "$dir"
    (cd "$SRC" && apt-get source --download-only -qq "$1=$2" >&2 &&
      dpkg-source -x "$(ls -t "$1"_*.dsc | head -n1)" "$dir" >&2)
    touch "$dir/.unpacked"
  fi
  echo "$dir"
}

# Builds one library when its prefix's stamp does not match: the builder gets the source folder,
# the build folder and the (emptied) prefix, and the stamp is written only when it succeeds. A build
# folder left by an interrupted build of the same stamp is built on, not started again.
build_cached() { # name package builder flags...
  local name=$1 package=$2 builder=$3; shift 3
  local version prefix stamp
  version=$(source_version "$package")
  prefix=$TARNBY_WINDOWS_CACHE/$name
  stamp=$(stamp_of "$name" "$version" "$@")
  if [[ -f $prefix/.tarnby-stamp && $(cat "$prefix/.tarnby-stamp") == "$stamp" ]]; then
    log "$name $version: cached"
    return
  fi
  log "$name $version: building"
  local src build start=$SECONDS
  src=$(unpacked "$package" "$version")
  build=$TARNBY_WINDOWS_CACHE/build/$name
  if [[ ! -f $build/.tarnby-stamp || $(cat "$build/.tarnby-stamp") != "$stamp" ]]; then
    rm -rf "$build"
    mkdir -p "$build"
    printf '%s\n' "$stamp" >"$build/.tarnby-stamp"
  fi
  rm -rf "$prefix"
  mkdir -p "$prefix"
  "$builder" "$src" "$build" "$prefix" "$@"
  printf '%s\n' "$stamp" >"$prefix/.tarnby-stamp"
  rm -rf "$build"
  log "$name $version: built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
}

# Qt: only the modules Tarnby uses (Core, Gui, Widgets, PrintSupport, Test) with the windows
# platform plugin and style, Qt's bundled third-party libraries, the host's Qt tools.
QT_FLAGS=(
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE=-O2\ -DNDEBUG -DCMAKE_CXX_FLAGS_RELEASE=-O2\ -DNDEBUG
  -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
  -DBUILD_SHARED_LIBS=ON -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DFEATURE_pkg_config=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF -DFEATURE_system_libb2=OFF
  -DFEATURE_system_sqlite=OFF -DFEATURE_system_textmarkdownreader=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_opengl_dynamic=OFF
  -DFEATURE_opengl_desktop=OFF -DFEATURE_opengles2=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF
  -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_png=ON -DFEATURE_testlib=ON
  -DFEATURE_freetype=ON -DFEATURE_direct2d=ON
)
build_qt() { # src build prefix flags...
  local src=$1 build=$2 prefix=$3; shift 3
  run cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  run cmake --build "$build" -j "$JOBS"
  cmake --install "$build"
}

# x264 and libvpx: static, so they end up inside FFmpeg's avcodec DLL; 8-bit 4:2:0 only, what the
# export encodes.
X264_FLAGS=(--host=$TRIPLE --cross-prefix=$TRIPLE- --enable-static --enable-pic --disable-cli --bit-depth=8 --chroma-format=420
  --disable-opencl --disable-lavf --disable-swscale --disable-ffms --disable-gpac --disable-lsmash)
build_x264() { # src build prefix flags...
  local src=$1 build=$2 prefix=$3; shift 3
  (cd "$build" && run "$src/configure" --prefix="$prefix" "$@" && run make -j "$JOBS" && make install)
}
LIBVPX_FLAGS=(--target=x86_64-win64-gcc --enable-static --disable-shared --enable-pic
  --enable-vp9-encoder --enable-vp9-decoder --disable-vp8 --disable-examples --disable-tools
  --disable-docs --disable-unit-tests --enable-vp9-highbitdepth)
build_libvpx() { # src build prefix flags...
  local src=$1 build=$2 prefix=$3; shift 3
  (cd "$build" && CROSS=$TRIPLE- run "$src/configure" --prefix="$prefix" "$@" &&
    CROSS=$TRIPLE- run make -j "$JOBS" && CROSS=$TRIPLE- make install)
}

# FFmpeg: shared, nothing found by itself, then only what the export writes (H.264 in MP4, VP9 in
# WebM, GIF through palettegen/paletteuse) and what the export's tests read back.
FFMPEG_FLAGS=(--target-os=mingw32 --arch=x86_64 --cross-prefix=$TRIPLE- --enable-cross-compile
  --enable-shared --disable-static --disable-everything --disable-autodetect --disable-network
  --disable-programs --disable-doc --disable-debug --enable-w32threads --enable-gpl
  --enable-libx264 --enable-libvpx --pkg-config=pkg-config --pkg-config-flags=--static
  --enable-encoder=libx264,libvpx_vp9,gif --enable-muxer=mp4,webm,gif
  --enable-decoder=h264,vp9,gif --enable-demuxer=mov,matroska,gif --enable-parser=h264,vp9
  --enable-protocol=file
  --enable-filter=buffer,buffersink,palettegen,paletteuse,scale,format,null,split,fps,setpts)
build_ffmpeg() { # src build prefix flags...
  local src=$1 build=$2 prefix=$3; shift 3
  (cd "$build" &&
    export PKG_CONFIG_LIBDIR=$TARNBY_WINDOWS_CACHE/x264/lib/pkgconfig:$TARNBY_WINDOWS_CACHE/libvpx/lib/pkgconfig &&
    run "$src/configure" --prefix="$prefix" "$@" && run make -j "$JOBS" && make install)
}

GTEST_FLAGS=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON)
build_gtest() { # src build prefix flags...
  local src=$1 build=$2 prefix=$3; shift 3
  run cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  run cmake --build "$build" -j "$JOBS"
  cmake --install "$build"
}

# A library built on others is built again when any of theirs is.
stamp_hash() { sha256sum "$TARNBY_WINDOWS_CACHE/$1/.tarnby-stamp" | cut -c1-16; }

want=("$@")
((${#want[@]})) || want=("${THIRD_PARTY[@]}")
for name in "${want[@]}"; do
  case $name in
    qt) build_cached qt qt6-base build_qt "${QT_FLAGS[@]}" ;;
    x264) build_cached x264 x264 build_x264 "${X264_FLAGS[@]}" ;;
    libvpx) build_cached libvpx libvpx build_libvpx "${LIBVPX_FLAGS[@]}" ;;
    ffmpeg) STAMP_EXTRA="x264 $(stamp_hash x264) libvpx $(stamp_hash libvpx)" \
      build_cached ffmpeg ffmpeg build_ffmpeg "${FFMPEG_FLAGS[@]}" ;;
    gtest) build_cached gtest googletest build_gtest "${GTEST_FLAGS[@]}" ;;
    *) echo "unknown library: $name" >&2; exit 2 ;;
  esac
done
