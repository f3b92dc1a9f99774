#!/bin/bash
# Usage: benchmark.sh [SECONDS [OTHER_SIM NAME [MINUTE_SIM NAME]]]
# Measures the third stage, fully built, with the remote sheet's events on, headless: frame times,
# allocations and speed with the player idle and with the autoplayer working the stage, then draw
# calls, loading and memory. Plays SECONDS of game time, 300 unless said, in each of the two
# measured runs, and writes the figures, the machine, the command and the commit measured to
# docs/performance.md: every figure on that page comes from this run. Given another build's
# skerry-sim and a name for it, runs it on the built stage too, each of its runs beside the same
# run of this build, sets the two builds' figures side by side, and compares the state and the
# store that each pair of runs ends with; that runner must measure the frames' processor time as
# this one does, and its own content must lie where it looks for it. With valgrind at hand, counts
# the instructions of a new game's first minute in each build too, and in a third build when one
# is given after the other: one whose runner is too old to be measured on the built stage. Fails,
# and writes nothing, when a measured frame was of another stage or had a building missing. Build
# first, with scripts/build.sh release. A benchmark and not a test: it measures, and fails on
# nothing but a fault.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."

seconds=${1:-300}
sim=build/release/bin/skerry-sim
other_sim=${2:-}
other_name=${3:-}
minute_sim=${4:-}
minute_name=${5:-}
if [[ -n $other_sim && -z $other_name || -n $minute_sim && -z $minute_name ]]; then
    echo "Name each other build, after its skerry-sim" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
commit=$(git rev-parse --short HEAD)
if ! git diff --quiet HEAD -- src tools content; then
    commit+=" with changes not yet committed"
fi

# The third stage is played as a new game with every building put up at once, and the autoplayer
# plays it for a while. It stays on the stage: with nothing left to build it would leave for the
# next one.
built_stage=3
setup='wait 3\ncall $World World.UnlockAllBuldings\nautoplay seconds 20 staying\n'

# figure FILE KEY: the first number under this key.
figure() {
    grep -o "\"$2\": *[0-9.e+-]*" "$1" | head -n 1 | grep -o '[0-9.e+-]*$'
}

# section FILE KEY: the lines of the first object or list under this key.
section() {
    awk -v key="\"$2\":" '
        !inside && index($0, key) { inside = 1 }
        inside {
            print
            depth += gsub(/[[{]/, "&") - gsub(/[]}]/, "&")
            if (depth <= 0) { exit }
        }' "$1"
}

# measure NAME SCRIPT [SIM]: a run of its own, on a new game at the third stage, with every
# building up, of this build or of SIM. Frames are measured from the end of that setup, whose frame
# that puts them all up is no game's.
measure() {
    local runner=${3:-$sim} log=()
    if has_frame_log "$runner"; then
        log=(--frame-log "$work/$1.frames")
    fi
    printf "$setup"'measure\n%b' "$2" >"$work/$1"
    "$runner" --seed 1 --stage "$built_stage" --remote-config content/device/remote-config.json \
        --data-dir "$work/data-$1" --script "$work/$1" --report "$work/$1.json" "${log[@]}" \
        >/dev/null 2>&1
}

# has_frame_log SIM: whether that runner can write a log of each frame.
has_frame_log() { "$1" --help | grep -q -- --frame-log; }

# is_built_stage FILE: whether the stage named in it is the third, with every building up.
is_built_stage() {
    local id built total
    id=$(figure "$1" stageId || true)
    built=$(figure "$1" buildingsBuilt || true)
    total=$(figure "$1" buildingsTotal || true)
    [[ $id == "$built_stage" && $built == "$total" && ${total:-0} -gt 0 ]]
}

