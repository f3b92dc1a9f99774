#!/bin/bash
# Usage: build.sh PRESET [TARGET...]
# Configures a preset of CMakePresets.json and builds it, into build/PRESET/bin.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:?usage: build.sh PRESET [TARGET...]}
shift

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" ${1:+--target "$@"}
