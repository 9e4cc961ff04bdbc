#!/usr/bin/env bash
# Runs install_packages against a fake sudo, apt-get and dpkg-query, for each kind of user that sudo may meet: one
# whose rule needs no password, one who must type it, one whom sudo refuses, one on a system without sudo, and root.
# The users are played by nobody, so the test needs root; as anyone else it is skipped.
set -euo pipefail
packages_script=$1
if ((EUID != 0)); then
    echo "Skipped: only root can play the other users."
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Open to nobody, who plays the users and keeps the fake sudo's state here.
chmod 1777 "$work"

# A tool folder per case, holding nothing but what the function runs, so that the system's own sudo stays out of reach.
make_tools() {
    local bin=$work/$1
    mkdir -p "$bin"
    local tool
    for tool in cat env grep mktemp rm; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
    cat >"$bin/dpkg-query" <<'END'
#!/bin/bash
printf not-installed
END
    cat >"$bin/apt-get" <<'END'
#!/bin/bash
echo "$([[ $EUID == 0 || -n ${AS_ROOT-} ]] && echo root || echo user): apt-get $*" >>"$CALLS"
END
    if [[ $1 != missing ]]; then
        cat >"$bin/sudo" <<END
#!/bin/bash
policy=$1
END
        cat >>"$bin/sudo" <<'END'
asking=1
if [[ $1 == -n ]]; then asking=; shift; fi
export AS_ROOT=1
# Asks for the password once, as sudo does until its timestamp runs out.
ask() {
    [[ -n $asking ]] || { echo "sudo: a password is required" >&2; exit 1; }
    [[ -e $CALLS.asked ]] || echo "password typed" >>"$CALLS"
    : >"$CALLS.asked"
}
case $policy in
nopasswd)
    # In group sudo, with a rule for the command that needs no password: sudo -v, which checks every rule, still asks
    # for the password that this user does not have.
    if [[ $1 == -v ]]; then
        [[ -n $asking ]] && echo "sudo: 3 incorrect password attempts" >&2 || echo "sudo: a password is required" >&2
        exit 1
    fi
    exec "$@"
    ;;
password)
    ask
    [[ $1 != -v ]] || exit 0
    exec "$@"
    ;;
refused)
    ask
    echo "nobody is not in the sudoers file." >&2
    exit 1
    ;;
esac
END
    fi
    chmod 755 "$bin"/*
}

failures=0
# check CASE AS EXPECTED_STATUS EXPECTED_CALLS [TEXT THAT STDERR MUST HOLD]
check() {
    local case=$1 as=$2 want_status=$3 want_calls=$4 want_text=${5-}
    make_tools "$case"
    export CALLS=$work/$case.calls
    # Left for the fake tools to make: nobody may not write to a file of root's in a sticky folder.
    local run=(env -i "PATH=$work/$case" "CALLS=$CALLS" /bin/bash -c 'source "$0"; install_packages alpha beta'
        "$packages_script")
    [[ $as == root ]] || run=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}")
    local status=0 stderr
    stderr=$("${run[@]}" 2>&1 >/dev/null) || status=$?
    local calls
    calls=$(cat "$CALLS" 2>/dev/null || true)
    if [[ $status != "$want_status" || $calls != "$want_calls" || $stderr != *"$want_text"* ]]; then
        printf '%s\n' "FAILED: $case" "  status $status, wanted $want_status" "  calls:" "$calls" "  wanted:" \
            "$want_calls" "  said:" "$stderr" "  wanted it to say: $want_text"
        failures=$((failures + 1))
    fi
}

install_line="apt-get install -y -qq --no-install-recommends -o APT::Status-Fd=1 alpha beta"
as_root="root: apt-get update -qq
root: $install_line"
root_line="apt-get update && apt-get install --no-install-recommends alpha beta"
check root root 0 "$as_root"
check nopasswd user 0 "$as_root"
check password user 0 "password typed
$as_root" "Installing 2 Debian packages: alpha beta"
check refused user 1 "password typed" "$root_line"
check missing user 1 "" "sudo is not installed.
Run this line as root (for example after su -), then start again:
    $root_line"
((failures == 0))
