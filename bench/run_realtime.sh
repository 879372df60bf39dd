#!/usr/bin/env bash
# The measurements that need the real window, on a virtual X server (Xvfb):
# start-up, idleness, a real-time lesson, memory and keys. Every figure is the median
# of repeated runs of build/bin/tarnby-realtime-probe (see bench/realtime_probe.cpp).
#
#   bash bench/run_realtime.sh [BUILD_DIR]        (default: build)
#
# TARNBY_BENCH_RUNS (default 5) sets the repetitions of the lesson and idle runs;
# start-up (with its floors, tarnby-startup-floor and tarnby-startup-text-floor) runs four times as often. hyperfine is installed if missing and the
# script runs as root; without it the whole-process figure is left out.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
probe="$build/bin/tarnby-realtime-probe"
runs=${TARNBY_BENCH_RUNS:-5}

if [[ ! -x "$probe" || ! -x "$build/bin/tarnby-startup-floor" || ! -x "$build/bin/tarnby-startup-text-floor" ]]; then
  echo "run_realtime.sh: $probe or a start-up floor is missing; build first (bash scripts/build.sh)" >&2
  exit 1
fi

# One virtual X server for the whole script.
if [[ -z "${TARNBY_BENCH_UNDER_XVFB:-}" ]]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "run_realtime.sh: xvfb-run is missing (bash scripts/setup.sh installs it)" >&2
    exit 1
  fi
  if ! command -v hyperfine >/dev/null && [[ $(id -u) -eq 0 ]]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq hyperfine >/dev/null 2>&1 || true
  fi
  export TARNBY_BENCH_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Settings of their own, as on a first start: a window left full screen in the
# user's settings would measure another window.
export XDG_CONFIG_HOME="$work/config"

# Runs the probe n times with the given arguments; appends "name value" lines to $work/<file>.
repeat() {
  local file=$1 n=$2 i
  shift 2
  for ((i = 1; i <= n; i++)); do
    "$@" 2>>"$work/stderr" >>"$work/$file" || { echo "run_realtime.sh: failed: $*" >&2; tail -5 "$work/stderr" >&2; exit 1; }
  done
}

