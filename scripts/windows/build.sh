#!/usr/bin/env bash
# Builds Tarnby for 64-bit Windows on Debian 12 (run as root): installs the cross tools, builds the
# third-party libraries into the cache once (third-party.sh; the first time takes an hour or more),
# cross-builds Tarnby into build-windows/, gathers the programs with everything they load into
# build-windows/deploy/ and makes build-windows/Tarnby-<version>-windows-x64.zip and the installer
# build-windows/Tarnby-<version>-setup.exe. Extra arguments go to CMake's configure.
# TARNBY_WINDOWS_TESTS=OFF leaves the test programs out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
cd "$here/../.."
bash "$here/setup.sh"
bash "$here/third-party.sh"
bash "$here/configure.sh" "$@"
targets=(tarnby tarnby-export tarnby-worksheet tarnby-diagnose tarnby-fonts)
[[ ${TARNBY_WINDOWS_TESTS:-ON} == OFF ]] || targets=(all)
cmake --build build-windows --target "${targets[@]}"
bash "$here/deploy.sh" build-windows
bash "$here/package.sh" build-windows
