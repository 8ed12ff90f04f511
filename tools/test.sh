#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   tools/test.sh             the suite; then, under AddressSanitizer and
#                             UndefinedBehaviorSanitizer (build-sanitize/), a 20 s run
#                             of every fuzz target and the document, preview and
#                             skintool tests
#   tools/test.sh --sanitize  the whole suite under the sanitizers instead
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
if [ "${1:-}" = "--sanitize" ]; then
  cmake --preset sanitize -S "$root" >/dev/null
  cmake --build --preset sanitize
  cd "$root" && exec ctest --preset sanitize
fi
"$root/tools/build.sh"
(cd "${FENNICK_BUILD_DIR:-$root/build}" && ctest --output-on-failure -j2)

"$root/tools/fuzz.sh" 20
cmake --build --preset sanitize --target document_tests preview_tests skintool_tests
cd "$root" && ctest --preset sanitize -L '^(document|preview|skintool)_tests$'