# The median of every figure of a file, one "name median" line each.
medians() {
  awk '$2 ~ /^-?[0-9.eE+-]+$|^nan$/ { v[$1] = v[$1] " " $2; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
       END {
         for (k = 1; k <= n; k++) {
           name = order[k]; m = split(substr(v[name], 2), a, " ")
           for (i = 2; i <= m; i++) for (j = i; j > 1 && a[j-1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
           med = (m % 2) ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
           printf "%s %s\n", name, med
         }
       }' "$work/$1"
}

value() { awk -v k="$2" '$1 == k { print $2 }' "$work/$1.median"; }

# "name value target-comparison target unit" -> a report line with PASS or MISS.
report() {
  local label=$1 v=$2 op=$3 target=$4 unit=$5
  local verdict
  verdict=$(awk -v v="$v" -v t="$target" -v op="$op" 'BEGIN {
      if (v == "" || v == "nan") { print "n/a"; exit }
      ok = (op == "<") ? (v + 0 < t + 0) : (op == "<=") ? (v + 0 <= t + 0) : (op == "==") ? (v + 0 == t + 0) : (v + 0 >= t + 0)
      print ok ? "PASS" : "MISS" }')
  printf '  %-58s %12s %-4s  (target %s %s %s)\n' "$label" "${v:-n/a}" "$unit" "$op" "$target" "$unit: $verdict"
}

# "name value unit" -> a report line for a figure that has no target.
info() {
  printf '  %-58s %12s %-4s  (no target)\n' "$1" "${2:-n/a}" "$3"
}

echo "Tarnby real-time figures ($(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)), medians:"

# 5. Start-up: process start to the first painted frame (the first frame that
# paints the window's content, once the X server has it), the processor time
# and memory then. The clock is read by this shell just before exec, so the
# figure covers loading the libraries too. Each run of the program is followed
# by one of each floor, measured the same way, so all three see the machine in
# the same state: the empty floor (tarnby-startup-floor, the least a Qt Widgets
# window of the same size does) and the text floor (tarnby-startup-text-floor,
# the same window drawing the words of the program's first frame in the same
# faces), so the figures show how much of start-up is fonts and how much ours.
floor_probe="$build/bin/tarnby-startup-floor"
text_floor_probe="$build/bin/tarnby-startup-text-floor"
"$probe" opening-texts >"$work/opening_texts" 2>>"$work/stderr"
startup_runs=$((runs * 4))
for ((i = 1; i <= startup_runs; i++)); do
  bash -c 'exec "$0" startup --t0-us "${EPOCHREALTIME/./}"' "$probe" >>"$work/startup" 2>>"$work/stderr"
  bash -c 'exec "$0" --t0-us "${EPOCHREALTIME/./}"' "$floor_probe" >>"$work/startup_floor" 2>>"$work/stderr"
  bash -c 'exec "$0" --texts "$1" --t0-us "${EPOCHREALTIME/./}"' "$text_floor_probe" "$work/opening_texts" \
    >>"$work/startup_text_floor" 2>>"$work/stderr"
done
# Each run against the floor run right after it, then the median of those ratios.
per_run_ratio() {
  local figure=$1 floor_file=$2 floor_figure=$3 name=$4
  paste <(awk -v k="startup_$figure" '$1 == k { print $2 }' "$work/startup") \
        <(awk -v k="${floor_figure}_$figure" '$1 == k { print $2 }' "$work/$floor_file") |
    awk -v name="$name" 'NF == 2 && $2 > 0 { print name, $1 / $2 }' >>"$work/startup"
}
per_run_ratio exec_to_first_painted_frame_ms startup_floor floor startup_exec_ratio_to_floor
per_run_ratio exec_to_first_painted_frame_ms startup_text_floor text_floor startup_exec_ratio_to_text_floor
per_run_ratio cpu_to_first_painted_frame_ms startup_floor floor startup_cpu_ratio_to_floor
per_run_ratio cpu_to_first_painted_frame_ms startup_text_floor text_floor startup_cpu_ratio_to_text_floor
per_run_ratio rss_at_first_painted_frame_mb startup_floor floor startup_rss_ratio_to_floor
medians startup >"$work/startup.median"
medians startup_floor >"$work/startup_floor.median"
medians startup_text_floor >"$work/startup_text_floor.median"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b + 0 == 0) print ""; else printf "%.2f", a / b }'; }
exec_ms=$(value startup startup_exec_to_first_painted_frame_ms)
floor_exec_ms=$(value startup_floor floor_exec_to_first_painted_frame_ms)
text_floor_exec_ms=$(value startup_text_floor text_floor_exec_to_first_painted_frame_ms)
rss_mb=$(value startup startup_rss_at_first_painted_frame_mb)
floor_rss_mb=$(value startup_floor floor_rss_at_first_painted_frame_mb)
font_mb=$(value startup startup_font_file_pages_at_first_painted_frame_mb)
rss_limit=$(awk -v f="$floor_rss_mb" -v p="$font_mb" 'BEGIN { printf "%.1f", 1.3 * f + p }')
echo "5. start-up ($startup_runs runs, each followed by the empty floor and the text floor)"
info "exec to first painted frame (ms)" "$exec_ms" ms
info "  the empty floor, same measure (ms)" "$floor_exec_ms" ms
info "  the text floor, same measure (ms)" "$text_floor_exec_ms" ms
report "  ratio to the empty floor (median of each run against its floor run)" \
  "$(value startup startup_exec_ratio_to_floor)" "<=" 1.2 x
report "  ratio to the text floor (the same)" "$(value startup startup_exec_ratio_to_text_floor)" "<=" 1.1 x
info "  ratios of the medians: empty / text floor" \
  "$(ratio "$exec_ms" "$floor_exec_ms") / $(ratio "$exec_ms" "$text_floor_exec_ms")" x
