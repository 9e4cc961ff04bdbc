#!/usr/bin/env bash
# Runs a command in a virtual X display of its own, which ends after it; the command's exit status is the script's.
# The server chooses a free display itself and names it once it takes connections, so two started at the same moment
# do not clash. It does not start afresh when its last client leaves (-noreset): a program that connects at that
# moment is refused, and its start would seem to fail.
set -euo pipefail
folder=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server" 2>/dev/null; rm -rf "$folder"' EXIT
mkfifo "$folder/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 3>"$folder/display" 2>"$folder/log" &
server=$!
if ! read -r -t 60 number <"$folder/display" || [[ -z $number ]]; then
    echo "The virtual X display did not start:" >&2
    cat "$folder/log" >&2
    exit 1
fi
DISPLAY=:$number "$@"
