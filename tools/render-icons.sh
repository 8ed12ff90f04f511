#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG into the hicolor
# folders under data/icons. Run it after changing the SVG and commit the
# result (rsvg-convert comes with tools/install-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
icons=$root/data/icons/hicolor
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" "$icons/scalable/apps/fennick.svg" \
    --output "$icons/${size}x${size}/apps/fennick.png"
done
echo "rendered $(ls "$icons" | grep -c x) PNG sizes into $icons"
