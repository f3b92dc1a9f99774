#!/bin/bash
# Usage: kill-restart.sh [KILLS [SEED]]
# Lets the autoplayer play on one data folder, kills the game at random moments, half of them aimed
# at the middle of a flush of the store, and starts it again. Each start must find the state that
# the last completed flush stored, whole: not a torn one, nor an older one. The game's save journal
# tells which states those are. Then two kills at chosen moments: with a level-up's cards on the
# screen, and in the background while carrying more than the capacity; the next start must offer
# the cards again, and give back all that was carried. Build first, with scripts/build.sh release.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/await.sh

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

# Whether this run has stored a flush, or ended.
has_stored_or_ended() {
    grep -q '^stored ' "$journal" || ! kill -0 "$pid" 2>/dev/null
}

# Kills it at a random moment of the three seconds after its first flush is stored, unless it has
# died already. Counted from its start, a slow disk would let no flush through before the kill.
kill_soon() {
    await 120 "run $run stores a flush" has_stored_or_ended || fail "stored no flush"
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

# ask_store QUERY: what the store on the disk answers, while the game may be writing it. Asked
# before the game has made it, the tool would make an empty one.
ask_store() {
    local store="$work/$data/preferences.sqlite"
    [[ -e $store ]] || return 0
    sqlite3 -cmd ".timeout 2000" "$store" "$1" 2>/dev/null || true
}

# holds_or_ended QUERY ANSWER: whether the store holds that, or the game has ended, after which it
# never will.
holds_or_ended() {
    [[ $(ask_store "$1") == "$2" ]] || ! kill -0 "$pid" 2>/dev/null
}

# kill_once_stored QUERY ANSWER: kills the game once the store holds that, and fails if it never
# comes to hold it, or the game ends first. The game's minute of play takes the machine's time, and
# each flush the disk's.
kill_once_stored() {
    await 300 "the store holds what the game is to be killed with" holds_or_ended "$1" "$2" || true
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ $(ask_store "$1") == "$2" ]] || fail "never stored what it was to be killed with"
}

# aimed NAME SEED SCRIPT: starts the game on its own data folder, to be killed at a chosen moment.
aimed() {
    run=$1
    data=data-$1
    "$sim" --seed "$2" --data-dir "$work/$data" --script "$3" >"$work/log-$data" 2>&1 &
    pid=$!
}

# What the player carries, as the stage save holds it.
carried="select json_array_length(json_extract(d.value, '$.data'), '$.resourceData')
    from preferences p, json_each(p.value, '$.saveDatas') d
    where p.key = 'Save Data_1' and json_extract(d.value, '$.key') = 'Player'"

# Cards shown and not picked come back at the next start, and a pick raises a grade.
# shellcheck disable=SC2016 # The "$" of a game's path stays as it is.
kill_with_cards_up() {
    local grades
    printf '%s\n' 'autoplay seconds 60' 'call World/Upgrades UpgradesLevelService.LevelUp' \
        'wait 3' 'wait 100000' >"$work/cards-up"
    aimed cards 3 "$work/cards-up"
    kill_once_stored "select value != '' from preferences where key = 'upgrades_offer'" 1

    grades=$(ask_store "select sum(value) from preferences where key like '% grade'")
    printf '%s\n' 'wait 5' 'tap $Card_1/Face' 'wait 2' >"$work/pick"
    aimed cards 3 "$work/pick"
    wait "$pid" || fail "offered no cards to pick after a kill with them on the screen"
    [[ $(ask_store "select sum(value) from preferences where key like '% grade'") -gt $grades ]] ||
        fail "a pick of the cards that came back raised no grade"
}

# What the player carries past his capacity, from a rewarded pile of logs, comes back whole after
# a kill in the background, and the next save stores all of it again.
# shellcheck disable=SC2016 # The "$" of a game's path stays as it is.
kill_carrying_past_capacity() {
    local load
    printf '%s\n' 'autoplay seconds 60' \
        'call $Lumberjacks/Offer AddRewardResourceButton.OnResourceCollect' \
        'wait 5' 'background' 'wait 100000' >"$work/carry"
    aimed carry 5 "$work/carry"
    kill_once_stored "select coalesce(($carried), 0) > 30" 1

    load=$(ask_store "$carried")
    echo 'wait 5' >"$work/stay"
    aimed carry 5 "$work/stay"
    wait "$pid" || fail "ended with a fault after a kill carrying $load items"
    [[ $(ask_store "$carried") == "$load" ]] ||
        fail "stored $(ask_store "$carried") carried items after a restart with $load"
}

{
    kill_with_cards_up
    kill_carrying_past_capacity
} 2> >(grep -v ' Killed ' >&2)

echo "kill-restart: $kills kills, $in_flush of them during a flush; $stored flushes completed;" \
    "$failures failures, in $((SECONDS - began)) s"
((failures == 0))