# stage_of NAME: which stage the measured frames of that run were in, and how much of it stood.
# Fails unless all of them were in the third stage with every building up.
stage_of() {
    section "$work/$1.json" measured >"$work/$1.measured"
    section "$work/$1.measured" stages >"$work/$1.stages"
    local stretches
    stretches=$(grep -c '"stageId"' "$work/$1.stages" || true)
    if [[ $stretches != 1 ]] || ! is_built_stage "$work/$1.stages"; then
        echo "The measured frames of the $1 run were not all of stage id $built_stage, built:" >&2
        cat "$work/$1.stages" >&2
        exit 1
    fi
    echo "$(figure "$work/$1.measured" frames) frames, all of stage id $built_stage with" \
        "$(figure "$work/$1.stages" buildingsBuilt) of $(figure "$work/$1.stages" buildingsTotal)" \
        "buildings up"
}

# stage_at_end NAME: the same, of the stage that the run ended in.
stage_at_end() {
    if ! is_built_stage "$work/$1.json"; then
        echo "The $1 run did not end in stage id $built_stage, fully built" >&2
        exit 1
    fi
    echo "stage id $built_stage with $(figure "$work/$1.json" buildingsBuilt) of" \
        "$(figure "$work/$1.json" buildingsTotal) buildings up"
}

# speed NAME: game time over real time, across the measured frames of that run.
speed() {
    awk "BEGIN {printf \"%.0f\", $(figure "$work/$1.measured" gameSeconds) / \
        $(figure "$work/$1.measured" wallSeconds)}"
}

rounded() { awk "BEGIN {printf \"%.${2:-2}f\", $1}"; }
growth() { awk "BEGIN {printf \"%.1f\", 100 * ($2 / $1 - 1)}"; }
frame_ms() { rounded "$(figure "$work/$1.json" "$2")"; }

# cpu_ms NAME KEY: a figure of the main thread's processor time in a frame of that run.
cpu_ms() { rounded "$(section "$work/$1.json" cpuFrameMs | figure /dev/stdin "$2")"; }

# dearest NAME: when the dearest frames of that run ended, in whole seconds of game time from the
# end of its setup, with the processor time of each.
dearest() {
    local start
    start=$(awk "BEGIN {print $(figure "$work/$1.json" gameSeconds) - \
        $(figure "$work/$1.measured" gameSeconds)}")
    section "$work/$1.json" dearestFrames | awk -v start="$start" '
        /"gameSeconds"/ { gsub(/[^0-9.e+-]/, "", $2); at = $2 - start }
        /"cpuMs"/ { gsub(/[^0-9.e+-]/, "", $2); printf "%s%.0f s: %.2f ms", sep, at, $2; sep = ", " }
        END { print "" }' | cut -d, -f1-5
}
allocations() { rounded "$(figure "$work/$1.json" allocationsPerFrame)" 1; }

# range VALUE...: the lowest and the highest, as "A-B", or one value when they are the same.
range() {
    local sorted low high
    sorted=$(printf '%s\n' "$@" | sort -g)
    low=$(head -n 1 <<<"$sorted")
    high=$(tail -n 1 <<<"$sorted")
    if [[ $low == "$high" ]]; then
        echo "$low"
    else
        echo "$low-$high"
    fi
}

# megabytes VALUE...: their range, in whole megabytes.
megabytes() {
    local each=()
    for value in "$@"; do
        each+=("$(rounded "$value" 0)")
    done
    range "${each[@]}"
}

# The built stage is measured five times over in each manner, since the times vary from run to
# run on a shared machine; the runs play the same frames, and each frame's least time over them
# leaves the machine's load out.
runs=(1 2 3 4 5)
for run in "${runs[@]}"; do
    measure "idle-$run" "wait $seconds\n"
    if [[ -n $other_sim ]]; then
        measure "other-idle-$run" "wait $seconds\n" "$other_sim"
    fi
    measure "working-$run" "autoplay seconds $seconds staying\n"
    if [[ -n $other_sim ]]; then
        measure "other-working-$run" "autoplay seconds $seconds staying\n" "$other_sim"
    fi
