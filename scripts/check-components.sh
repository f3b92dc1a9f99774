#!/bin/bash
# Fails when a component type that content can make is started by neither a gallery nor the
# playthrough, so that nothing is written that no scene runs. Run scripts/playthrough.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."

reports=build/release/components
rm -rf "$reports"
mkdir -p "$reports"

for scene in content/scenes/gallery/*.yaml; do
    name=$(basename "$scene" .yaml)
    [[ $name == sdk ]] && continue
    build/release/bin/skerry-sim --scene "gallery/$name" --script tests/gallery.script \
        --report "$reports/$name.json" >"$reports/$name.log" 2>&1
done

# The SDK's views show only with the samples that switch them on, and the promotion's server.
GAME=build/release/bin/skerry-sim scripts/sdk-gallery.sh --script tests/sdk-gallery.script \
    --report "$reports/sdk.json" >"$reports/sdk.log" 2>&1

shopt -s nullglob
played=(build/release/playthrough-*.json)
((${#played[@]} > 0)) || { echo "No playthrough reports: run scripts/playthrough.sh first." >&2; exit 1; }

build/release/bin/skerry-sim --never-run "$reports"/*.json "${played[@]}"
