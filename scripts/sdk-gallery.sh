#!/bin/bash
# Usage: [GAME=build/release/bin/skerry-sim] sdk-gallery.sh [OPTIONS FOR THE GAME]
# Opens the SDK's gallery with everything switched on. The promotion's videos are made, and served
# on the loopback address for as long as the game runs. Build first, with scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

exec {server}> >(build/release/bin/skerry-promo-server)
sleep 1

"${GAME:-build/release/bin/skerry}" --scene gallery/sdk \
    --remote-config content/device/sample-remote-config.json \
    --device content/device/sample-device.json "$@"
exec {server}>&-
