#!/usr/bin/env bash
# Sets up, builds everything with clang (the "clang" preset, into build-clang/)
# and runs every test: a second compiler shows non-portable code early.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh clang
cmake --preset clang >/dev/null
cmake --build --preset clang
ctest --preset clang
bash scripts/skipped-tests.sh build-clang
