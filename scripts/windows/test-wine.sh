#!/usr/bin/env bash
# Tests the Windows build under Wine, on a virtual X screen and in a Wine prefix of its own:
#  - the test suites (test_*.exe), run from the build tree;
#  - tarnby-trace.exe's job tables against the Linux build's tarnby-trace, byte for byte;
#  - the installer run silently (/S): the files, the shortcuts, the uninstaller's registration;
#  - the installed program started from the installed folder alone, its window on the screen
#    (screenshots in BUILD/wine-test/, with a walkthrough and the export's save dialog);
#  - the uninstaller run silently, leaving nothing behind.
# Wine is not Windows (fonts, dialogs and timing differ), but a fault found here is a fault.
# Usage: test-wine.sh [BUILD]   (default build-windows, made by build.sh)
# TARNBY_LINUX_TRACE names the Linux tarnby-trace (default build/bin/tarnby-trace).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
repo=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$repo/build-windows}" && pwd)
linux_trace=${TARNBY_LINUX_TRACE:-$repo/build/bin/tarnby-trace}
out=$build/wine-test
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
rm -rf "$out"
mkdir -p "$out"
export WINEPREFIX=$out/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=zh_TW.UTF-8

failures=0
pass() { printf 'ok    %s\n' "$*"; }
fail() { printf 'FAIL  %s\n' "$*"; failures=$((failures + 1)); }
say() { printf '\n== %s\n' "$*"; }
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# A screen of its own, and Wine's server stopped at the end whatever happens.
exec 3>"$out/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
cleanup() { "$WINESERVER" -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; }
trap cleanup EXIT
for _ in $(seq 50); do [[ -s $out/display ]] && break; sleep 0.2; done
export DISPLAY=:$(cat "$out/display")
say "a Wine prefix in $WINEPREFIX, screen $DISPLAY"
timeout 300 "$WINE" wineboot -i >/dev/null 2>&1
"$WINESERVER" -w

# The build tree's programs find their DLLs and plugins in the cache.
gcc_runtime=$(dirname "$($TRIPLE-gcc-posix -print-file-name=libstdc++-6.dll)")
pthread_runtime=$(dirname "$($TRIPLE-gcc-posix -print-file-name=libwinpthread-1.dll)")
build_tree_env=(WINEPATH="$(winpath "$TARNBY_WINDOWS_CACHE/qt/bin");$(winpath "$TARNBY_WINDOWS_CACHE/ffmpeg/bin");$(winpath "$gcc_runtime");$(winpath "$pthread_runtime")"
  QT_PLUGIN_PATH="$(winpath "$TARNBY_WINDOWS_CACHE/qt/plugins")")
in_build_tree() { env "${build_tree_env[@]}" "$WINE" "$@"; }


# Qt's own translations (the same files deploy.sh ships) for the programs of the build tree.
printf '[Paths]\nPrefix=%s\nTranslations=%s\n' "$(winpath "$TARNBY_WINDOWS_CACHE/qt" | tr '\\' /)" \
  "$(winpath /usr/share/qt6/translations | tr '\\' /)" >"$build/bin/qt.conf"

say "test suites"
small_screen_test=QuestionSetWindow.OpensWholeOnAnEightHundredBySixHundredScreen
suites=("$build"/bin/test_*.exe)
[[ -e ${suites[0]} ]] || fail "no test programs in $build/bin (built with TARNBY_WINDOWS_TESTS=OFF?)"
for exe in "${suites[@]}"; do
  [[ -e $exe ]] || continue
  name=$(basename "$exe" .exe)
  start=$SECONDS
  if (cd "$build" && timeout 1800 env "${build_tree_env[@]}" "$WINE" "$exe" --gtest_brief=1 \
    --gtest_filter="-$small_screen_test") >"$out/$name.log" 2>&1; then
    # A test may skip here only for want of poppler's tools (Windows has none; Linux's run reads
    # the worksheets back); any other skip checked nothing and fails the stage.
    skipped=$(grep -c ': Skipped' "$out/$name.log" || true)
    for_poppler=$(grep -c ' is missing (poppler-utils)' "$out/$name.log" || true)
    if ((skipped > for_poppler)); then
      fail "$name: tests skipped for other reasons than poppler's tools, see $out/$name.log"
    else
      note=""
      ((skipped)) && note=", $skipped skipped for want of poppler's tools"
      pass "$name ($(grep -Eo '[0-9]+ tests? from [0-9]+ test suites? ran' "$out/$name.log" | tail -n1), $((SECONDS - start)) s$note)"
    fi
  else
    fail "$name: see $out/$name.log"
    grep -E '^\[  FAILED  \]' "$out/$name.log" | sort -u | head -n 20 || true
  fi
done

# The set window's test wants an 800 x 600 screen, which Linux's tests get from Qt's offscreen
# platform; here it is a second X screen of that size, with Wine's server started again on it.
"$WINESERVER" -k 2>/dev/null || true
exec 3>"$out/small-display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
small_xvfb=$!
exec 3>&-
for _ in $(seq 50); do [[ -s $out/small-display ]] && break; sleep 0.2; done
if (cd "$build" && DISPLAY=:$(cat "$out/small-display") timeout 600 env "${build_tree_env[@]}" "$WINE" \
  "$build/bin/test_lesson.exe" --gtest_brief=1 --gtest_filter="$small_screen_test") >"$out/small-screen.log" 2>&1 &&
  grep -q '1 test from 1 test suite ran' "$out/small-screen.log"; then
  pass "$small_screen_test, on an 800 x 600 screen"
