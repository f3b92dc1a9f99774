#!/bin/bash
# Usage: benchmark.sh [SECONDS]
# Measures the third stage, fully built, with the remote sheet's events on, headless: frame times,
# allocations and speed with the player idle and with the autoplayer working the stage, then draw
# calls, loading and memory. Plays SECONDS of game time, 300 unless said, in each of the two
# measured runs, and writes the figures, the machine and the command to docs/performance.md. Fails,
# and writes nothing, when a measured frame was of another stage or had a building missing. Build
# first, with scripts/build.sh release. A benchmark and not a test: it measures, and fails on
# nothing but a fault.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."

seconds=${1:-300}
sim=build/release/bin/skerry-sim
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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

# measure NAME SCRIPT: a run of its own, on a new game at the third stage, with every building up.
# Frames are measured from the end of that setup, whose frame that puts them all up is no game's.
measure() {
    printf "$setup"'measure\n%b' "$2" >"$work/$1"
    "$sim" --seed 1 --stage "$built_stage" --remote-config content/device/remote-config.json \
        --data-dir "$work/data-$1" --script "$work/$1" --report "$work/$1.json" >/dev/null 2>&1
}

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

# The built stage is measured three times over in each manner, since the times vary from run to
# run on a shared machine.
runs=(1 2 3)
for run in "${runs[@]}"; do
    measure "idle-$run" "wait $seconds\n"
    measure "working-$run" "autoplay seconds $seconds staying\n"
done
measure picture 'shot '"$work"'/picture.png\n'

# stages MANNER: what the measured frames of its runs were of, once for all when they agree.
stages() {
    local each=()
    for run in "${runs[@]}"; do
        each+=("$(stage_of "$1-$run")")
    done
    printf '%s\n' "${each[@]}" | sort -u | paste -sd ';' | sed 's/;/; /g'
}
idle_stages=$(stages idle)
working_stages=$(stages working)
picture_stage=$(stage_at_end picture)

# over_runs MANNER FIGURE [ARG]: the range of a figure over the runs of that manner.
over_runs() {
    local each=()
    for run in "${runs[@]}"; do
        each+=("$("$2" "$1-$run" "${@:3}")")
    done
    range "${each[@]}"
}

# Memory is measured three times over, since the allocator's holes differ a little from run to run.
reload='call $Services LevelLoadSystem.LoadNextLevel\nwait 5\n'
reloads=""
for ((load = 0; load < 10; ++load)); do
    reloads+=$reload
done
once=() twice=() reloaded=() growths=() later_growths=()
for run in "${runs[@]}"; do
    measure "once-$run" 'wait 50\n'
    measure "twice-$run" "$reload"'wait 45\n'
    measure "reloaded-$run" "$reloads"
    once+=("$(figure "$work/once-$run.json" peakRssMb)")
    twice+=("$(figure "$work/twice-$run.json" peakRssMb)")
    reloaded+=("$(figure "$work/reloaded-$run.json" peakRssMb)")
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

Measured by \`scripts/benchmark.sh $seconds\` on $(date -u +%Y-%m-%d), in the release build,
headless, at 60 frames a second of game time, with the events of \`content/device/remote-config.json\` on. Each
run is a new game at the third stage: it puts up every building there at once, lets the autoplayer
play 20 seconds, and measures from there. The autoplayer is told to stay on the stage, so that it
goes on working it rather than leave for the next one once nothing is left to build.

Machine: $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) threads,
$(awk '/MemTotal/ {printf "%.0f GB", $2 / 1048576}' /proc/meminfo), $(uname -sr). It is shared with
other work, so the times vary from run to run.

## The built stage

Two kinds of run, of $seconds seconds of game time each and three of each kind; where the three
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
| allocations in a frame | 20 or fewer | $(over_runs idle allocations) on average | $(over_runs working allocations) on average |
| frames measured, in each run | | $idle_stages | $working_stages |

The frame times and allocations are those of the game's frames, from the end of the setup to the
end of the run. The headless speed is the game time over the real time from the first of those
frames to the last; with the autoplayer, the real time includes what the autoplayer does between
frames, such as asking the interface what lies under its finger.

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
The first reload of a stage raises it the most.

## Where the worst frames and the growth come from

Profiled with perf on a run of each kind, apart from the runs in the tables and on an earlier
build, whose frames ran longer: the times below are those of the profiled runs, and some are longer
than the worst frames in the tables. The frames over 1.5 ms were noted with the time they began,
and perf's samples of the main thread in those times read. The frame of the setup in which
every building goes up at once, 10 to 12 ms while the physics makes the bounding trees of all their
mesh colliders, is left out: no game puts them all up in one frame.

- The save, every 100 seconds, makes frames of 4.3 to 5.2 ms with the player idle and 5.5 to
  7.2 ms with the autoplayer working: the main thread gathers every saved component and writes it
  out as text. It no longer waits for the disk: the store commits on a thread of its own, and only
  a trip to the background and a quit wait for the disk, which took from 3 ms to over 100 ms on
  the shared disk when a save committed in the frame.
- The deliveries' restock, once a second while deliveries are on, counts the goods that characters
  carry by walking the whole scene for each open order: frames of 2 to 3 ms, and most of those of
  4.5 to 6 ms in the working run that are not saves.
- Navigation rebuilds are spread, one tile a frame, and still a tile makes frames of 2.2 to 2.7 ms
  with the player idle, and of 4.7 to 5.3 ms in the working run.
- In the profiled working run something tumbled, and its first fall made the physics' world of
  free bodies: 7.4 ms, mostly the zeroing of its pools, and 4.4 MB that it keeps to the end.
- The other worst frames are the shared machine's: perf finds the main thread on the processor
  for a third or less of them.

The old scene's meshes used to be freed a few a frame after a swap, so the new stage was made while
the old one's, about 19 MB, were still held; they are now freed at the swap, and the freed pages
given back to the system. What remains of the growth is not a leak, nor anything kept from the old
scene. Heaptrack finds the same 1,740 blocks, 427 KB, unfreed at exit after one load as after
eleven. Counted with the allocator's own statistics at the end of memory runs like those above, its
main arena has 50.7 MB in use after one load, 51.6 MB after two and 51.4 MB after eleven. What grows
is the free space that it holds between live blocks: 0.7 MB after one load, 4.0 MB after two and 5.8
MB after eleven, in 100, 3,300 and 4,200 free pieces. The first load builds its stage into fresh
memory at the heap's end; a reload builds the same stage into the holes that the old one left, and
what its blocks do not fill of them stays free. Most of those pieces share their pages with live
blocks: giving the free pages back at the end of eleven loads returns 1.5 MB of the 5.8, and the
allocator's tunables (no trimming threshold, one arena, no fast bins, a lower threshold for mapping)
leave the growth between 7.3% and 8.0%, against 7.3% without them in the same trial: they do not
lower it. None of the memory runs makes the physics' world of free bodies.
EOF
cat docs/performance.md
