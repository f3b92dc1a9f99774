# shellcheck shell=bash
# Sourced by the scripts that wait for another process: a server, a game, the store on the disk.

# The wall clock, in microseconds.
microseconds_now() {
    echo "${EPOCHREALTIME//[!0-9]/}"
}

# Usage: await SECONDS WHAT COMMAND...
# Runs COMMAND every 50 ms until it succeeds. Fails, saying what it waited for, once SECONDS (a
# whole number) of real time have gone by. A bound in tries, or a fixed sleep, runs out early on a
# loaded machine.
await() {
    local limit=$1 what=$2
    local deadline=$(($(microseconds_now) + limit * 1000000))
    shift 2
    until "$@"; do
        if (($(microseconds_now) >= deadline)); then
            echo "Gave up after $limit s of waiting until $what" >&2
            return 1
        fi
        sleep 0.05
    done
}
