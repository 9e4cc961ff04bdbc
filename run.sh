#!/usr/bin/env bash
# Builds the editor if need be and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" >&2
exec "$root/build/stelvarion" "$@"
