#!/usr/bin/env bash
# Builds the optimised editor and its benchmarks, and runs them; without a display, in a virtual one. Arguments go to
# the benchmark program, for example: scripts/bench.sh --benchmark_filter=Drag
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh --tests

# Each benchmark runs three times, and its median counts.
run=(build/benchmarks --benchmark_repetitions=3 --benchmark_report_aggregates_only=true "$@")
if [[ -z ${DISPLAY-} && -z ${WAYLAND_DISPLAY-} ]]; then
    run=(xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "${run[@]}")
fi
exec "${run[@]}"