info "main() to first painted frame: program / empty / text floor (ms)" \
  "$(value startup startup_main_to_first_painted_frame_ms) / $(value startup_floor floor_main_to_first_painted_frame_ms) / $(value startup_text_floor text_floor_main_to_first_painted_frame_ms)" ""
info "processor time to first painted frame: program / empty / text floor (ms)" \
  "$(value startup startup_cpu_to_first_painted_frame_ms) / $(value startup_floor floor_cpu_to_first_painted_frame_ms) / $(value startup_text_floor text_floor_cpu_to_first_painted_frame_ms)" ""
info "  ratio to the empty / text floor (median of each run against its floor)" \
  "$(value startup startup_cpu_ratio_to_floor) / $(value startup startup_cpu_ratio_to_text_floor)" x
info "resident memory at the first painted frame (MB)" "$rss_mb" MB
info "  the empty floor / the text floor, same measure (MB)" \
  "$floor_rss_mb / $(value startup_text_floor text_floor_rss_at_first_painted_frame_mb)" MB
info "  of it the font files' pages (MB)" "$font_mb" MB
info "  allocated / pages of files: program (MB)" \
  "$(value startup startup_rss_anon_at_first_painted_frame_mb) / $(value startup startup_rss_file_at_first_painted_frame_mb)" MB
info "  the same, empty floor / text floor (MB)" \
  "$(value startup_floor floor_rss_anon_at_first_painted_frame_mb) / $(value startup_floor floor_rss_file_at_first_painted_frame_mb), $(value startup_text_floor text_floor_rss_anon_at_first_painted_frame_mb) / $(value startup_text_floor text_floor_rss_file_at_first_painted_frame_mb)" MB
info "  ratio to the empty floor (median of each run against its floor run)" "$(value startup startup_rss_ratio_to_floor)" x
report "  against 1.3 x the empty floor + the font pages" "$rss_mb" "<=" "$rss_limit" MB
report "native windows besides the main window" "$(value startup startup_native_windows_besides_main)" "==" 0 ""
if command -v hyperfine >/dev/null; then
  hyperfine --style none --warmup 2 --runs "$startup_runs" --export-json "$work/hyperfine.json" \
    "$probe startup" >/dev/null 2>&1 || true
  whole=$(awk -F: '/"median"/ { gsub(/[ ,]/, "", $2); print $2 * 1000; exit }' "$work/hyperfine.json" 2>/dev/null || true)
  info "whole process, start to exit, hyperfine (ms; with the teardown)" "$whole" ms
fi

# 6. Idle: 10 s with nothing moving (after the opening notice, after a whole
# walkthrough, and a walkthrough paused in mid-play).
repeat idle_notice "$runs" "$probe" idle notice
repeat idle_walkthrough "$runs" "$probe" idle walkthrough
repeat idle_paused "$runs" "$probe" idle paused
medians idle_notice >"$work/idle_notice.median"
medians idle_walkthrough >"$work/idle_walkthrough.median"
medians idle_paused >"$work/idle_paused.median"
for variant in notice walkthrough paused; do
  echo "6. idle for 10 s: $variant ($runs runs)"
  report "CPU (% of one core)" "$(value "idle_$variant" idle_cpu_percent_of_one_core)" "<" 0.1 %
  report "the program's timer wake-ups" "$(value "idle_$variant" idle_driver_wakeups)" "==" 0 ""
  report "timer events of any kind (Qt's own cache clean-ups too)" "$(value "idle_$variant" idle_timer_events)" "<=" 1 ""
  report "frames drawn" "$(value "idle_$variant" idle_frames)" "==" 0 ""
  report "voluntary context switches (wake-ups of any thread)" "$(value "idle_$variant" idle_voluntary_context_switches)" "<=" 5 ""
done

# 7. A real-time lesson: five digits, speed 8, "11111" and its walkthrough.
# Each lesson run is followed by the timer floor (a process that only wakes at
# 60 Hz), so both see the machine in the same state.
for ((i = 1; i <= runs; i++)); do
  repeat lesson 1 "$probe" lesson
  repeat floor 1 "$probe" timer-floor
