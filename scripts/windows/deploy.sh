#!/usr/bin/env bash
# Gathers the Windows programs of a build with everything they load into BUILD/Tarnby/: Qt's windows
# platform plugin and style, Qt's translations for the interface's languages, and every DLL found by
# following the PE imports (objdump -p) from the programs and plugins, each from the cross-built
# prefixes or the MinGW runtime. An import found nowhere must be one of Windows' own DLLs (Wine has
# a copy of each of those) or one of its API sets (api-ms-win-*, ext-ms-*: names Windows' loader
# maps to its own DLLs, with no file of their own); anything else stops the script. Everything is stripped.
# Usage: deploy.sh [BUILD]   (default build-windows)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
build=${1:-build-windows}
out=$build/Tarnby
qt=$TARNBY_WINDOWS_CACHE/qt
programs=(tarnby tarnby-export tarnby-worksheet tarnby-diagnose tarnby-fonts)
languages=(zh_TW zh_CN en)
wine_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
search=("$qt/bin" "$TARNBY_WINDOWS_CACHE/ffmpeg/bin"
  "$(dirname "$($TRIPLE-gcc-posix -print-file-name=libstdc++-6.dll)")"
  "$(dirname "$($TRIPLE-gcc-posix -print-file-name=libwinpthread-1.dll)")"
  /usr/$TRIPLE/lib /usr/$TRIPLE/bin)

rm -rf "$out"
mkdir -p "$out/platforms" "$out/styles" "$out/translations"
for p in "${programs[@]}"; do cp "$build/bin/$p.exe" "$out/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$out/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$out/styles/"
for lang in "${languages[@]}"; do
  cp "/usr/share/qt6/translations/qt_$lang.qm" "/usr/share/qt6/translations/qtbase_$lang.qm" "$out/translations/"
done
# Qt's folders are found beside the programs, not where Qt was built.
printf '[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n' >"$out/qt.conf"

imports() { $TRIPLE-objdump -p "$1" | awk '/DLL Name:/ {print $3}'; }
found_in() { # name dir...: the file of that name (any case) in the first dir holding one
  local name=$1 dir f; shift
  for dir; do
    f=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)
    [[ -n $f ]] && { echo "$f"; return; }
  done
  return 0  # found nowhere: an empty answer, not a failure that would end the script
}
queue=()
while IFS= read -r f; do queue+=("$f"); done < <(find "$out" -iname '*.exe' -o -iname '*.dll')
while ((${#queue[@]})); do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  for dll in $(imports "$file"); do
    [[ -n $(found_in "$dll" "$out") ]] && continue
    source=$(found_in "$dll" "${search[@]}")
    if [[ -n $source ]]; then
      cp "$source" "$out/"
      queue+=("$out/$(basename "$source")")
    elif [[ ${dll,,} != api-ms-win-* && ${dll,,} != ext-ms-* && -z $(found_in "$dll" "$wine_dlls") ]]; then
      echo "deploy: $file imports $dll, found neither in the build's libraries nor among Windows' own" >&2
      exit 1
    fi
  done
done
find "$out" \( -iname '*.exe' -o -iname '*.dll' \) -exec $TRIPLE-strip --strip-unneeded {} +
echo "deployed $(find "$out" -type f | wc -l) files, $(du -sh "$out" | cut -f1), into $out"