done
measure picture 'shot '"$work"'/picture.png\n'

# least_frames MANNER: each measured frame's least processor time over the runs of that manner, a
# line a frame: its game time from the first measured frame, and that time in milliseconds. Empty
# when its runner writes no frame log; fails when the runs played different frames.
least_frames() {
    local logs=() lengths
    for run in "${runs[@]}"; do
        [[ -f $work/$1-$run.frames ]] || return 0
        logs+=("$work/$1-$run.frames")
    done
    lengths=$(wc -l "${logs[@]}" | grep -v ' total$' | awk '{print $1}' | sort -u | wc -l)
    if [[ $lengths != 1 ]]; then
        echo "The $1 runs played different numbers of frames" >&2
        exit 1
    fi
    awk -F '\t' '
        FNR == 1 { next }
        FNR == 2 && !start { start = $1 }
        !(FNR in least) || $2 < least[FNR] { least[FNR] = $2; at[FNR] = $1 - start }
        END { for (frame in least) printf "%.2f\t%.4f\n", at[frame], least[frame] }' "${logs[@]}" |
        sort -t "$(printf '\t')" -k 2 -g -r >"$work/$1.least"
}

# least_worst MANNER: the dearest frame by its least time over the runs, and when it ended.
least_worst() {
    if [[ ! -s $work/$1.least ]]; then
        echo "not logged"
        return
    fi
    head -n 1 "$work/$1.least" | awk -F '\t' '{printf "%.2f ms, at %.0f s", $2, $1}'
}

# least_dearest MANNER: the five dearest frames so, by the game time at which they ended.
least_dearest() {
    if [[ ! -s $work/$1.least ]]; then
        echo "not logged"
        return
    fi
    head -n 5 "$work/$1.least" |
        awk -F '\t' '{printf "%s%.0f s: %.2f ms", sep, $1, $2; sep = ", "}'
}

# allocating NAME: how many of the measured frames of that run allocated at all.
allocating() {
    if [[ ! -f $work/$1.frames ]]; then
        echo "not logged"
        return
    fi
    awk -F '\t' 'FNR > 1 && $4 > 0 { ++count } END { print count + 0 }' "$work/$1.frames"
}

# most_allocations NAME: the most allocations in one measured frame of that run.
most_allocations() {
    if [[ ! -f $work/$1.frames ]]; then
        echo "not logged"
        return
    fi
    awk -F '\t' 'FNR > 1 && $4 > most { most = $4 } END { print most + 0 }' "$work/$1.frames"
}

for manner in idle working; do
    least_frames "$manner"
    [[ -z $other_sim ]] || least_frames "other-$manner"
done

# store_of NAME: the store that the run ended with, a key and its value a line, by key.
store_of() {
    sqlite3 -separator ' = ' "$work/data-$1/preferences.sqlite" \
        'SELECT key, value FROM preferences ORDER BY key'
}

# end_state MANNER: whether each run of that manner ended as the same run of the other build did:
# its state hash, and its store key for key.
end_state() {
    local same_hash=0 same_store=0 keys differing=
    for run in "${runs[@]}"; do
        if [[ $(grep -o '"stateHash": *"[0-9a-f]*"' "$work/$1-$run.json") == \
            "$(grep -o '"stateHash": *"[0-9a-f]*"' "$work/other-$1-$run.json")" ]]; then
            ((++same_hash))
        fi
        keys=$( (diff <(store_of "$1-$run") <(store_of "other-$1-$run") || true) |
            sed -n 's/^[<>] \([^ ]*\) = .*/\1/p' | sort -u)
        if [[ -z $keys ]]; then
            ((++same_store))
        else
            differing+=$keys$'\n'
        fi
    done
    local names
    # When every store was the same there is no key to name, and grep finds no line.
    names=$( (grep -v '^$' <<<"$differing" || true) | sort -u | sed 's/.*/`&`/' | paste -sd ',' |
        sed 's/,/, /g')
    echo "$same_hash of ${#runs[@]} with the same state hash, $same_store of ${#runs[@]} with the" \
        "same store, key for key${names:+ (the keys that differed: $names)}"
}

