#!/bin/bash
# Shoots the first island's first delivery as its thanks, the heart "+3", and its crystals pass over
# the builder at the doorstep, to be looked at by eye: scripts/heart-shots.sh [FOLDER] [SIM]
# Each moment is played afresh from the start, on the same seed, so that the frames are the same
# on every run; SIM plays another build. Each picture has a close look at the builder beside it.
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-build/heart}")
sim=$(realpath -m "${2:-build/release/bin/skerry-sim}")
[ -x "$sim" ] || scripts/build.sh release skerry-sim
size=${SIZE:-720x1280}
mkdir -p "$out"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# With everything built, the builder fetches coffee from the café and hands it in at a house; the
# order is done a little after 18 s of play.
moments=(17.90 18.00 18.10 18.20 18.30 18.40 18.50 18.60)

shoot() {
    local moment=$1 folder="$work/$1"
    mkdir -p "$folder"
    cat >"$folder/script" <<SCRIPT
wait 3
call \$World World.UnlockAllBuldings
wait 1
autoplay seconds $moment staying
closeup $out/heart-$moment.png
SCRIPT
    "$sim" --seed 42 --size "$size" --data-dir "$folder/data" --script "$folder/script" \
        >"$folder/log" 2>&1 || {
        echo "the shot at $moment s failed:" >&2
        tail -5 "$folder/log" >&2
        return 1
    }
}

# A few at a time, as each plays the whole way from the start.
for moment in "${moments[@]}"; do
    shoot "$moment" &
    if (($(jobs -r | wc -l) >= 3)); then
        wait -n
    fi
done
while (($(jobs -r | wc -l) > 0)); do
    wait -n
done
echo "pictures in $out"