else
  fail "$small_screen_test, on an 800 x 600 screen: see $out/small-screen.log"
fi
"$WINESERVER" -k 2>/dev/null || true
kill "$small_xvfb" 2>/dev/null || true

say "job tables against the Linux build"
trace_cases=(
  "--digits 1 --question 7+8 --walkthrough"
  "--digits 2 --pattern 01 --seed 3 --walkthrough"
  "--digits 4 --question 4573+2869 --walkthrough --speed 125"
  "--digits 5 --pattern 11111 --seed 20260917 --walkthrough"
  "--digits 3 --question 502-267 --operation subtraction --walkthrough"
  "--digits 3 --pattern 011 --seed 7 --practice"
)
if [[ ! -x $linux_trace ]]; then
  fail "no Linux tarnby-trace at $linux_trace (build it, or set TARNBY_LINUX_TRACE)"
else
  n=0
  for case in "${trace_cases[@]}"; do
    n=$((n + 1))
    read -ra args <<<"$case"
    "$linux_trace" "${args[@]}" >"$out/trace-$n-linux.jsonl" 2>"$out/trace-$n-linux.err" || true
    in_build_tree "$build/bin/tarnby-trace.exe" "${args[@]}" >"$out/trace-$n-windows.jsonl" 2>"$out/trace-$n-windows.err" || true
    if [[ ! -s $out/trace-$n-linux.jsonl ]]; then
      fail "tarnby-trace $case: the Linux build printed nothing"
    elif cmp -s "$out/trace-$n-linux.jsonl" "$out/trace-$n-windows.jsonl"; then
      pass "tarnby-trace $case: $(wc -l <"$out/trace-$n-linux.jsonl") lines, the same bytes"
    else
      fail "tarnby-trace $case: differs from Linux's (trace-$n-*.jsonl)"
    fi
  done
fi

say "the installer, silently"
setup=$(ls "$build"/Tarnby-*-setup.exe | head -n1)
version=$(basename "$setup" | sed 's/^Tarnby-\(.*\)-setup\.exe$/\1/')
installed="$WINEPREFIX/drive_c/Program Files/Tarnby"
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/加法計算示例.lnk"
  "$WINEPREFIX/drive_c/users/Public/Desktop/加法計算示例.lnk")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnby'
timeout 300 "$WINE" "$setup" /S && "$WINESERVER" -w || fail "the installer failed"
expected=$( (cd "$build/Tarnby" && find . -type f; echo ./uninstall.exe) | sort)
if [[ -d $installed && $(cd "$installed" && find . -type f | sort) == "$expected" ]]; then
  pass "installed into Program Files: $(echo "$expected" | wc -l) files, $(du -sh "$installed" | cut -f1)"
else
  fail "the installed files differ from the deployed folder"
fi
for s in "${shortcuts[@]}"; do [[ -f $s ]] && pass "shortcut ${s#"$WINEPREFIX/"}" || fail "no shortcut ${s#"$WINEPREFIX/"}"; done
registered=$("$WINE" reg query "$uninstall_key" 2>/dev/null | tr -d '\r' || true)
for value in "DisplayVersion    REG_SZ    $version" "Publisher    REG_SZ    Tarnby" \
  'DisplayIcon    REG_SZ    C:\Program Files\Tarnby\tarnby.exe,0' \
  'QuietUninstallString    REG_SZ    "C:\Program Files\Tarnby\uninstall.exe" /S'; do
  grep -qF "$value" <<<"$registered" && pass "registered: $value" || fail "not registered: $value"
done

say "the installed program, from the installed folder alone"
shot() { import -window root "$out/$1.png" && pass "screenshot $1.png"; }
key() { xdotool key --delay 200 "$@"; sleep 3; }
"$WINE" 'C:\Program Files\Tarnby\tarnby.exe' >"$out/tarnby-stdout.txt" 2>"$out/tarnby-stderr.txt" &
window=
for _ in $(seq 120); do
  window=$(xdotool search --onlyvisible --class 'tarnby.exe' 2>/dev/null | head -n1 || true)
  [[ -n $window ]] && break
  sleep 1
done
if [[ -z $window ]]; then
  fail "no window of tarnby.exe within 120 s"
else
  pass "tarnby.exe shows its window"
  sleep 5
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window" || true
  shot opening
  colours=$(convert "$out/opening.png" -format %k info:)
  ((colours > 50)) && pass "the opening screen is drawn ($colours colours)" || fail "the opening screen is blank ($colours colours)"
  # Return is the next step: a question glides into its columns, then its working plays.
  key Return; sleep 8
  shot question
  key Return; sleep 6
  shot walkthrough
  key ctrl+l; sleep 4
  shot practice
  key Escape; sleep 2
  key ctrl+s; sleep 3
  shot save-dialog
  key Escape
fi
"$WINESERVER" -k || true
"$WINESERVER" -w

say "the uninstaller, silently"
timeout 300 "$WINE" 'C:\Program Files\Tarnby\uninstall.exe' /S || fail "the uninstaller failed"
"$WINESERVER" -w
[[ ! -e $installed ]] && pass "the program's folder is gone" || fail "left behind: $(cd "$installed" && find . | head)"
for s in "${shortcuts[@]}"; do [[ ! -e $s ]] && pass "shortcut removed: ${s##*/}" || fail "shortcut left: $s"; done
"$WINE" reg query "$uninstall_key" >/dev/null 2>&1 && fail "still registered as installed" || pass "no longer registered"

say "$((failures)) failure(s); logs and screenshots in $out"
((failures == 0))