# first_minute SIM: the instructions that a new game's first minute, with the autoplayer, costs
# that build, as callgrind counts them over all its threads; empty without valgrind. Callgrind is
# given a copy without the debugging information, which it cannot read, beside the runner, where
# the content is found.
first_minute() {
    command -v valgrind >/dev/null || return 0
    local copy
    copy="$(dirname "$1")/skerry-sim-counted"
    objcopy --strip-debug "$1" "$copy"
    echo 'autoplay seconds 60' >"$work/minute"
    valgrind --tool=callgrind --callgrind-out-file="$work/minute.out" "$copy" --seed 1 \
        --data-dir "$work/data-minute-$(basename "$(dirname "$1")")-$RANDOM" \
        --script "$work/minute" >/dev/null 2>&1
    rm -f "$copy"
    grep -E '^(summary|totals):' "$work/minute.out" | head -n 1 | awk '{print $2}' |
        sed ':a;s/\B[0-9]\{3\}\>/,&/;ta'
}
this_minute=$(first_minute "$sim")

other_minute=""
[[ -z $other_sim ]] || other_minute=$(first_minute "$other_sim")
third_minute=""
[[ -z $minute_sim ]] || third_minute=$(first_minute "$minute_sim")

# minutes: the first minute's instructions in each build that was counted, as a section.
minutes() {
    [[ -n $this_minute ]] || return 0
    cat <<SECTION
## A new game's first minute

The instructions that a new game's first minute costs, with the autoplayer, seed 1, as callgrind
counts them over all the threads.

| build | instructions |
|---|---|
| this build | $this_minute |
${other_minute:+| $other_name | $other_minute |
}${third_minute:+| $minute_name | $third_minute |
}
SECTION
}

# stages MANNER: what the measured frames of its runs were of, once for all when they agree.
stages() {
    local each=() one
    for run in "${runs[@]}"; do
        # Assigned on its own, so that a run of another stage ends the script.
        one=$(stage_of "$1-$run")
        each+=("$one")
    done
    printf '%s\n' "${each[@]}" | sort -u | paste -sd ';' | sed 's/;/; /g'
}
idle_stages=$(stages idle)
working_stages=$(stages working)
if [[ -n $other_sim ]]; then
    stages other-idle >/dev/null
    stages other-working >/dev/null
fi
picture_stage=$(stage_at_end picture)

# over_runs MANNER FIGURE [ARG]: the range of a figure over the runs of that manner.
over_runs() {
    local each=()
    for run in "${runs[@]}"; do
        each+=("$("$2" "$1-$run" "${@:3}")")
    done
    range "${each[@]}"
}

