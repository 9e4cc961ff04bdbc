#!/usr/bin/env bash
# Builds the optimised editor and its benchmarks, and runs them; without a display, in a virtual one of their own.
# Arguments go to the benchmark program, for example: scripts/bench.sh --benchmark_filter=Drag. The exit status says
# whether every benchmark ran.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh --benchmarks

# Each benchmark runs three times, and its median counts.
run=(build/benchmarks --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@")
if [[ -z ${DISPLAY-} && -z ${WAYLAND_DISPLAY-} ]]; then
    run=(scripts/virtual-display.sh "${run[@]}")
fi
exec "${run[@]}"
