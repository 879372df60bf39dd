#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the "fuzz" preset, into build-fuzz/)
# and runs each for a bounded time, then prints its figures: runs, time,
# coverage, corpus and crashes. Usage: bash scripts/fuzz.sh [seconds per target]
# (default 60). A crash leaves its input in build-fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/setup.sh clang libclang-rt-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
status=0
summary=()
for target in fuzz_generator fuzz_timeline fuzz_question_set fuzz_answers_file; do
  corpus="build-fuzz/corpus/$target"
  artifacts="build-fuzz/artifacts/$target"
  log="build-fuzz/$target.log"
  mkdir -p "$corpus" "$artifacts"
  seeds=()
  [[ -d "fuzz/corpus/$target" ]] && seeds+=("fuzz/corpus/$target")
  echo "== $target: $seconds s"
  rc=0
  "build-fuzz/bin/$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -max_len=8192 -timeout=30 \
    -rss_limit_mb=6144 -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9a-zA-Z]*\).*/\1/p' <<<"$last")
  crashes=$(find "$artifacts" -type f | wc -l)
  line="$target: ${runs:-?} runs in $seconds s (${speed:-?}/s), coverage ${cov:-?} edges, ${ft:-?} features, corpus ${corp:-?}, peak ${rss:-?} MB, crashes $crashes (exit $rc)"
  summary+=("$line")
  if ((rc != 0 || crashes != 0)); then
    status=1
    grep -E 'ERROR|runtime error|SUMMARY|fuzz_(generator|timeline|question_set):' "$log" | head -20 || true
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit "$status"
