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
        local refusal=
        if ! command -v sudo >/dev/null; then
            refusal="sudo is not installed"
        # Asks nothing: sudo either lets the user in, wants the password (which it asks for below), or refuses.
        elif ! refusal=$(LC_ALL=C sudo -n -v 2>&1) && [[ $refusal != *"password is required"* ]]; then
            refusal="you may not use sudo"
        else
            refusal=
        fi
        if [[ -n $refusal ]]; then
            printf '%s\n' "Debian packages that are needed are missing, and cannot be installed from here: $refusal." \
                "Run this line as root (for example after su -), then start again:" \
                "    apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi

    # Named before sudo asks for the password, so that the user knows what the password is for.
    local noun="packages" are="are"
    ((${#missing[@]} > 1)) || noun="package" are="is"
    echo "Installing ${#missing[@]} Debian $noun: ${missing[*]}" >&2
    if ((${#as_root[@]})) && ! sudo -v; then
        return 1
    fi
    local log
    log=$(mktemp)
    if "${as_root[@]}" apt-get update -qq >"$log" 2>&1 &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            -o APT::Status-Fd=1 "${missing[@]}" 2>&1 | show_install_progress "$log" &&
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
