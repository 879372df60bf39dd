#!/usr/bin/env bash
# Sets up, builds the program alone (the tests and benchmarks are built by the
# test command) and starts it; headless machines get a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target tarnby
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec build/bin/tarnby
else
  echo "No display: starting under xvfb-run, on a virtual screen nobody sees." >&2
  echo "Press Ctrl+C here to end it; to see the lesson, run this from a desktop session." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/tarnby
fi
