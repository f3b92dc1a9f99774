#!/bin/bash
# Lets the autoplayer play new games, with no advert: through every stage and on into the loop,
# through the first stage on two more seeds, and carelessly through the first two stages. Fails on a
# fault, or when it gets stuck.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play SEED STAGE [careless]
play() {
    printf 'autoplay stage %s %s\nstatus\n' "$2" "${3:-}" |
        build/release/bin/skerry-sim --seed "$1" --data-dir "$work/$1" --script - \
            --report "build/release/playthrough-$1.json"
}

play 1 5 &
whole=$!
play 2 2
play 3 2
play 4 3 careless
wait "$whole"
