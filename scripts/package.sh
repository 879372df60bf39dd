#!/usr/bin/env bash
# Builds the Debian package build/tarnby_<version>_amd64.deb with CPack: the
# program and its four tools (tarnby-fonts, tarnby-worksheet, tarnby-diagnose, tarnby-export),
# the desktop entry, the icons, the AppStream metainfo (checked with
# appstreamcli) and the man pages.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh dpkg-dev appstream desktop-file-utils file
bash scripts/build.sh
appstreamcli validate --no-net build/packaging/*.metainfo.xml
desktop-file-validate build/packaging/*.desktop
(cd build && cpack -G DEB)
ls -l build/tarnby_*.deb
