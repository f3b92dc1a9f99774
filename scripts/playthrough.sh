#!/bin/bash
# Lets the autoplayer play new games, with no advert: through every stage and on into the loop,
# through the first stage on two more seeds, one of them twice, and carelessly through the first two
# stages. Fails on a fault, when it gets stuck, or when one seed gives two different games, and when
# in the first 150 seconds more than 10% of the builder is covered where he stops at a pile, an
# offer's pad, a ruin's pad, a trouble or behind a building, or he stops at none of one of those.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play SEED STAGE NAME [careless]
play() {
    printf 'autoplay stage %s %s\nstatus\n' "$2" "${4:-}" |
        build/release/bin/skerry-sim --seed "$1" --data-dir "$work/$3" --script - \
            --report "build/release/playthrough-$3.json"
}

state_hash() {
    grep -o '"stateHash": *"[0-9a-f]*"' "build/release/playthrough-$1.json" | grep -o '[0-9a-f]*"$'
}

play 1 5 1 &
whole=$!
echo "sightings 150 0.10" |
    build/release/bin/skerry-sim --seed 1 --data-dir "$work/sight" --script - &
sight=$!
play 3 2 3-again &
again=$!
play 2 2 2
play 3 2 3
play 4 3 4-careless careless
wait "$sight"
wait "$again"
wait "$whole"

if [[ $(state_hash 3) != "$(state_hash 3-again)" ]]; then
    echo "Seed 3 gave two games: states $(state_hash 3) and $(state_hash 3-again)" >&2
    exit 1
fi
