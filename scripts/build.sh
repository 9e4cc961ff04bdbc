#!/usr/bin/env bash
# Installs what is missing and builds the optimised editor, build/stelvarion. With --tests, the tests and the
# benchmarks as well; with --benchmarks, the benchmarks alone, which need none of the tests' packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

packages=("${BUILD_PACKAGES[@]}")
options=(-DSTELVARION_TESTS=OFF -DSTELVARION_BENCHMARKS=OFF)
case ${1-} in
--tests)
    packages+=("${TEST_PACKAGES[@]}")
    options=(-DSTELVARION_TESTS=ON -DSTELVARION_BENCHMARKS=ON)
    ;;
--benchmarks)
    packages+=("${BENCHMARK_PACKAGES[@]}")
    options=(-DSTELVARION_TESTS=OFF -DSTELVARION_BENCHMARKS=ON)
    ;;
esac
[[ -z ${CI-} ]] || options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

install_packages "${packages[@]}"
cmake --preset release --log-level=WARNING "${options[@]}" >/dev/null
cmake --build build
