# The Debian packages that the project needs, and a function that installs the missing ones. Sourced, not run.

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libgsf-1-dev libx11-dev
    fonts-liberation fonts-noto-cjk
)
# With the word processor that Insert into Word reaches, for its test, and the PDF reader that the printing tests read
# the printed files with: the editor itself runs without them.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb libreoffice-writer python3-uno poppler-utils)
# The benchmarks, with the virtual display that they run in where there is none.
BENCHMARK_PACKAGES=(libbenchmark-dev xvfb)
# dpkg-shlibdeps, which finds the package's dependencies, needs file to tell programs from other files.
PACKAGE_PACKAGES=(dpkg-dev file)

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; make sure that the equivalents of these packages are installed: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            refuse_install "sudo is not installed" "${missing[@]}"
            return 1
        fi
        # Not probed with sudo -v, which asks for a password wherever any of the user's rules needs one, even where
        # the rule that lets the user run apt-get needs none: apt-get itself is tried without a password first.
        as_root=(sudo -n)
    fi

    # Named before sudo asks for the password, so that the user knows what the password is for.
    local noun="packages" are="are"
    ((${#missing[@]} > 1)) || noun="package" are="is"
    echo "Installing ${#missing[@]} Debian $noun: ${missing[*]}" >&2
    local log status=0
    log=$(mktemp)
    # In the C locale, so that sudo's messages can be told from apt's.
    LC_ALL=C "${as_root[@]}" apt-get update -qq >"$log" 2>&1 || status=$?
    if ((status)) && ((${#as_root[@]})) && grep -q '^sudo: a password is required' "$log"; then
        as_root=(sudo)
        status=0
        LC_ALL=C sudo apt-get update -qq >"$log" 2>&1 || status=$?
    fi
    if ((status)) && ((${#as_root[@]})) && grep -q '^sudo: \|^Sorry, user \|not in the sudoers' "$log"; then
        cat "$log" >&2
        rm -f "$log"
        refuse_install "sudo does not let you install them" "${missing[@]}"
        return 1
    fi
    # apt-get alone, as in the probe, since that may be all that a rule lets the user run: sudo drops the front end
    # chosen here, but with no terminal to ask on, debconf takes the default answers all the same.
    if ((status == 0)) &&
        DEBIAN_FRONTEND=noninteractive TERM=dumb "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
            -o APT::Status-Fd=1 "${missing[@]}" </dev/null 2>&1 | show_install_progress "$log" &&
        ((PIPESTATUS[0] == 0)); then
        echo "The $noun $are installed." >&2
        rm -f "$log"
        return 0
    fi
    echo "Installing the $noun failed:" >&2
    cat "$log" >&2
    rm -f "$log"
    return 1
}

# Says why the packages cannot be installed, and shows the line that installs them as root.
refuse_install() {
    local reason=$1
    shift
    printf '%s\n' "Debian packages that are needed are missing, and cannot be installed from here: $reason." \
        "Run this line as root (for example after su -), then start again:" \
        "    apt-get update && apt-get install --no-install-recommends $*" >&2
}

# Reads apt's output and status lines: shows one line of progress on a terminal, and keeps the rest in the log file
# that is printed if the installation fails.
show_install_progress() {
    local log=$1 line field fields
    while IFS= read -r line; do
        case $line in
        dlstatus:* | pmstatus:*)
            [[ -t 2 ]] || continue
            # kind:package:percent:description, where the package may have an architecture after a colon.
            IFS=: read -ra fields <<<"$line"
            for field in "${fields[@]:2}"; do
                if [[ $field =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
                    # Cleared first: "Installing" is shorter than "Downloading", whose end would stay behind it.
                    printf '\r\033[K%s %3d%%' "$([[ $line == dl* ]] && echo Downloading || echo Installing)" \
                        "${field%.*}" >&2
                    break
                fi
            done
            ;;
        *) printf '%s\n' "$line" >>"$log" ;;
        esac
    done
    [[ ! -t 2 ]] || printf '\r\033[K' >&2
}
