#!/usr/bin/env bash
# run_validator.sh PACKAGE TOOL ARGUMENTS...: runs a validator that is only
# there when its Debian package is installed, and reports a skip otherwise.
set -euo pipefail
package=$1 tool=$2
shift 2
if ! command -v "$tool" >/dev/null; then
  echo "SKIP: $tool is not installed (package $package)"
  exit 77
fi
exec "$tool" "$@"
