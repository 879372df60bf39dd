#!/usr/bin/env bash
# Sets up, builds and runs every test, then names any test that was skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j2
bash scripts/skipped-tests.sh build
