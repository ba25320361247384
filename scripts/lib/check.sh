# shellcheck shell=bash
# The checks of the scripts that test what the build delivers (scripts/check-package, the Windows
# checks in tests/windows/): each check prints one line, ok or FAIL, and counts; check_report
# prints the count and gives the exit status. Sourced, not run.
#
#   check WHAT ACTUAL EXPECTED    passes when ACTUAL is EXPECTED
#   check_true WHAT COMMAND...    passes when COMMAND succeeds; its output shows when it fails
#   check_report NAME             prints "NAME: P passed, F failed"; fails when any check failed

check_passes=0
check_failures=0
check_reported=no

check() {
    if [ "$2" = "$3" ]; then
        check_passes=$((check_passes + 1))
        printf '  ok    %s: %s\n' "$1" "$2"
    else
        check_failures=$((check_failures + 1))
        printf '  FAIL  %s: "%s", expected "%s"\n' "$1" "$2" "$3"
    fi
}

check_true() {
    local what=$1 output
    shift
    if output=$("$@" 2>&1); then
        check_passes=$((check_passes + 1))
        printf '  ok    %s\n' "$what"
    else
        check_failures=$((check_failures + 1))
        printf '  FAIL  %s\n' "$what"
        [ -z "$output" ] || sed 's/^/          /' <<<"$output"
    fi
}

check_report() {
    check_reported=yes
    echo "$1: $check_passes passed, $check_failures failed"
    [ "$check_failures" -eq 0 ] && [ "$check_passes" -gt 0 ]
}
