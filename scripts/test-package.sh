#!/usr/bin/env bash
# Tries the Debian package as a school's technician would, in a fresh Debian 12
# root (debootstrap into a folder; run as root, Debian's mirror reachable):
# installs build-package/tarnby_<version>_amd64.deb with the README's own command
# (apt-get install --no-install-recommends ./tarnby_….deb), asks the installed
# program its version, starts it on a virtual screen from the installed files
# only (a screenshot is left in build-package/package-test/), then purges it and shows
# that nothing of it is left. Run scripts/package.sh first.
# Usage: bash scripts/test-package.sh [display number, default 21]
# The bare root is kept in build-package/debian12-root-cache and copied for each try.
set -euo pipefail
cd "$(dirname "$0")/.."
number="${1:-21}"
deb=$(ls -t build-package/tarnby_*_amd64.deb 2>/dev/null | head -1 || true)
[[ -n "$deb" ]] || { echo "no build-package/tarnby_*_amd64.deb: run bash scripts/package.sh first" >&2; exit 1; }
bash scripts/setup.sh debootstrap xvfb x11-utils imagemagick
out=build-package/package-test
mkdir -p "$out"
cache=build-package/debian12-root-cache
if [[ ! -f "$cache/etc/debian_version" ]]; then
  rm -rf "$cache"
  debootstrap --variant=minbase bookworm "$cache" http://deb.debian.org/debian >"$out/debootstrap.log"
fi

root=$(mktemp -d /var/tmp/tarnby-debian12.XXXXXX)
xvfb=
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  for m in tmp/.X11-unix dev/pts dev proc; do umount "$root/$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
cp -a "$cache/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
# Inside the root: a clean environment, as a login shell would have it.
root_env=(/usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive)
in_root() { chroot "$root" "${root_env[@]}" "$@"; }
say() { printf '\n$ %s\n' "$*"; }
# Every file and folder of the root, less what the kernel, apt's lists and logs hold.
files() { (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./var/lib/apt/lists \
  -o -path ./var/cache/apt -o -path ./var/log -o -path ./var/cache/debconf -o -path ./var/lib/dpkg \
  -o -path ./etc/resolv.conf \) -prune -o -print | sort); }

cp "$deb" "$root/tmp/"
name=$(basename "$deb")
in_root apt-get update -qq
files >"$out/before.txt"

# The command README gives a school's technician, word for word.
install_command="apt-get install -y --no-install-recommends ./$name"
say "$install_command"
in_root sh -c "cd /tmp && $install_command" >"$out/install.log" 2>&1 || {
  cat "$out/install.log"; exit 1; }
grep -E "^(Need to get|After this operation|Setting up tarnby)" "$out/install.log"
echo "($(grep -c '^Setting up' "$out/install.log") packages set up; whole log in $out/install.log)"

say "dpkg -L tarnby (files only)"
in_root dpkg -L tarnby | while read -r f; do [[ -f "$root$f" ]] && echo "$f"; done | tee "$out/package-files.txt"

say "tarnby --version"
in_root tarnby --version
say "tarnby --help | head -3"
in_root tarnby --help | head -3
say "tarnby-fonts"
in_root tarnby-fonts || echo "exit $?"
say "tarnby (no display)"
in_root tarnby && echo "unexpected: exit 0" || echo "exit $?"

say "tarnby on a virtual screen (Xvfb :$number on this machine, the program from the root)"
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1.5
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
# Not through in_root: a function run with & is a subshell, and $! would be
# that subshell, not the program. chroot and env exec, so $! is tarnby itself.
chroot "$root" "${root_env[@]}" DISPLAY=":$number" tarnby >"$out/run-stdout.txt" 2>"$out/run-stderr.txt" &
program=$!
sleep 10
if kill -0 "$program" 2>/dev/null; then echo "running after 10 s"; else echo "ended early"; fi
DISPLAY=":$number" xwininfo -root -tree | grep -E '"[^"]+": \("tarnby"' | head -3 || true
DISPLAY=":$number" import -window root "$out/installed-start.png"
echo "screenshot: $out/installed-start.png"
echo "what it printed: $(cat "$out/run-stdout.txt" "$out/run-stderr.txt" | head -5)"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
umount "$root/tmp/.X11-unix"

say "apt-get purge -y --autoremove tarnby"
in_root apt-get purge -y --autoremove tarnby >"$out/purge.log" 2>&1 || { cat "$out/purge.log"; exit 1; }
grep -E "^[0-9]+ upgraded" "$out/purge.log"
echo "package files still there: $(while read -r f; do [[ -e "$root$f" ]] && echo "$f"; done <"$out/package-files.txt" | wc -l)"
files >"$out/after.txt"
echo "root after purging, against the root before installing (+ added, - missing):"
changes=$(diff "$out/before.txt" "$out/after.txt" | sed -n 's/^</-/p; s/^>/+/p' || true)
echo "${changes:-(no difference)}"
# apt's own record of which packages were installed as dependencies.
if [[ -f "$root/var/lib/apt/extended_states" ]]; then
  echo "apt's record of dependencies (var/lib/apt/extended_states) now names $(grep -c '^Package:' \
    "$root/var/lib/apt/extended_states" || true) packages"
fi