# side_by_side: when another build was measured, its figures beside this build's, when the
# dearest frames of each run ended, and whether the two builds ended each run alike.
side_by_side() {
    [[ -n $other_sim ]] || return 0
    cat <<SECTION
## Beside $other_name

Each run of this build above was followed at once by the same run of $other_name, so that both
met the same load of the machine. The times are the main thread's processor time in a frame, as
both builds' runners measure it.

| measure | player idle, this build | player idle, $other_name | autoplayer working, this build | autoplayer working, $other_name |
|---|---|---|---|---|
| median | $(over_runs idle cpu_ms p50) ms | $(over_runs other-idle cpu_ms p50) ms | $(over_runs working cpu_ms p50) ms | $(over_runs other-working cpu_ms p50) ms |
| p99 | $(over_runs idle cpu_ms p99) ms | $(over_runs other-idle cpu_ms p99) ms | $(over_runs working cpu_ms p99) ms | $(over_runs other-working cpu_ms p99) ms |
| worst | $(over_runs idle cpu_ms max) ms | $(over_runs other-idle cpu_ms max) ms | $(over_runs working cpu_ms max) ms | $(over_runs other-working cpu_ms max) ms |
| worst, each frame at its least over the runs | $(least_worst idle) | $(least_worst other-idle) | $(least_worst working) | $(least_worst other-working) |
| allocations in a frame, on average | $(over_runs idle allocations) | $(over_runs other-idle allocations) | $(over_runs working allocations) | $(over_runs other-working allocations) |
| frames that allocate | $(over_runs idle allocating) | $(over_runs other-idle allocating) | $(over_runs working allocating) | $(over_runs other-working allocating) |
| end state, against the same run of the other | $(end_state idle) | | $(end_state working) | |

The five dearest frames of each run, by the game time from the end of the setup at which they
ended, with the processor time of each, and last the five dearest of all by each frame's least
time over the runs:

| run | this build | $other_name |
|---|---|---|
$(for run in "${runs[@]}"; do
        echo "| idle $run | $(dearest "idle-$run") | $(dearest "other-idle-$run") |"
        echo "| working $run | $(dearest "working-$run") | $(dearest "other-working-$run") |"
    done)
| idle, least over the runs | $(least_dearest idle) | $(least_dearest other-idle) |
| working, least over the runs | $(least_dearest working) | $(least_dearest other-working) |

SECTION
}

# Memory is measured three times over, since the allocator's holes differ a little from run to run.
memory_runs=(1 2 3)
reload='call $Services LevelLoadSystem.LoadNextLevel\nwait 5\n'
reloads=""
for ((load = 0; load < 10; ++load)); do
    reloads+=$reload
done
once=() twice=() reloaded=() first_growths=() growths=() later_growths=()
for run in "${memory_runs[@]}"; do
    measure "once-$run" 'wait 50\n'
    measure "twice-$run" "$reload"'wait 45\n'
    measure "reloaded-$run" "$reloads"
    once+=("$(figure "$work/once-$run.json" peakRssMb)")
    twice+=("$(figure "$work/twice-$run.json" peakRssMb)")
    reloaded+=("$(figure "$work/reloaded-$run.json" peakRssMb)")
    first_growths+=("$(growth "${once[-1]}" "${twice[-1]}")")
    growths+=("$(growth "${once[-1]}" "${reloaded[-1]}")")
    later_growths+=("$(growth "${twice[-1]}" "${reloaded[-1]}")")
done

starts=()
for ((start = 0; start < 5; ++start)); do
    began=$(date +%s%N)
    echo kill | "$sim" --script - >/dev/null 2>&1
    starts+=($((($(date +%s%N) - began) / 1000000)))
done
start_ms=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 3p)

cat >docs/performance.md <<EOF
# Performance

