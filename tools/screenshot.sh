#!/usr/bin/env bash
# Builds the editor, opens the bundled sample skin on a virtual display, docks
# both tool windows into the main window by dragging their caption bars as a
# user would, and writes a picture of the main window to docs/screenshot.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FENNICK_BUILD_DIR:-$root/build}
output=${1:-$root/docs/screenshot.png}

if [ "${FENNICK_ON_DISPLAY:-}" != 1 ]; then
  "$root/tools/install-deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} >/dev/null
  cmake --build "$build" -j2 --target fennick
  mkdir -p "$(dirname "$output")"
  FENNICK_ON_DISPLAY=1 FENNICK_BUILD_DIR="$build" \
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$(realpath -m "$output")"
fi

# From here on we run on the virtual display.
log=$(mktemp)
"$build/src/app/fennick" "$root/samples/Garnet Sample/skin.xml" >"$log" 2>&1 &
editor=$!
trap 'kill $editor 2>/dev/null || true; rm -f "$log"' EXIT

window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
# Drags with the left button from one point through the others; moves need a
# moment between them or the window system merges them.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.2
  shift 2
  while [ $# -ge 2 ]; do
    xdotool mousemove "$1" "$2"
    sleep 0.15
    shift 2
  done
  xdotool mouseup 1
  sleep 0.5
}

main=$(window '^Fennick Editor')
objectBar=$(window '^Object Toolbar')
navigationBar=$(window '^Navigation Bar')
sleep 1

# The object tool window onto the main window's right edge.
geometry "$main"; mainX=$X; mainY=$Y; mainWidth=$WIDTH
geometry "$objectBar"
drag $((X + 60)) $((Y + 8)) $((X + 40)) $((mainY + 200)) $((mainX + mainWidth + 5)) $((mainY + 200)) \
  $((mainX + mainWidth - 2)) $((mainY + 200))
geometry "$main"
if [ "$WIDTH" -le "$mainWidth" ]; then
  echo "screenshot: the object tool window did not dock" >&2
  exit 1
fi

# The navigation window onto its bottom edge.
geometry "$main"; mainX=$X; mainY=$Y; mainHeight=$HEIGHT
geometry "$navigationBar"
drag $((X + 60)) $((Y + 8)) $((X + 60)) $((Y + 40)) $((mainX + 300)) $((mainY + mainHeight + 5)) \
  $((mainX + 300)) $((mainY + mainHeight - 2))
geometry "$main"
if [ "$HEIGHT" -le "$mainHeight" ]; then
  echo "screenshot: the navigation window did not dock" >&2
  exit 1
fi

xdotool mousemove 1590 990
sleep 1
shot=$(mktemp --suffix=.png)
import -window root "$shot"
convert "$shot" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
rm -f "$shot"
echo "wrote $output (${WIDTH} x ${HEIGHT})"
