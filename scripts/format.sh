#!/usr/bin/env bash
# Formats every C++ file in place. With --check, only reports the files that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} != --check ]] || mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -P4 -n50 clang-format "${mode[@]}"
