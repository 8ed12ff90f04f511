#!/usr/bin/env bash
# Opens the editor on the skin given (a skin.xml or its folder), or on the
# bundled sample skin: checks for a display first, installs what is missing,
# and builds only the editor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): Fennick is a desktop program." >&2
  echo "Run this on a desktop, or try: xvfb-run -a tools/run.sh" >&2
  exit 2
fi
"$root/tools/install-deps.sh"
"$root/tools/build.sh" fennick
exec "${FENNICK_BUILD_DIR:-$root/build}/src/app/fennick" "${1:-$root/samples/Garnet Sample}"
