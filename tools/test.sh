#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   tools/test.sh             the suite; then, under AddressSanitizer and
#                             UndefinedBehaviorSanitizer (build-sanitize/), a 20 s run
#                             of every fuzz target and the document, preview and
#                             skintool tests; then the document tests under
#                             ThreadSanitizer (build-tsan/)
#   tools/test.sh --sanitize  the whole suite under the sanitizers instead
#   tools/test.sh --tsan      only the document tests under ThreadSanitizer
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"

# A load lists the skin's nodes on a thread of its own while the editor reads
# the document: its tests run under ThreadSanitizer.
thread_checks() {
  cmake --preset tsan -S "$root" >/dev/null
  cmake --build --preset tsan --target document_tests
  cd "$root" && ctest --preset tsan -L '^document_tests$'
}

case "${1:-}" in
--sanitize)
  cmake --preset sanitize -S "$root" >/dev/null
  cmake --build --preset sanitize
  cd "$root" && exec ctest --preset sanitize
  ;;
--tsan)
  thread_checks
  exit
  ;;
esac
"$root/tools/build.sh"
(cd "${FENNICK_BUILD_DIR:-$root/build}" && ctest --output-on-failure -j2)

"$root/tools/fuzz.sh" 20
cmake --build --preset sanitize --target document_tests preview_tests skintool_tests
(cd "$root" && ctest --preset sanitize -L '^(document|preview|skintool)_tests$')
thread_checks
