# Sourced by run.sh and test.sh: installs missing Debian packages, builds with CMake.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -vE '^[[:space:]]*(#|$)' "$top/scripts/packages.txt")
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then
            as_root=(sudo)
        else
            echo "error: these Debian packages are missing and installing them needs root or sudo: ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing Debian packages: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The one build of the program that run.sh, try-headless.sh and test.sh share: the
# same folder and the same options, so that none of them builds it again.
build_main() {
    build "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORA_WERROR=ON
}

has_display() {
    [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]
}

# build DIR [CMAKE OPTIONS...]
build() {
    local dir=$1
    shift
    cmake -S "$top" -B "$dir" "$@"
    cmake --build "$dir" -j"$(nproc)"
}

# The store's libFuzzer targets, in a build folder of their own: clang, coverage and
# sanitizers throughout.
build_fuzz() {
    CC=clang CXX=clang++ build "$top/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORA_FUZZ=ON -DVELLORA_WERROR=ON "$@"
}
