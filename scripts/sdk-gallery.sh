#!/bin/bash
# Usage: [GAME=build/release/bin/skerry] [PROMO_SERVER=build/release/bin/skerry-promo-server]
#        sdk-gallery.sh [OPTIONS FOR THE GAME]
# Opens the SDK's gallery with everything switched on. The promotion's videos are made, and served
# on a free port of the loopback address for as long as the game runs. The game starts once the
# server says that it serves, as it asks only once. Build first, with scripts/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/await.sh

work=$(mktemp -d)
exec {server}> >(exec "${PROMO_SERVER:-build/release/bin/skerry-promo-server}" 0 >"$work/served")
server_pid=$!
# It ends when its input closes, with this script; one that never came to serve is ended too.
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# Its one line, once it is whole, names the address.
serves() {
    (($(wc -l <"$work/served") > 0)) && return 0
    if ! kill -0 "$server_pid" 2>/dev/null; then
        echo "sdk-gallery: the promotion server ended before it served" >&2
        exit 1
    fi
    return 1
}
await 60 "the promotion server serves" serves || exit 1
address=$(sed -n 's/^Serving on //p' "$work/served")

device=$work/device.json
sed "s|\"promoEndpoint\": *\"[^\"]*\"|\"promoEndpoint\": \"$address\"|" \
    content/device/sample-device.json >"$device"
grep -q "\"$address\"" "$device" || {
    echo "sdk-gallery: found no promoEndpoint in content/device/sample-device.json" >&2
    exit 1
}

"${GAME:-build/release/bin/skerry}" --scene gallery/sdk \
    --remote-config content/device/sample-remote-config.json --device "$device" "$@"
exec {server}>&-
