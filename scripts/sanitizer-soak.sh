#!/bin/bash
# Usage: sanitizer-soak.sh [GAME_MINUTES [SEED]]
# Lets the careless autoplayer play GAME_MINUTES (120 unless given) at 20, 60 and 144 frames a
# second, side by side, in the build with the address and undefined-behaviour sanitizers. Each
# frame rate keeps one data folder and plays it in short runs of a few slices. Between slices the
# game may go to the background for a while; a run ends in a quit or a kill, and the next starts on
# the same folder, now and then on another stage. Fails on a fault, a sanitizer's report (a leak
# is reported at a quit), or an autoplayer that stands still or hangs. The logs of a failing run
# are kept in build/sanitize. Build first, with PRESET=sanitize scripts/build.sh sanitize.
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=${1:-120}
seed=${2:-1}
sim=build/sanitize/bin/skerry-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first report of any of the sanitizers ends the game, with a code of its own.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:exitcode=23
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=exitcode=23

# Game seconds of play in which neither the stage nor the count of buildings may stay the same.
stuck_after=1800

# Wall seconds that a run may take: a start, and a share for each game second played.
run_time_limit() {
    echo $((120 + $1 * 4))
}

# Prints what the soak of one frame rate has done, from its variables.
summarise() {
    echo "sanitizer-soak: $fps fps: $((played / 60)) game minutes in $runs runs on one folder" \
        "($kills ended by a kill, the others by a quit), $backgrounds trips to the background," \
        "$jumps stage jumps, $reached stages reached by play, now stage $stage;" \
        "$failures failures, in $((SECONDS - began)) s"
}

# soak FPS: plays the game minutes at that frame rate, and prints what happened.
soak() {
    local fps=$1 data="$work/$1" began=$SECONDS
    local played=0 runs=0 kills=0 backgrounds=0 jumps=0 reached=0 failures=0
    local stage=0 built=-1 last_change=0 script log options slices
    RANDOM=$((seed * 1000 + fps))

    while ((played < minutes * 60 && failures == 0)); do
        runs=$((runs + 1))
        script="$work/script-$fps"
        log="$work/log-$fps"
        : >"$script"

        local planned=0 slice
        for ((slices = 1 + RANDOM % 4; slices > 0 && played + planned < minutes * 60; --slices)); do
            slice=$((15 + RANDOM % 76))
            slice=$((slice < minutes * 60 - played - planned ? slice : minutes * 60 - played - planned))
            planned=$((planned + slice))
            printf 'autoplay seconds %d careless\nstatus\n' "$slice" >>"$script"
            # The first frame back carries all the time away, and is left out of the next slice.
            if ((RANDOM % 3 == 0)); then
                printf 'background\nwait %d\nforeground\nwait 0.5\n' $((1 + RANDOM % 900)) >>"$script"
                backgrounds=$((backgrounds + 1))
            fi
        done
        if ((RANDOM % 2 == 0)); then
            echo kill >>"$script"
            kills=$((kills + 1))
        fi

        options=()
        if ((runs > 1 && RANDOM % 4 == 0)); then
            local next=$((1 + RANDOM % 5))
            if ((next != stage)); then
                options=(--stage "$next")
                jumps=$((jumps + 1))
            fi
        fi

        local code=0
        timeout --kill-after=10 "$(run_time_limit "$planned")" \
            "$sim" --fps "$fps" --seed $((seed * 100000 + runs)) --data-dir "$data" \
            --script "$script" "${options[@]}" >"$log" 2>&1 || code=$?
        played=$((played + planned))

        local jumped=${#options[@]} now_stage now_built
        while read -r _ _ now_stage now_built _; do
            now_stage=${now_stage%,}
            if ((now_stage == 0)); then
                continue # still loading
            fi
            # A jump is no progress: what the new stage shows first is where its play begins.
            if ((jumped == 0 && (now_stage != stage || now_built != built))); then
                last_change=$played
            fi
            if ((now_stage != stage && stage != 0 && jumped == 0)); then
                reached=$((reached + 1))
            fi
            jumped=0
            stage=$now_stage
            built=$now_built
        done < <(grep -E '^[0-9]+:[0-9]+  stage ' "$log")

        local why=""
        if ((code == 124 || code == 137)); then
            why="hung, and was stopped after $(run_time_limit "$planned") s"
        elif grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
            why="the sanitizers reported something (exit code $code)"
        elif ((code != 0)); then
            why="ended with a fault (exit code $code)"
        elif ((played - last_change > stuck_after)); then
            why="has stood still on stage $stage with $built buildings for $((played - last_change)) game seconds"
        fi
        if [[ -n $why ]]; then
            failures=$((failures + 1))
            cp "$log" "build/sanitize/sanitizer-soak-$fps-$runs.log"
            cp "$script" "build/sanitize/sanitizer-soak-$fps-$runs.script"
            echo "sanitizer-soak: $fps fps, run $runs ${options[*]}: $why;" \
                "see build/sanitize/sanitizer-soak-$fps-$runs.log" >&2
            grep -vE '^[0-9]+:[0-9]+  stage ' "$log" | tail -n 30 >&2 || true
        elif ((played / 1800 > (played - planned) / 1800 && played < minutes * 60)); then
            summarise # every half an hour
        fi
    done

    summarise
    ((failures == 0))
}

soak 20 &
slow=$!
soak 60 &
middle=$!
failed=0
soak 144 || failed=1
wait "$middle" || failed=1
wait "$slow" || failed=1
exit "$failed"
