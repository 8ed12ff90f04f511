#!/usr/bin/env bash
# Makes the pictures of the README and the guide afresh: builds the editor,
# runs it on a virtual display on a copy of the bundled sample skin and drives
# it with the mouse and keys as a user would.
#
#   tools/screenshot.sh           the README's picture and the guide's
#   tools/screenshot.sh readme    only docs/screenshot.png
#
# The guide's pictures go to docs/guide/, with saved.diff, the change the
# tour's save made to skin.xml. The editor runs with a configuration of its
# own, so neither your settings nor a remembered window layout get in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FENNICK_BUILD_DIR:-$root/build}
what=${1:-all}
case $what in
  all|readme) ;;
  *) echo "usage: tools/screenshot.sh [readme]" >&2; exit 2 ;;
esac

if [ "${FENNICK_ON_DISPLAY:-}" != 1 ]; then
  "$root/tools/install-deps.sh"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} >/dev/null
  cmake --build "$build" -j2 --target fennick fennick-skin
  FENNICK_ON_DISPLAY=1 FENNICK_BUILD_DIR="$build" \
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$what"
fi

# From here on we run on the virtual display.
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cp -r "$root/samples/Garnet Sample" "$work/skin"
"$build/src/app/fennick" "$work/skin" >"$work/log" 2>&1 &
editor=$!
trap 'kill $editor 2>/dev/null || true; rm -rf "$work"' EXIT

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
    sleep 0.3
    shift 2
  done
  xdotool mouseup 1
  sleep 0.5
}
# Writes the part of the screen that `window` covers (plus `extra` pixels
# below it) to `file`.
shoot() {
  local file=$1 id=$2 extra=${3:-0}
  geometry "$id"
  local shot
  shot=$(mktemp --suffix=.png)
  import -window root "$shot"
  mkdir -p "$(dirname "$file")"
  convert "$shot" -crop "${WIDTH}x$((HEIGHT + extra))+${X}+${Y}" +repage -depth 8 "$file"
  rm -f "$shot"
  echo "wrote $file (${WIDTH} x $((HEIGHT + extra)))"
}
# Keys go to the main window once it has the focus.
focusMain() {
  geometry "$main"
  xdotool mousemove $((X + WIDTH - 40)) $((Y + 8)) click 1
  sleep 0.3
}

main=$(window '^Fennick Editor')
menuBar=21 # its height: the work area starts below it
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

# The navigation window onto the bottom edge of the work area (the sample's
# screens are 480 pixels high; the status bar lies below them).
geometry "$main"; mainX=$X; mainY=$Y; mainHeight=$HEIGHT
geometry "$navigationBar"
drag $((X + 60)) $((Y + 8)) $((X + 60)) $((Y + 40)) $((mainX + 300)) $((mainY + mainHeight + 5)) \
  $((mainX + 300)) $((mainY + menuBar + 480 - 3))
geometry "$main"
if [ "$HEIGHT" -le "$mainHeight" ]; then
  echo "screenshot: the navigation window did not dock" >&2
  exit 1
fi

xdotool mousemove 1590 990
sleep 1
shoot "$root/docs/screenshot.png" "$main"
[ "$what" = readme ] && exit 0

# The guide's tour. Places inside the main window, in its pixels: the work
# area starts below the menu bar; the browser's first thumbnail and the
# navigation window's tabs lie at fixed places in its docked client.
guide=$root/docs/guide
geometry "$main"; mainX=$X; mainY=$Y; mainHeight=$HEIGHT
workX=$((mainX + 1)); workY=$((mainY + menuBar))
browserX=$((mainX + 5)); browserY=$((mainY + menuBar + 480 + 49))
thumbnail() { # index on the screens page: the centre of its picture
  local column=$(($1 % 10)) row=$(($1 / 10)) top=10
  [ "$row" -gt 0 ] && top=$((row * 75))
  echo $((browserX + column * 100 + 28)) $((browserY + top + 17))
}
tab() { # index of a navigation page: the centre of its tab
  local centres=(42 127 228 347)
  echo $((browserX + ${centres[$1]})) $((browserY - 13))
}
click() { # where: "thumbnail N" or "tab N"
  local x y
  read -r x y < <("$@")
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
}
# The pointer away from what a picture shows.
restPointer() { xdotool mousemove $((workX + 700)) $((workY + 300)); sleep 1; }

# 1. Find a screen: five steps on with Ctrl+PgDown to the second mixer, then
# the pointer over its thumbnail for its whole name.
focusMain
xdotool key ctrl+Next ctrl+Next ctrl+Next ctrl+Next ctrl+Next
sleep 1
read -r x y < <(thumbnail 5)
xdotool mousemove "$x" "$y"
sleep 2.5
shoot "$guide/find-a-screen.png" "$main" 40

# 2. Move a button: back home, BUTTON2 (300, 92, 200 x 150) dragged 40 pixels
# right and 8 down.
click thumbnail 0
drag $((workX + 400)) $((workY + 130)) $((workX + 420)) $((workY + 134)) $((workX + 440)) $((workY + 138))
restPointer
shoot "$guide/move-a-button.png" "$main"

# 3. Every caption of the skin larger: the Global Properties page, its size
# box set to 20.
click tab 3
xdotool mousemove $((browserX + 248)) $((browserY + 61)) click --repeat 2 1
sleep 0.3
xdotool type --delay 150 20
restPointer
shoot "$guide/global-font.png" "$main"

# 4. Check sizes: the Utilities screen states a height its image does not
# have, and the editor offers to fix it; No keeps the skin as it is.
click tab 0
click thumbnail 22
question=$(window '^Fennick V0.60')
shoot "$guide/size-check.png" "$question"
xdotool key --window "$question" n
sleep 1

# 5. Undo: one step back (the larger captions), then Windows > History.
focusMain
xdotool key ctrl+z
sleep 1
xdotool key alt+w h
history=$(window '^History$')
sleep 0.5
geometry "$main"
xdotool windowmove "$history" $((X + WIDTH + 10)) "$Y"
sleep 0.5
shoot "$guide/history.png" "$history"

# 6. Save, and what the save changed in skin.xml.
focusMain
xdotool key ctrl+s
sleep 1
(cd "$work" && diff -u "$root/samples/Garnet Sample/skin.xml" skin/skin.xml \
  | sed -e "1s|.*|--- Garnet Sample/skin.xml (as shipped)|" -e "2s|.*|+++ Garnet Sample/skin.xml (saved)|") \
  >"$guide/saved.diff" || true
echo "wrote $guide/saved.diff ($(grep -c '^[-+][^-+]' "$guide/saved.diff") changed lines)"
