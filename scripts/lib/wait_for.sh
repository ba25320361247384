# shellcheck shell=bash
# Waiting for a condition rather than for a time that is hoped to be long enough. Sourced, not run.
#
#   wait_for SECONDS COMMAND...
#
# Runs COMMAND every tenth of a second until it succeeds, for at most SECONDS (a whole number);
# fails when it never did. COMMAND runs in the calling shell, so it may set variables there.
wait_for() {
    local now=${EPOCHREALTIME/[.,]/}
    local deadline=$((now + $1 * 1000000))
    shift
    until "$@"; do
        now=${EPOCHREALTIME/[.,]/}
        [ "$now" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
