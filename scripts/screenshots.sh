#!/bin/bash
# Takes the README's pictures afresh, from a new game that the autoplayer plays.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
scripts/build.sh release skerry-sim
mkdir -p docs/images

build/release/bin/skerry-sim --seed 1 --size 540x960 --script - <<'SCRIPT'
autoplay seconds 16
shot docs/images/build.png
autoplay seconds 89.5
shot docs/images/carry.png
autoplay seconds 198.5
shot docs/images/grow.png
SCRIPT

# A few seconds of play from the first minute, as an animated picture at the speed of the game.
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
{
    echo "autoplay frames 2400"
    for frame in $(seq -w 0 79); do
        echo "autoplay frames 6"
        echo "shot $frames/$frame.png"
    done
} | build/release/bin/skerry-sim --seed 1 --size 360x640 --data-dir "$frames/data" --script -
ffmpeg -loglevel error -y -framerate 10 -i "$frames/%02d.png" -vf \
    "scale=288:-1:flags=lanczos,split[a][b];[a]palettegen=max_colors=96:stats_mode=diff[p];[b][p]paletteuse=dither=bayer:bayer_scale=4:diff_mode=rectangle" \
    docs/images/play.gif

# overview STAGE CAMERA: the stage with everything built, from this offset to the player.
overview() {
    build/release/bin/skerry-sim --scene "stages/$1" --size 1280x720 --script - <<SCRIPT
wait 8
call World World.UnlockAllBuldings
wait 25
call \$UICamera Node.SetActive false
set \$MainCamera Camera.farClip 600
set \$MainCamera TransformFollower.positionOffset $2
wait 2
shot docs/images/$1.png
SCRIPT
}

overview pinewood-shoals '[-93,96,82]'
overview copper-harbour '[-8,114,107]'
overview cloudberry-heights '[-70,128,160]'
