#!/usr/bin/env bash
# CI's Windows stage: when this machine holds a complete third-party cache (third-party.sh was run
# on it once), Tarnby is cross-built against it, deployed, packaged and tested under Wine
# (test-wine.sh); otherwise the stage says it skipped. It never builds the third-party libraries:
# that takes an hour or more.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
cd "$here/../.."
if ! cache_complete; then
  echo "skipped: no Windows third-party cache (in $TARNBY_WINDOWS_CACHE; make it with scripts/windows/third-party.sh)"
  exit 0
fi
bash "$here/setup.sh"
bash "$here/configure.sh"
cmake --build build-windows
bash "$here/deploy.sh" build-windows
bash "$here/package.sh" build-windows
bash "$here/test-wine.sh" build-windows
