#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: once in a normal build, again in
# three other languages, and once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then a minute of each of the store's fuzz targets; last,
# the build with the X11 backend alone. The last line names the test cases that
# skipped, and why.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
source "$top/scripts/skipped_cases.sh"
trap report_skipped_cases EXIT
install_missing_packages packages-run.txt packages-headless.txt packages-test.txt

build_main
# The benchmarks run on demand, but they are built here so that they keep compiling.
cmake --build "$top/build" --target benchmark_programs -j"$(nproc)"
ctest --test-dir "$top/build" --output-on-failure
note_skipped_cases "normal build" "$top/build"

# The tests pass in any language, and the system's messages the program quotes are
# in the user's. The bare root's install is the same in every language: left out.
languages=(de_DE.UTF-8 fr_FR.UTF-8 ru_RU.UTF-8)
if generate_locales "${languages[@]}"; then
    for language in "${languages[@]}"; do
        echo "== the normal build's tests in $language"
        LANG=$language LC_ALL=$language LANGUAGE= ctest --test-dir "$top/build" --output-on-failure -LE bare_root
        note_skipped_cases "$language" "$top/build"
    done
else
    echo "Skipping the tests in ${languages[*]}: the locales are missing and generating them needs root or sudo"
    note_skipped_stage "the normal build's tests in ${languages[*]}" "the locales are missing; generating them needs root or sudo"
fi

build "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVELLORA_SANITIZE=ON -DVELLORA_WERROR=ON
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} \
LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp:print_suppressions=0} \
UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
    ctest --test-dir "$top/build-sanitize" --output-on-failure
note_skipped_cases "sanitizers" "$top/build-sanitize"

# About a minute of each fuzz target over the committed seeds (longer: scripts/fuzz.sh).
build_fuzz -DVELLORA_FUZZ_SECONDS=60
ctest --test-dir "$top/build-fuzz" --output-on-failure -L fuzz
note_skipped_cases "fuzz" "$top/build-fuzz"

# The program with the X11 backend alone: no wlroots, no portal, no input methods,
# and so no wayland-client and no libibus; the tests of what it leaves out are not built.
build "$top/build-minimal" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLORA_WERROR=ON \
    -DVELLORA_WITH_WAYLAND=OFF -DVELLORA_WITH_PORTAL=OFF -DVELLORA_WITH_INPUT_METHODS=OFF
if readelf -d "$top/build-minimal/src/app/vellora-manager" | grep -E 'NEEDED.*(wayland|ibus)'; then
    echo "error: the build without those backends still links the libraries above" >&2
    exit 1
fi
ctest --test-dir "$top/build-minimal" --output-on-failure
note_skipped_cases "X11 backend alone" "$top/build-minimal"
