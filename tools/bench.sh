#!/usr/bin/env bash
# Builds the benchmarks, runs each one and prints a Markdown table of the
# ratios they report: an operation against its floor, measured in the same
# run, so the figure says how close to the floor the operation is and does
# not depend on the machine.
#   tools/bench.sh                 every benchmark, 3 repetitions, medians
#   tools/bench.sh FILTER          only benchmarks whose name matches FILTER
#   BENCH_REPETITIONS=N tools/bench.sh
#   tools/bench.sh --table         the table of the last results, run nothing
# The raw JSON and the messages of each binary are kept in build/bench-results/.
# display_bench, which times the editor as a user sees it on a display (start
# to first screen, click to screen), runs under a virtual X display of its
# own; it is built only where the X libraries are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FENNICK_BUILD_DIR:-$root/build}
filter=${1:-.}
only_table=false
[ "$filter" = "--table" ] && only_table=true
repetitions=${BENCH_REPETITIONS:-3}
command -v python3 >/dev/null || { echo "tools/bench.sh needs python3 to read the results" >&2; exit 2; }

mapfile -t benches < <(sed -n 's/^add_executable(\([a-z_]*_bench\) .*/\1/p' "$root/bench/CMakeLists.txt")
display_bench=display_bench
results=$build/bench-results
failed=()
if ! $only_table; then
  # The editor's own build: ratios need no separate optimised copy.
  cmake -S "$root" -B "$build" -DFENNICK_BUILD_BENCHMARKS=ON >/dev/null
  targets=()
  for bench in "${benches[@]}"; do targets+=(--target "$bench"); done
  # (grep reads to the end: a pipe closed early would fail the pipeline)
  cmake --build "$build" --target help | grep -w "$display_bench" >/dev/null && targets+=(--target "$display_bench")
  cmake --build "$build" -j2 "${targets[@]}" >/dev/null

  mkdir -p "$results"
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
  for bench in "${benches[@]}"; do
    echo "running $bench" >&2
    "$build/bench/$bench" --benchmark_filter="$filter" --benchmark_repetitions="$repetitions" \
      --benchmark_report_aggregates_only=true --benchmark_format=json >"$results/$bench.json" 2>"$results/$bench.log" \
      || failed+=("$bench")
  done
  if [ -x "$build/bench/$display_bench" ]; then
    echo "running $display_bench" >&2
    # Room for a 1920 x 1080 screen with the navigation window below it.
    xvfb-run -a -s "-screen 0 2600x1800x24 -noreset" "$build/bench/$display_bench" --benchmark_filter="$filter" \
      --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true --benchmark_format=json \
      >"$results/$display_bench.json" 2>"$results/$display_bench.log" || failed+=("$display_bench")
  fi
fi

python3 - "$results" "${benches[@]}" "$display_bench" <<'EOF'
import json, sys
folder, benches = sys.argv[1], sys.argv[2:]
print("| Benchmark | Case | Median time | Ratio to its floor |")
print("|---|---|---:|---:|")
for bench in benches:
    try:
        with open(f"{folder}/{bench}.json") as f:
            text = f.read()
    except FileNotFoundError:
        continue
    # A binary none of whose benchmarks matches the filter writes nothing,
    # and one that failed may have written half a report.
    try:
        runs = json.loads(text).get("benchmarks", []) if text.strip() else []
    except json.JSONDecodeError:
        runs = []
    for run in runs:
        if run.get("aggregate_name", "median") != "median" or "ratio" not in run:
            continue
        name, *arguments = run["run_name"].split("/")
        # How a benchmark was run says nothing about what it measures.
        case = "/".join(a for a in arguments if a != "manual_time" and not a.startswith(("iterations:", "min_time:")))
        milliseconds = run["real_time"] / {"ns": 1e6, "us": 1e3, "ms": 1, "s": 1e-3}[run["time_unit"]]
        time = f"{milliseconds:.3g} ms" if milliseconds < 1000 else f"{milliseconds:.0f} ms"
        print(f'| {bench}: {name} | {case or "-"} | {time} | {run["ratio"]:.2f} |')
EOF
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed (see $results): ${failed[*]}" >&2
  exit 1
fi
