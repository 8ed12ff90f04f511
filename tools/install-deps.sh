#!/usr/bin/env bash
# Installs the Debian 12 packages Fennick needs to build, test and run, and
# nothing when they are all present already.
set -euo pipefail

packages=(
  build-essential cmake ccache
  qt6-base-dev qt6-qpa-plugins libpugixml-dev
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth
  xdotool imagemagick
  # the end-to-end benchmark reads the display back and clicks through the X server
  libx11-dev libxext-dev libxtst-dev libxdamage-dev
  # the desktop files' validators, and the icon renderer of tools/render-icons.sh
  desktop-file-utils appstream librsvg2-bin
  # the manual pages' formatter for their test
  groff-base
  # comparing a skin with a revision of its repository, and the tests of it
  git
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
