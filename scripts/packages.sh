# The Debian packages that the project needs, and a function that installs the missing ones. Sourced, not run.

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libgsf-1-dev libx11-dev
    fonts-liberation fonts-noto-cjk
)
# With the word processor that Insert into Word reaches, for its test: the editor itself runs without it.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libreoffice-writer python3-uno)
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
            echo "Please install these packages first: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
