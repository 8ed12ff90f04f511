#!/usr/bin/env bash
# The manual pages format without a warning, and fennick-skin.1 names every
# command and every option that the tool's own --help lists.
set -euo pipefail
fennick_skin=$1 mandir=$2
if ! command -v groff >/dev/null; then
  echo "SKIP: groff is not installed (package groff-base)"
  exit 77
fi
for page in "$mandir"/fennick.1 "$mandir"/fennick-skin.1; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "FAIL: $page: $warnings" >&2
    exit 1
  fi
done
page=$(sed 's/\\-/-/g' "$mandir/fennick-skin.1")
missing=()
commands=$("$fennick_skin" --help | awk '/^Commands:/ {on = 1; next} on && /^  [a-z]/ {print $1}')
for command in $commands; do
  grep -qx "\.B $command" <<<"$page" || missing+=("command $command")
  for option in $("$fennick_skin" "$command" --help | grep -oE '^  (-[a-zA-Z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    grep -qF -- "$option" <<<"$page" || missing+=("$command $option")
  done
done
for option in --help --version; do
  grep -qF -- "$option" <<<"$page" || missing+=("$option")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: fennick-skin.1 does not describe: ${missing[*]}" >&2
  exit 1
fi
echo "manual pages in order; fennick-skin.1 covers: $(echo $commands)"
