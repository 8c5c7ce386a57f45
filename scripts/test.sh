#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: once in a normal build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then a minute of each of the
# store's fuzz targets; last, the build with the X11 backend alone.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_missing_packages

build_main
# The benchmarks run on demand, but they are built here so that they keep compiling.
cmake --build "$top/build" --target benchmark_programs -j"$(nproc)"
ctest --test-dir "$top/build" --output-on-failure

build "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELLORA_SANITIZE=ON -DVELLORA_WERROR=ON
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp:print_suppressions=0} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
    ctest --test-dir "$top/build-sanitize" --output-on-failure

# About a minute of each fuzz target over the committed seeds (longer: scripts/fuzz.sh).
build_fuzz -DVELLORA_FUZZ_SECONDS=60
ctest --test-dir "$top/build-fuzz" --output-on-failure -L fuzz

# The program with the X11 backend alone: no wlroots, no portal, no input methods,
# and so no wayland-client and no libibus; the tests of what it leaves out are not built.
build "$top/build-minimal" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORA_WERROR=ON \
    -DVELLORA_WITH_WAYLAND=OFF -DVELLORA_WITH_PORTAL=OFF -DVELLORA_WITH_INPUT_METHODS=OFF
if readelf -d "$top/build-minimal/src/app/vellora-manager" | grep -E 'NEEDED.*(wayland|ibus)'; then
    echo "error: the build without those backends still links the libraries above" >&2
    exit 1
fi
ctest --test-dir "$top/build-minimal" --output-on-failure
