#!/usr/bin/env bash
# Installs what is missing and builds the optimised editor, build/stelvarion. With --tests, the tests as well.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

packages=("${BUILD_PACKAGES[@]}")
options=(-DSTELVARION_TESTS=OFF)
if [[ ${1-} == --tests ]]; then
    packages+=("${TEST_PACKAGES[@]}")
    options=(-DSTELVARION_TESTS=ON)
fi
[[ -z ${CI-} ]] || options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

install_packages "${packages[@]}"
cmake --preset release --log-level=WARNING "${options[@]}" >/dev/null
cmake --build build
