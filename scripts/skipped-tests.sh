#!/usr/bin/env bash
# Lists the tests the last ctest run of a build folder skipped (GoogleTest's
# "[  SKIPPED ]" lines in ctest's log), each with the reason it gave. A skip is
# a test that checked nothing: with TARNBY_FAIL_ON_SKIP=1 (CI sets it) any skip
# fails the run.
# Usage: bash scripts/skipped-tests.sh BUILD_DIR
set -euo pipefail
log="${1:?usage: skipped-tests.sh BUILD_DIR}/Testing/Temporary/LastTest.log"
[[ -f "$log" ]] || { echo "no ctest log at $log" >&2; exit 1; }
# GoogleTest prints "file:line: Skipped", the reason, then the test's line with
# its time; the summary's repeat of that line has no time and is left out.
skipped=$(awk '
  /^\[ RUN      \]/ { reason = "" }
  /: Skipped$/ { getline reason }
  /^\[  SKIPPED \] [^ ]+ \([0-9]+ ms\)$/ { print "  " $4 ": " reason }
' "$log" | sort -u)
[[ -n "$skipped" ]] || exit 0
echo "$(wc -l <<<"$skipped") test(s) skipped in $1, checking nothing:" >&2
echo "$skipped" >&2
if [[ "${TARNBY_FAIL_ON_SKIP:-0}" == 1 ]]; then
  echo "TARNBY_FAIL_ON_SKIP=1: a skipped test fails the run (scripts/setup.sh installs what the tests need)." >&2
  exit 1
fi
