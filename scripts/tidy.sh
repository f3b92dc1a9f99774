#!/bin/bash
# Usage: tidy.sh [PATTERN]
# Runs the checks of .clang-tidy over src/ and tools/, in the batches that the release build
# compiles, or in those whose names match PATTERN. JOBS limits how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

# The batches are parsed with the build's precompiled header.
scripts/build.sh release precompiled >/dev/null

mapfile -t batches < <(
    sed -n "s|^ *\"file\": \"$PWD/\(.*\)\",\?\$|\1|p" build/release/compile_commands.json |
        grep -E '^(src|tools)/|/unity_(src|tools)_' | grep -E "${1:-.}"
)
((${#batches[@]} > 0)) || { echo "No source matches." >&2; exit 1; }

printf '%s\0' "${batches[@]}" |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" \
        clang-tidy-19 --quiet --config-file=.clang-tidy -p build/release \
        --header-filter="^$PWD/(src|tools)/" --extra-arg=-fno-caret-diagnostics
echo "clang-tidy: ${#batches[@]} batches are clean."
