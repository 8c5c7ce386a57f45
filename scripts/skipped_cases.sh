# Sourced by test.sh: gathers the test cases that skipped at each stage from ctest's
# log (QTest's "SKIP   : Class::case(row) reason", and "SKIP: name: reason" from the
# shell tests) and names them all in the last line, so that a green run says what it
# did not cover.
skipped_cases_file=$(mktemp)

# note_skipped_cases STAGE BUILD_DIR: after a ctest run in BUILD_DIR.
note_skipped_cases() {
    local stage=$1 log=$2/Testing/Temporary/LastTest.log
    [ -f "$log" ] || return 0
    # A row's name may hold parentheses: they pair up.
    perl -ne 'print "$1\t$3\n" if /^SKIP   : (\w+::\w+(\((?:[^()]++|(?2))*\))?) ?(.*)$/;
              print "$1\t$2\n" if /^SKIP: ([^:]+): (.*)$/' "$log" |
        sed "s/\$/\t$stage/" >>"$skipped_cases_file"
}

# note_skipped_stage WHAT REASON: a part of the run that did not run at all.
note_skipped_stage() {
    printf '%s\t%s\t%s\n' "$1" "$2" "not run" >>"$skipped_cases_file"
}

# The last line of the run (an EXIT trap): each skipped case once, with why and at
# which stages.
report_skipped_cases() {
    local status=$? count until=
    [ "$status" -eq 0 ] || until=" (the run stopped at a failure: stages up to it only)"
    count=$(cut -f1,2 "$skipped_cases_file" | sort -u | wc -l)
    if [ "$count" -eq 0 ]; then
        echo "Skipped$until: nothing, every test case ran"
    else
        echo "Skipped$until, so not covered by this run: $count test case(s): $(awk -F'\t' '
            { key = $1 "\t" $2 }
            !(key in stages) { order[++n] = key; stages[key] = $3; next }
            { stages[key] = stages[key] ", " $3 }
            END {
                for (i = 1; i <= n; i++) {
                    split(order[i], part, "\t")
                    printf "%s%s: %s [%s]", (i > 1 ? "; " : ""), part[1], part[2], stages[order[i]]
                }
            }' "$skipped_cases_file")"
    fi
    rm -f "$skipped_cases_file"
}
