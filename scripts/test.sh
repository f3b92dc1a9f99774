#!/bin/bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest:
# `test.sh -R Tween` runs the tests whose names match. PRESET=sanitize picks another build.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${PRESET:-release}

scripts/install-packages.sh
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
