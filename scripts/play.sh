#!/bin/bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

has_display() {
    [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-} ]]
}

"$root/scripts/install-packages.sh" >&2
"$root/scripts/build.sh" release programs >&2

if has_display; then
    exec "$root/build/release/bin/skerry" "$@"
fi

minutes=10
shots=$root/build/shots
mkdir -p "$shots"
echo "There is no display, so the autoplayer plays for $minutes minutes of game time instead."
echo "It leaves a shot of each minute in $shots"

script() {
    for minute in $(seq -w "$minutes"); do
        printf 'autoplay seconds 60\nshot "%s/minute-%s.png"\nstatus\n' "$shots" "$minute"
    done
}
script | "$root/build/release/bin/skerry-sim" --script - "$@"
