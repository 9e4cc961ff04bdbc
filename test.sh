#!/usr/bin/env bash
# Builds and runs every test. Arguments go to ctest, for example: ./test.sh -R Vessel
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh --tests
ctest --test-dir build --parallel "$(nproc)" --output-on-failure "$@"
