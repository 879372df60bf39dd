#!/usr/bin/env bash
# Plays a whole lesson on the real program under a virtual X server (clicked
# with xdotool: a pattern, the show-working button, digit counts, patterns,
# the logo) with strace watching every file and network call, then sums up
# what the program touched outside itself. The full trace is left in
# build/audit/strace.log.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh strace xdotool
bash scripts/build.sh
out=build/audit
mkdir -p "$out"
log="$out/strace.log"

display=:57
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1.5
export DISPLAY="$display"
strace -f -qq -e trace=file,network,process -o "$log" build/bin/tarnby >"$out/stdout.txt" 2>"$out/stderr.txt" &
tracer=$!
sleep 3
program=$(pgrep -n -f "^build/bin/tarnby$" || true)
# The window is centred on the screen: its client area starts at (128, 128).
click() { xdotool mousemove $((128 + $1)) $((128 + $2)) click 1; sleep "${3:-1}"; }
click 113 139 8          # one digit, pattern "1"; the show-working button comes back
click 865 636 30         # 展示計算過程: the whole walkthrough
click 150 90             # 二位數
click 40 138 2           # pattern "00", pressed during its own animations
click 550 90             # 五位數
click 40 138 2           # pattern "00000"
click 44 708 2           # the logo: the home page
[[ -n "$program" ]] && kill "$program"
wait "$tracer" 2>/dev/null || true

echo "== sockets the program made (family, kind)"
grep -oE 'socket\(AF_[A-Z0-9]+, SOCK_[A-Z]+' "$log" | sort | uniq -c || true
echo "== what they connected to"
grep -oE 'connect\([0-9]+, \{sa_family=AF_[A-Z0-9]+, sun_path=[^}]*' "$log" | sed 's/connect([0-9]*, //' | sort | uniq -c || true
echo "== internet sockets: $(grep -cE 'AF_INET6?' "$log" || true)"
echo "== programs started (a failed try per folder of PATH counts as ENOENT)"
grep -E 'execve\(' "$log" | sed -E 's/^[0-9]+ +execve\("([^"]*)".* = (0|-1 [A-Z]+).*/\1 -> \2/' | sed -E 's|^.*/||' | sort | uniq -c || true
echo "== files opened for writing (outside fontconfig's own cache)"
grep -E 'open(at)?\(.*O_(WRONLY|RDWR|CREAT)' "$log" | grep -v ENOENT | grep -oE '"[^"]*"' | grep -v '^"/var/cache/fontconfig' | sort | uniq -c || true
echo "== folders of the files read"
grep -E 'open(at)?\(' "$log" | grep -v ENOENT | grep -oE '"/[^"]*"' | tr -d '"' | sed -E 's|/[^/]*$||' | sort | uniq -c | sort -rn
echo "== what the program printed"
cat "$out/stderr.txt"
