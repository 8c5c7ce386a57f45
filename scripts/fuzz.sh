#!/usr/bin/env bash
# Runs each of the store's fuzz targets for SECONDS (default 600), one after another,
# growing the corpus in build-fuzz/; inputs that break a check are saved there as
# crash-* files, to reproduce with: build-fuzz/tests/fuzz/fuzz_TARGET FILE
#   scripts/fuzz.sh [SECONDS] [TARGET...]     TARGET: reg_round_trip settings key_paths csv_round_trip
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_missing_packages packages-run.txt packages-test.txt

seconds=${1:-600}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(reg_round_trip settings key_paths csv_round_trip)

build_fuzz
dir=$top/build-fuzz/tests/fuzz
status=0
for target in "${targets[@]}"; do
    echo "== fuzz_$target for $seconds s"
    mkdir -p "$dir/corpus/$target"
    LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/lsan.supp:print_suppressions=0} \
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
        "$dir/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=30 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$dir/fuzz_$target-" \
        "$dir/corpus/$target" "$top/tests/fuzz/corpus/$target" || status=1
done
exit $status