done
medians lesson >"$work/lesson.median"
medians floor >"$work/floor.median"
echo "7. real-time walkthrough at speed 8 ($runs runs)"
report "every job carried out (1 = yes)" "$(value lesson all_jobs_carried_out)" "==" 1 ""
report "jobs carried out" "$(value lesson jobs_carried_out)" ">=" "$(value lesson jobs_recorded)" ""
report "job lateness p99 (ms)" "$(value lesson lateness_ms_p99)" "<" 7 ms
report "job lateness max (ms)" "$(value lesson lateness_ms_max)" "<" 7 ms
report "frame interval p99, frame start to frame start (ms)" "$(value lesson frame_interval_ms_p99)" "<" 17 ms
info "  the same for a process that only wakes at 60 Hz (floor)" "$(value floor floor_interval_ms_p99)" ms
info "  intervals over 17 ms: lesson / floor (%)" "$(value lesson frame_interval_over_17ms_percent) / $(value floor floor_interval_over_17ms_percent)" ""
report "frame interval p99, frame on screen to the next (ms)" "$(value lesson shown_frame_interval_ms_p99)" "<" 17 ms
report "frame time p50 (ms)" "$(value lesson frame_ms_p50)" "<" 17 ms
report "frame time p99 (ms)" "$(value lesson frame_ms_p99)" "<" 17 ms
report "frame time max (ms)" "$(value lesson frame_ms_max)" "<" 17 ms
report "CPU (% of one core)" "$(value lesson cpu_percent_of_one_core)" "<" 25 %

# 7b. The same walkthrough full screen on a 4K projector's 3840 x 2160, on an
# X server of that size of its own.
for ((i = 1; i <= runs; i++)); do
  repeat lesson_4k 1 xvfb-run -a -s "-screen 0 3840x2160x24 -nolisten tcp" "$probe" lesson --fullscreen
done
medians lesson_4k >"$work/lesson_4k.median"
echo "7b. the same, full screen at $(value lesson_4k window_width) x $(value lesson_4k window_height) ($runs runs)"
report "every job carried out (1 = yes)" "$(value lesson_4k all_jobs_carried_out)" "==" 1 ""
report "frame time p50 (ms)" "$(value lesson_4k frame_ms_p50)" "<" 8 ms
report "frame time p99 (ms)" "$(value lesson_4k frame_ms_p99)" "<" 8 ms
info "  frame time max (ms)" "$(value lesson_4k frame_ms_max)" ms
report "frame interval p99, frame start to frame start (ms)" "$(value lesson_4k frame_interval_ms_p99)" "<" 17 ms

# 8. Memory: 200 questions with their walkthroughs on the virtual clock.
repeat memory 1 "$probe" memory --questions 200
medians memory >"$work/memory.median"
echo "8. memory over 200 questions and walkthroughs (1 run)"
report "peak resident memory (MB)" "$(value memory memory_peak_mb)" "<" 100 MB
report "growth from question 20 to 200 (MB)" "$(value memory memory_growth_q20_to_end_mb)" "<" 0.5 MB
report "resident memory trend over questions 20 to 200 (KB per question)" "$(value memory memory_slope_kb_per_question)" "<" 2 KB

# 9. Keys: a press to the first frame painted after it, during a walkthrough.
repeat keys "$runs" "$probe" keys
medians keys >"$work/keys.median"
echo "9. a key press to the first frame after it, real window ($runs runs of 120 presses; medians of each run's figures)"
report "median (ms)" "$(value keys key_to_first_frame_ms_p50)" "<" 17 ms
info "  p99 (ms)" "$(value keys key_to_first_frame_ms_p99)" ms
report "presses with no frame after them" "$(value keys key_presses_without_a_frame)" "==" 0 ""
for key in P S PgDown PgUp Right Left Home Space B F1 Esc Z; do
  info "  median for $key (ms)" "$(value keys "key_to_first_frame_ms_p50_$key")" ms
done

echo
echo "All medians:"
for f in startup startup_floor idle_notice idle_walkthrough lesson floor lesson_4k memory keys; do
  sed "s/^/  $f: /" "$work/$f.median"
done
