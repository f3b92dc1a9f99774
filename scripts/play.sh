#!/bin/bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

has_display() {
    [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-} ]]
}

"$root/scripts/install-packages.sh" >&2
"$root/scripts/build.sh" release programs >&2

if has_display && [[ -x $root/build/release/bin/skerry ]]; then
    exec "$root/build/release/bin/skerry" "$@"
fi
echo "No window can be opened: starting skerry-sim, the game without one." >&2
exec "$root/build/release/bin/skerry-sim" "$@"
