#!/bin/bash
# Usage: mix-check.sh [SECONDS] [PRESET]
# Records play as it is heard, rendered on the game's clock so that one seed gives one recording on
# any machine, and again with the sounds off so that only the music is left, and has
# skerry-mix-check judge each pair. Three takes, at once:
# - first: a new game on the first island, the bed while nobody acts, then SECONDS (60 by
#   default) of a walk with pauses, at a person's pace;
# - second and third: a late save of those islands with two fires burning, the bed, then SECONDS
#   of nonstop play.
# Each stretch is held to its loudness, every sound within earshot to standing 4 LU over the
# music (steps under it), and the whole to its peaks; see tools/mixcheck.
# MIX_KEEP=FOLDER keeps the recordings and their logs there. MIX_GAME=PROGRAM records another
# build's skerry-sim, judged by this build's skerry-mix-check; one that cannot render on its own
# clock is recorded in real time, through OpenAL Soft's wave writer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
preset=${2:-release}
bin=$root/build/$preset/bin
game=${MIX_GAME:-$bin/skerry-sim}

for tool in sqlite3; do
    command -v "$tool" >/dev/null || {
        echo "mix-check: $tool is missing (scripts/install-packages.sh)" >&2
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bed=$(( seconds / 3 > 8 ? seconds / 3 : 8 ))

# A run that stalls fails, not waits. Takes and saves are made as fast as they go; a take played
# in real time has three times its length.
renders_wave=0
[[ $("$game" --help) != *--wave* ]] || renders_wave=1
record_limit=300
(( renders_wave )) || record_limit=$(( 3 * (seconds + bed + 6) ))
prepare_limit=300

# Sets the music and sounds switches in a data folder, leaving the rest of its preferences.
switch_audio() {
    sqlite3 "$1/preferences.sqlite" "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value);
        INSERT OR REPLACE INTO preferences VALUES('music', $2);
        INSERT OR REPLACE INTO preferences VALUES('sounds', $3);"
}

# Plays a stage on for so many game seconds as fast as it goes, and leaves its save in FOLDER.
prepare() {
    local folder=$1 stage=$2 played=$3
    mkdir -p "$folder"
    printf 'autoplay seconds %s staying\n' "$played" |
        timeout "$prepare_limit" "$game" --seed 1 --stage "$stage" --data-dir "$folder" --script - \
            >"$folder.out" 2>&1 || {
        cat "$folder.out" >&2
        echo "mix-check: preparing stage $stage failed" >&2
        exit 1
    }
    sqlite3 "$folder/preferences.sqlite" "UPDATE preferences SET value = 5000 WHERE key = 'moneys';"
}

# Records a script as heard, from a copy of a prepared data folder (or none), with the music and
# the sounds on or off. The same seed and script each time, so that the recordings play the same
# game.
record() {
    local name=$1 from=$2 music=$3 sounds=$4 script=$5
    local folder=$work/$name
    mkdir -p "$folder"
    [[ -z $from ]] || cp -r "$from/." "$folder/"
    switch_audio "$folder" "$music" "$sounds"
    local output=(--wave "$work/$name.wav")
    if (( !renders_wave )); then
        output=()
        printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$work/$name.wav" >"$work/$name.conf"
        export ALSOFT_CONF=$work/$name.conf
    fi
    printf '%b' "$script" |
        timeout "$record_limit" "$game" --seed 1 --data-dir "$folder" "${output[@]}" \
            --sound "$work/$name.log" --script - >"$work/$name.out" 2>&1 || {
        cat "$work/$name.out" >&2
        echo "mix-check: the $name recording failed" >&2
        return 1
    }
    [[ -s $work/$name.wav ]] || {
        echo "mix-check: the wave writer wrote nothing for the $name recording" >&2
        return 1
    }
}

# A walk with pauses: a few seconds of play, then a couple standing still.
pace_script() {
    local left=$seconds script=""
    while (( left > 0 )); do
        script+="autoplay seconds 2\nwait 4\n"
        left=$(( left - 6 ))
    done
    printf '%s' "$script"
}

# A second after the play lets its last sound ring out within the recording.
# Each take pays for a building while the player stands still in its pad, so that its fanfare is
# heard over the music and the loops: on the first island the lumberjacks' house, which the money
# a new game starts with pays for.
first_build="walk World/Island_1/Land/Lumberjacks/Intake\nwait 4\n"
first_script="wait 4\nmark bed\nwait $bed\nmark pace\n$first_build$(pace_script)mark end\nwait 1\n"
fires() {
    local island=$1 one=$2 other=$3
    printf 'call World/Island_%s/Land/%s/Troubles BuildingEventHolder.SetBuildingState Fire true\n' \
        "$island" "$one" "$island" "$other"
}
# The fires burn to the end, so that the music is heard alone, to line the takes up by, only
# before they are lit.
late_script() {
    local build=$1
    shift
    printf 'wait 6\n%s\nmark bed\nwait %s\nmark play\n%sautoplay seconds %s staying\nmark end\nwait 1\n' \
        "$(fires "$@")" "$bed" "$build" "$seconds"
}

# The clips whose starts are held to their own level, each played alone with the music off, at its
# own level where the player stands: the fanfares of a building and the payment for one. Each is
# synthesised ahead, as it is loaded, and starts whole the first time.
alone_clips=(world/finish_build_wood world/finish_build_brick world/finish_build_metal
    items/money_give)
alone_script="wait 3\n"
for clip in "${alone_clips[@]}"; do
    alone_script+="play $clip\nwait 2\n"
done

# On the second island a sign that wants only money by then, paid for from a wallet filled for it,
# with the fires set in the two houses beside it.
second_build="walk World/Island_2/Land/Sign_3/Intake\\nwait 8\\n"

echo "mix-check: preparing late saves of the second and third islands"
prepare "$work/second-save" 2 600 &
prepare "$work/third-save" 3 1200 &
wait

echo "mix-check: recording three takes of play, each twice, once with the music alone, and the" \
    "clips whose starts are judged on their own"
pids=()
record alone "" 0 1 "$alone_script" & pids+=($!)
record first-mix "" 1 1 "$first_script" & pids+=($!)
record first-music "" 1 0 "$first_script" & pids+=($!)
for take in second third; do
    case $take in
        second) script=$(late_script "$second_build" 2 House_4 House_3) ;;
        third) script=$(late_script "" 3 Factory House_5) ;;
    esac
    record "$take-mix" "$work/$take-save" 1 1 "$script" & pids+=($!)
    record "$take-music" "$work/$take-save" 1 0 "$script" & pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid" || exit 1
done

if [[ -n ${MIX_KEEP:-} ]]; then
    mkdir -p "$MIX_KEEP"
    cp "$work"/*.{wav,log} "$MIX_KEEP"/
fi

# Wood and money taken and handed over, each heard on its own at least once on the first island.
first_needs=()
if (( seconds >= 60 )); then
    for clip in wood_take money_take money_give wood_give; do
        first_needs+=(--require "sounds/items/$clip")
    done
fi

# The buildings that the first two takes pay for are of wood: their fanfares and the first payment
# for each must be heard at their own level.
build_needs=(--require-start sounds/world/finish_build_wood --require-start sounds/items/money_give)

failed=0
for take in first second third; do
    needs=()
    [[ $take != first ]] || needs=("${first_needs[@]}")
    [[ $take == third ]] || needs+=("${build_needs[@]}")
    "$bin/skerry-mix-check" --name "$take" "$work/$take-mix.wav" "$work/$take-music.wav" \
        --alone "$work/alone.wav" "${needs[@]}" || failed=1
done
if (( failed )); then
    echo "mix-check: failed"
    exit 1
fi
echo "mix-check: passed"
