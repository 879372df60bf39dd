#!/usr/bin/env bash
# Builds the Debian package build-package/tarnby_<version>_amd64.deb with CPack:
# the program and its four tools (tarnby-fonts, tarnby-worksheet, tarnby-diagnose,
# tarnby-export), the desktop entry, the icons, the AppStream metainfo (checked
# with appstreamcli) and the man pages. Its own build folder holds only what the
# package does: no tests, no benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dpkg-dev appstream desktop-file-utils file
cmake -S . -B build-package -G Ninja -DTARNBY_BUILD_TESTS=OFF -DTARNBY_BUILD_BENCH=OFF >/dev/null
cmake --build build-package
appstreamcli validate --no-net build-package/packaging/*.metainfo.xml
desktop-file-validate build-package/packaging/*.desktop
(cd build-package && cpack -G DEB)
ls -l build-package/tarnby_*.deb
