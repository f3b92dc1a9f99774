#!/bin/bash
# Takes the README's pictures afresh, from a new game that the autoplayer plays.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release skerry-sim
mkdir -p docs/images

build/release/bin/skerry-sim --seed 1 --size 540x960 --script - <<'SCRIPT'
autoplay seconds 12
shot docs/images/build.png
autoplay seconds 89.5
shot docs/images/carry.png
autoplay seconds 198.5
shot docs/images/grow.png
SCRIPT
