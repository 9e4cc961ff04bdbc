#!/usr/bin/env bash
# Builds the optimised editor and makes the Debian package of it, build/stelvarion_<version>_<arch>.deb.
# Install that with: sudo apt install ./build/stelvarion_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

# All at once, so that a user who has to ask for them asks once.
install_packages "${PACKAGE_PACKAGES[@]}" "${BUILD_PACKAGES[@]}"
scripts/build.sh
(cd build && cpack)