Measured by \`scripts/benchmark.sh $seconds${other_sim:+ OTHER_SIM $other_name}${minute_sim:+ MINUTE_SIM $minute_name}\` on $(date -u +%Y-%m-%d), at commit $commit, in the release build,
headless, at 60 frames a second of game time, with the events of \`content/device/remote-config.json\` on. Each
run is a new game at the third stage: it puts up every building there at once, lets the autoplayer
play 20 seconds, and measures from there. The autoplayer is told to stay on the stage, so that it
goes on working it rather than leave for the next one once nothing is left to build.

Machine: $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) threads,
$(awk '/MemTotal/ {printf "%.0f GB", $2 / 1048576}' /proc/meminfo), $(uname -sr). It is shared with
other work, so the times vary from run to run.

## The built stage

Two kinds of run, of $seconds seconds of game time each and ${#runs[@]} of each kind; where they
differ, the lowest and the highest figure are given. In one kind the player stands idle, and the
figures are the game's alone; in the other the autoplayer works the stage by touch, as a player
would once everything is up: it sees to fires, thieves and deliveries, sells what nobody asks
for, picks up coins and buys upgrades. The script fails, and writes nothing, if a measured frame
was of another stage or had a building missing.

| measure | to reach | player idle | autoplayer working |
|---|---|---|---|
| headless speed | 40 times real time | $(over_runs idle speed) times | $(over_runs working speed) times |
| frame without drawing, median | 0.4 ms | $(over_runs idle frame_ms p50) ms | $(over_runs working frame_ms p50) ms |
| frame without drawing, p99 | 2 ms | $(over_runs idle frame_ms p99) ms | $(over_runs working frame_ms p99) ms |
| frame without drawing, worst (saves and navigation rebuilds included) | 8 ms | $(over_runs idle frame_ms max) ms | $(over_runs working frame_ms max) ms |
| main thread's processor time in a frame, median | | $(over_runs idle cpu_ms p50) ms | $(over_runs working cpu_ms p50) ms |
| main thread's processor time in a frame, p99 | | $(over_runs idle cpu_ms p99) ms | $(over_runs working cpu_ms p99) ms |
| main thread's processor time in a frame, worst | 2 ms | $(over_runs idle cpu_ms max) ms | $(over_runs working cpu_ms max) ms |
| the same, each frame at its least over the runs | 1 ms | $(least_worst idle) | $(least_worst working) |
| allocations in a frame | none | $(over_runs idle allocations) on average, $(over_runs idle most_allocations) at most | $(over_runs working allocations) on average, $(over_runs working most_allocations) at most |
| frames that allocate | none | $(over_runs idle allocating) | $(over_runs working allocating) |
| frames measured, in each run | | $idle_stages | $working_stages |

The frame times and allocations are those of the game's frames, from the end of the setup to the
end of the run. A frame's time is the real time that it took; its processor time is what the main
thread spent on the processor in it, by the thread's own clock, which leaves out the waits of a
shared machine and the work of the store's own thread, which commits a save to disk. The headless
speed is the game time over the real time from the first of those frames to the last; with the
autoplayer, the real time includes what the autoplayer does between frames, such as asking the
interface what lies under its finger.

$(side_by_side)

$(minutes)

## Drawing, loading and memory

| measure | to reach | measured |
|---|---|---|
| draw calls, all passes | 150 | $(figure "$work/picture.json" drawCalls) |
| triangles, all passes | 300,000 | $(figure "$work/picture.json" triangles) |
| scene load | 0.5 s | $(rounded "$(figure "$work/picture.json" loadMs) / 1000") s |
| process start to the loading bar | 0.5 s | $(rounded "$start_ms / 1000") s (median of 5) |
| peak memory, headless | 150 MB | $(megabytes "${once[@]}") MB |
| growth over ten more stage loads | under 5% | $(range "${growths[@]}")%, to $(megabytes "${reloaded[@]}") MB |
| growth over the nine loads after the second | | $(range "${later_growths[@]}")%, from $(megabytes "${twice[@]}") MB |

The draw calls and triangles are those of one picture at the game's size, taken at the end of the
setup, wherever the autoplayer then is: $picture_stage. The scene load is that of the
third stage at the start of the same run. The start is the time until the loading scene has been
made and the runner is told to stop. Memory is the peak resident size of the whole process, from
three runs of each kind after the setup: 50 seconds on the stage; a reload of it and 45 seconds;
ten reloads, 5 seconds apart. Where the runs differ, the lowest and the highest figure are given.
The first reload of a stage raises it by $(range "${first_growths[@]}")%.

## Reading these figures

The runs of a kind start from the same seed and play the same frames, line for line of their frame
logs (\`skerry-sim --frame-log\`), so a frame's least processor time over them is what that frame
costs with the load of the machine left out; its other times are that and what the machine took
from it. The dearest frames by that measure are listed above by the game time at which they
ended, so that one can be found in a run of the same kind and its instructions counted with
callgrind. A claim that two builds end a run alike is made above only for the runs compared in
this measurement, by their state hash and by their store, key for key.
EOF
cat docs/performance.md
