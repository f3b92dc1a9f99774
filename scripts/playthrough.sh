#!/bin/bash
# Lets the autoplayer play new games, with no advert: through every stage and on into the loop, and
# through the first stage on two more seeds. Fails on a fault, or when it gets stuck.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play SEED STAGE
play() {
    printf 'autoplay stage %s\nstatus\n' "$2" |
        build/release/bin/skerry-sim --seed "$1" --data-dir "$work/$1" --script - \
            --report "build/release/playthrough-$1.json"
}

play 1 5 &
whole=$!
play 2 2
play 3 2
wait "$whole"
