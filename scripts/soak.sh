#!/usr/bin/env bash
# The long soak: random teacher actions on a whole lesson on virtual time, in
# the sanitizer build (build-sanitize/), with leak checking at exit; then 500
# pupils' turns begun and left from the keyboard, the memory held read before
# and after.
# Usage: bash scripts/soak.sh [actions] [seed]   (default 100000 actions)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target test_soak
export TARNBY_SOAK_ACTIONS="${1:-100000}"
[[ -n "${2:-}" ]] && export TARNBY_SOAK_SEED="$2"
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
start=$(date +%s)
build-sanitize/bin/test_soak --gtest_filter=Soak.RandomTeacherActionsKeepTheLessonSound:PractiseAllWeek.*
echo "soak: passed in $(($(date +%s) - start)) s of real time; LeakSanitizer at exit: leaks: none"
