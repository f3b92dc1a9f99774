#!/bin/bash
# Usage: kill-restart.sh [KILLS [SEED]]
# Lets the autoplayer play on one data folder, kills the game at random moments, half of them aimed
# at the middle of a flush of the store, and starts it again. Each start must find the state that
# the last completed flush stored, whole: not a torn one, nor an older one. The game's save journal
# tells which states those are. Build first, with scripts/build.sh release.
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-20}
RANDOM=${2:-1}
sim=build/release/bin/skerry-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A save at every trip to the background, after each second of play.
for ((second = 0; second < 3000; ++second)); do
    printf 'autoplay seconds 1\nbackground\nforeground\n'
done >"$work/play"
echo 'wait 0.1' >"$work/look"

allowed=()  # what the next start may find: the last stored state, and one being stored
in_flush=0  # kills that came between the start of a flush and its end
stored=0    # flushes that completed
failures=0

fail() {
    echo "kill-restart: run $run: $*" >&2
    failures=$((failures + 1))
}

# start NUMBER SCRIPT [OPTION...]: starts the game, which writes the journal of this run.
start() {
    journal="$work/journal-$1"
    : >"$journal"
    "$sim" --seed "$1" --data-dir "$work/data" --script "$2" --save-journal "$journal" "${@:3}" \
        >"$work/log-$1" 2>&1 &
    pid=$!
}

# Kills it at a random moment of its first three seconds, unless it has died already.
kill_soon() {
    sleep "$((RANDOM % 3)).$(printf '%03d' $((RANDOM % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

check_start() {
    [[ -s $journal ]] || return 0
    local loaded
    read -r _ loaded <"$journal"
    if ((${#allowed[@]} > 0)) && [[ ! " ${allowed[*]} " == *" $loaded "* ]]; then
        fail "found the state $loaded, not the last one stored (${allowed[*]})"
    fi
    if grep -E "cannot be read|starting afresh" "$work/log-$run"; then
        fail "found something that it could not read"
    fi
}

# What the next start may find, from this run's journal.
note_what_lasts() {
    [[ -s $journal ]] || return 0
    local last
    last=$(grep -E '^(loaded|stored) ' "$journal" | tail -n 1)
    allowed=("${last#* }")
    stored=$((stored + $(grep -c '^stored ' "$journal" || true)))
    if last=$(tail -n 1 "$journal") && [[ $last == storing* ]]; then
        allowed+=("${last#* }")
        in_flush=$((in_flush + 1))
    fi
}

began=$SECONDS
# The shell's own notes of the kills are left out.
for ((run = 1; run <= kills; ++run)); do
    if ((run % 2 == 0)); then
        start "$run" "$work/play" --kill-in-flush $((1 + RANDOM % 60))
    else
        start "$run" "$work/play"
    fi
    kill_soon
    check_start
    note_what_lasts
done 2> >(grep -v ' Killed ' >&2)

run=$((kills + 1))
start "$run" "$work/look"
wait "$pid" || fail "ended with a fault"
check_start

echo "kill-restart: $kills kills, $in_flush of them during a flush; $stored flushes completed;" \
    "$failures failures, in $((SECONDS - began)) s"
((failures == 0))
