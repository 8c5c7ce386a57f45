# Sourced by run.sh and test.sh: installs missing Debian packages, builds with CMake.
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the command prefix that runs a command as root: nothing for root, sudo
# otherwise; fails when neither is at hand.
root_prefix() {
    if [ "$(id -u)" -eq 0 ]; then
        return 0
    elif command -v sudo >/dev/null; then
        echo sudo
    else
        return 1
    fi
}

# install_missing_packages LIST...: the packages of the lists in scripts/ (one a line)
# that are not installed yet.
install_missing_packages() {
    local wanted=() missing=() package list
    for list in "$@"; do
        mapfile -t -O ${#wanted[@]} wanted < <(grep -vE '^[[:space:]]*(#|$)' "$top/scripts/$list")
    done
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local as_root
    as_root=$(root_prefix) || {
        echo "error: these Debian packages are missing and installing them needs root or sudo: ${missing[*]}" >&2
        exit 1
    }
    echo "Installing Debian packages: ${missing[*]}"
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# missing_locales LOCALE...: prints those of the locales that are not generated.
missing_locales() {
    local name have
    have=$(locale -a 2>/dev/null | sed 's/\.utf8$/.UTF-8/')
    for name in "$@"; do
        grep -qxF "$name" <<<"$have" || echo "$name"
    done
}

# generate_locales LOCALE...: generates the UTF-8 locales that are missing, as Debian
# does (enabled in /etc/locale.gen, then locale-gen); fails when that needs root
# and there is neither root nor sudo.
generate_locales() {
    local missing as_root name
    mapfile -t missing < <(missing_locales "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    as_root=$(root_prefix) || return 1
    echo "Generating locales: ${missing[*]}"
    for name in "${missing[@]}"; do
        if grep -qE "^#? *${name//./\\.} UTF-8\$" /etc/locale.gen; then
            $as_root sed -i -E "s/^# *(${name//./\\.} UTF-8)\$/\\1/" /etc/locale.gen
        else
            echo "$name UTF-8" | $as_root tee -a /etc/locale.gen >/dev/null
        fi
    done
    $as_root locale-gen >/dev/null
    [ -z "$(missing_locales "$@")" ]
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
