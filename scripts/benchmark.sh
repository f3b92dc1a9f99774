#!/bin/bash
# Usage: benchmark.sh [SECONDS [OTHER_SIM NAME]]
# Measures the third stage, fully built, with the remote sheet's events on, headless: frame times,
# allocations and speed with the player idle and with the autoplayer working the stage, then draw
# calls, loading and memory. Plays SECONDS of game time, 300 unless said, in each of the two
# measured runs, and writes the figures, the machine and the command to docs/performance.md. Given
# another build's skerry-sim and a name for it, runs it on the built stage too, each of its runs
# beside the same run of this build, and sets the two builds' frame times side by side; that
# runner must measure the frames' processor time as this one does. Fails,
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
if [[ -n $other_sim && -z $other_name ]]; then
    echo "Name the other build, after its skerry-sim" >&2
    exit 1
fi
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

# measure NAME SCRIPT [SIM]: a run of its own, on a new game at the third stage, with every
# building up, of this build or of SIM. Frames are measured from the end of that setup, whose frame
# that puts them all up is no game's.
measure() {
    printf "$setup"'measure\n%b' "$2" >"$work/$1"
    "${3:-$sim}" --seed 1 --stage "$built_stage" --remote-config content/device/remote-config.json \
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

# The built stage is measured three times over in each manner, since the times vary from run to
# run on a shared machine.
runs=(1 2 3)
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

# side_by_side: when another build was measured, its frames' processor times beside this build's,
# and when the dearest frames of each run ended.
side_by_side() {
    [[ -n $other_sim ]] || return 0
    cat <<SECTION
## Beside $other_name

Each run of this build above was followed at once by the same run of $other_name, so that both
met the same load of the machine. The figures are the main thread's processor time in a frame, as
both builds' runners measure it.

| measure | player idle, this build | player idle, $other_name | autoplayer working, this build | autoplayer working, $other_name |
|---|---|---|---|---|
| median | $(over_runs idle cpu_ms p50) ms | $(over_runs other-idle cpu_ms p50) ms | $(over_runs working cpu_ms p50) ms | $(over_runs other-working cpu_ms p50) ms |
| p99 | $(over_runs idle cpu_ms p99) ms | $(over_runs other-idle cpu_ms p99) ms | $(over_runs working cpu_ms p99) ms | $(over_runs other-working cpu_ms p99) ms |
| worst | $(over_runs idle cpu_ms max) ms | $(over_runs other-idle cpu_ms max) ms | $(over_runs working cpu_ms max) ms | $(over_runs other-working cpu_ms max) ms |

The five dearest frames of each run, by the game time from the end of the setup at which they
ended, with the processor time of each:

| run | this build | $other_name |
|---|---|---|
$(for run in "${runs[@]}"; do
        echo "| idle $run | $(dearest "idle-$run") | $(dearest "other-idle-$run") |"
        echo "| working $run | $(dearest "working-$run") | $(dearest "other-working-$run") |"
    done)

SECTION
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

Measured by \`scripts/benchmark.sh $seconds${other_sim:+ OTHER_SIM $other_name}\` on $(date -u +%Y-%m-%d), in the release build,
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
| main thread's processor time in a frame, median | | $(over_runs idle cpu_ms p50) ms | $(over_runs working cpu_ms p50) ms |
| main thread's processor time in a frame, p99 | | $(over_runs idle cpu_ms p99) ms | $(over_runs working cpu_ms p99) ms |
| main thread's processor time in a frame, worst | 2 ms | $(over_runs idle cpu_ms max) ms | $(over_runs working cpu_ms max) ms |
| allocations in a frame | 20 or fewer | $(over_runs idle allocations) on average | $(over_runs working allocations) on average |
| frames measured, in each run | | $idle_stages | $working_stages |

The frame times and allocations are those of the game's frames, from the end of the setup to the
end of the run. A frame's time is the real time that it took; its processor time is what the main
thread spent on the processor in it, by the thread's own clock, which leaves out the waits of a
shared machine and the work of the store's own thread, which commits a save to disk. The headless
speed is the game time over the real time from the first of those frames to the last; with the
autoplayer, the real time includes what the autoplayer does between frames, such as asking the
interface what lies under its finger.

$(side_by_side)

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

The dearest frames were profiled one by one, apart from the runs in the tables: each was found by
its number in a run of the same kind, and callgrind counted the main thread's instructions in that
frame alone, zeroed at its start and written out at its end from the debugger. Instructions, unlike
times, come out the same on a shared machine. The frame of the setup in which every building goes
up at once, 10 to 12 ms while the physics makes the bounding trees of all their mesh colliders, is
left out: no game puts them all up in one frame.

- The autosave, every 100 seconds of real time, and in the same frame the deliveries' restock: on
  02ece8c that frame was the dearest of the idle runs, 2.0 to 4.8 ms, and 13.7 million
  instructions, 6.5 million of them gathering every saved component, mostly the piles' records,
  5.5 million writing the stage's record as JSON, and 0.9 million the restock. Piles now write
  their record as text at once, and JSON strings copy plain runs of text whole rather than
  character by character: the same frame is 5.3 million instructions, 2.1 million gathering and
  2.4 million writing, and about 1 ms. The text on disk is the same.
- The restock, once a second while deliveries are on, walked the whole scene for each open order
  to count the goods that characters carry: 850,000 instructions a call on 02ece8c. The holders
  of carried goods now keep a roster of their own, and a call takes 11,000. The restock still falls
  in the autosave's frame, as before, so the game plays the same.
- The first fall of anything, 152 s into the working run, made the world of free bodies, whose
  pools of 4,096 contacts and collision algorithms were written through, 4.4 MB: 3.6 to 8.4 ms on
  02ece8c, the dearest frame of every working run. Its pools now hold 256 of each, and more come
  from the heap when needed: making the world is 0.3 million instructions rather than 4.4 million,
  and 1,000 fewer pages are touched; the frame is no longer among the five dearest.
- Navigation rebuilds are spread, one tile a frame, and a tile is still 7 to 8.5 million
  instructions: frames of 1.0 to 1.7 ms, now the dearest of the idle runs, such as the run of them
  9 s after the setup in every run and another 92 s after it in the working runs.
- The dearest frame of the working runs, 6 s after the setup, is the autoplayer's first tap on the
  upgrades button: the screen is made on its first showing, its 479 rectangles placed and laid out.
  A layout used to place a rectangle again, with the whole chain of its parents, at each of the
  several look-ups that it makes of the rectangle; it now places the chain once in a layout, and the
  rectangle alone after that, with the same places. The frame went from 6.7 to 5.5 million
  instructions, its layout from 2.3 to 1.1 million, and it took 1.4 to 1.7 ms in the runs above,
  against 1.5 to 2.6 ms in runs before the change. What remains is mostly the rectangles' creation
  steps, which still place each one with the chain of its parents, 1.2 million, the wrapping of the
  labels' text, 0.8 million, and a character's path search that falls in the same frame, 1.5
  million.
- The save at a card pick, 156 s into the working run, was 4.9 million instructions with the piles
  writing their own records: 1.8 million of them the piles, 1.5 million of those reading the one
  format string again for every item, and 2.1 million quoting the stage's record, in which each
  pile's record is a string full of quotes that went character by character. The piles now write
  their numbers directly, and a quote or a backslash is escaped at once: the save is 3.4 million
  instructions, 0.7 million of them the piles and 1.7 million the quoting, and the frame 5.7 million
  rather than 7.2 million: 1.2 to 2.2 ms in runs before the change, and at most 1.45 ms in the runs
  above. The text is the same.
- None of this changes the game: after 300 s of either kind of run from the same setup, this
  build and 02ece8c end with the same state hash and the same store, key for key, the stage's save
  included; only the load time of the stage differs.
- The median frame is the same work as on 02ece8c: the ordinary idle frames profiled beside the
  autosave's are 715,497 and 686,605 instructions, against 715,872 and 686,688 on 02ece8c. The
  medians in the table differ by the machine's load alone.
- A look-up of a component by a final class, \`Component::As\`, was a call on 02ece8c, at
  each of its 321 places in the runner; it is now inlined at all of them, a test of the
  component's type against one kept pointer, and only look-ups by other classes and interfaces
  are calls.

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
