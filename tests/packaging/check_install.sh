#!/usr/bin/env bash
# `cmake --install` of a Release configuration into a scratch prefix puts in
# place exactly the files of installed-files.txt, with stripped programs.
set -euo pipefail
build=$1 source=$2
. "$(dirname "$0")/installed_tree.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --config Release --prefix "$prefix" >/dev/null
check_installed_tree "$prefix" "$source"
echo "installed tree in order"
