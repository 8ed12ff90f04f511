#!/usr/bin/env bash
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-sanitize/ and runs each for SECONDS (default 60) over its seed
# corpus in fuzz/corpus/. Inputs the runs find go to build-sanitize/fuzz-corpus/,
# never into the repository; a failing input is kept in build-sanitize/fuzz-findings/
# and the script stops with status 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$root/build-sanitize

declare -A seeds=(
  [fuzz_skin_open]=skin
  [fuzz_load_save]=skin
  [fuzz_template]=template
  [fuzz_value_forms]=values
  [fuzz_element_paths]=paths
)

cmake --preset sanitize -S "$root" >/dev/null
cmake --build --preset sanitize --target fuzzers

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/fuzz/leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/fennick-fuzz-$(id -u)}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
findings=$build/fuzz-findings
mkdir -p "$findings"
for target in fuzz_skin_open fuzz_load_save fuzz_template fuzz_value_forms fuzz_element_paths; do
  work=$build/fuzz-corpus/$target
  mkdir -p "$work"
  echo "== $target for ${seconds}s"
  if ! "$build/fuzz/$target" "$work" "$root/fuzz/corpus/${seeds[$target]}" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" >"$build/fuzz-$target.log" 2>&1; then
    tail -n 60 "$build/fuzz-$target.log"
    echo "$target failed: the input is in $findings; run it again with $build/fuzz/$target FILE"
    exit 1
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$build/fuzz-$target.log" | tr '\n' ' '
  echo
done
