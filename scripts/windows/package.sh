#!/usr/bin/env bash
# Makes the portable .zip and the NSIS installer of the deployed folder BUILD/Tarnby/ (deploy.sh):
# BUILD/Tarnby-<version>-windows-x64.zip and BUILD/Tarnby-<version>-setup.exe. The installer's lists
# of files to install and to remove are made from the folder, so the uninstaller removes exactly
# what was installed.
# Usage: package.sh [BUILD]   (default build-windows)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build-windows}" && pwd)
folder=$build/Tarnby
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n $version && -f $folder/tarnby.exe ]] || { echo "package: no deployed build in $build" >&2; exit 1; }

zip=$build/Tarnby-$version-windows-x64.zip
rm -f "$zip"
(cd "$build" && cmake -E tar cf "$zip" --format=zip Tarnby)

files=$build/installer-files.nsh
unfiles=$build/installer-unfiles.nsh
win() { printf '%s' "${1//\//\\}"; }
{
  while IFS= read -r dir; do
    printf 'SetOutPath "$INSTDIR%s"\n' "$(win "${dir#.}")"
    find "$folder/$dir" -maxdepth 1 -type f -printf '%P\n' | sort |
      while IFS= read -r f; do printf 'File "%s"\n' "$folder/${dir#./}/$f"; done
  done < <(cd "$folder" && find . -type d | sort)
  printf 'SetOutPath "$INSTDIR"\n'
} >"$files"
{
  (cd "$folder" && find . -type f | sort) | while IFS= read -r f; do
    printf 'Delete "$INSTDIR%s"\n' "$(win "${f#.}")"
  done
  (cd "$folder" && find . -mindepth 1 -type d | sort -r) | while IFS= read -r d; do
    printf 'RMDir "$INSTDIR%s"\n' "$(win "${d#.}")"
  done
} >"$unfiles"

setup=$build/Tarnby-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE="$folder" -DICON="$build/packaging/windows/tarnby.ico" \
  -DOUTFILE="$setup" -DFILES="$files" -DUNFILES="$unfiles" "$here/../../packaging/windows/installer.nsi"
echo "made $zip ($(du -h "$zip" | cut -f1)) and $setup ($(du -h "$setup" | cut -f1))"
