#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: once in a normal build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then a minute of each of the
# store's fuzz targets.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_missing_packages

build_main
ctest --test-dir "$top/build" --output-on-failure

build "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELLORA_SANITIZE=ON -DVELLORA_WERROR=ON
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp:print_suppressions=0} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
    ctest --test-dir "$top/build-sanitize" --output-on-failure

# About a minute of each fuzz target over the committed seeds (longer: scripts/fuzz.sh).
build_fuzz -DVELLORA_FUZZ_SECONDS=60
ctest --test-dir "$top/build-fuzz" --output-on-failure -L fuzz
