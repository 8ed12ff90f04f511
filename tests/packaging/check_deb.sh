#!/usr/bin/env bash
# `cpack -G DEB` makes a package that holds exactly the files of
# installed-files.txt under /usr, stripped, depends on Qt's libraries and
# its platform plugins, and carries the version its programs print.
set -euo pipefail
build=$1 source=$2
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "SKIP: dpkg-deb or dpkg-shlibdeps is not installed (packages dpkg, dpkg-dev)"
  exit 77
fi
. "$(dirname "$0")/installed_tree.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/fennick_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "FAIL: cpack made no single fennick_*.deb:" "$work"/*.deb >&2
  exit 1
fi
deb=${debs[0]}
dpkg-deb -x "$deb" "$work/root"
check_installed_tree "$work/root/usr" "$source"
if find "$work/root" -mindepth 1 -maxdepth 1 -not -name usr | grep -q .; then
  echo "FAIL: the package installs outside /usr" >&2
  exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libpugixml1v5 qt6-qpa-plugins; do
  if [[ $depends != *"$needed"* ]]; then
    echo "FAIL: Depends lacks $needed: $depends" >&2
    exit 1
  fi
done
# One version: the package's, the one both programs print and the manual
# pages' own.
version=$(dpkg-deb -f "$deb" Version)
for program in fennick fennick-skin; do
  shown=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/$program" --version)
  if [ "$shown" != "$program $version" ]; then
    echo "FAIL: $program --version says \"$shown\", the package is $version" >&2
    exit 1
  fi
  if ! zcat -f "$work/root/usr/share/man/man1/$program.1"* | grep -q "^\.TH .*\"Fennick $version\""; then
    echo "FAIL: the manual page of $program does not name version $version" >&2
    exit 1
  fi
done
echo "$(basename "$deb") in order; version $version; Depends: $depends"
