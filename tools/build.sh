#!/usr/bin/env bash
# Configures and builds Fennick into build/ (or $FENNICK_BUILD_DIR): the
# targets named as arguments, or everything when none is named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FENNICK_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} >/dev/null
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build" -j2 "${targets[@]}"
