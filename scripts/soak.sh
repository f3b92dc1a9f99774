#!/bin/bash
# Plays twenty minutes of game time with every event as frequent as the events sheet can make it,
# changing stage in the middle of each kind. Fails on a fault, a stuck autoplayer, or an event
# that nobody can end. Prints what happened, kind by kind. Plays on seed 1, or on each seed given.
set -euo pipefail
cd "$(dirname "$0")/.."

for seed in "${@:-1}"; do
    SOAK_SEED=$seed build/release/bin/skerry-tests --gtest_also_run_disabled_tests \
        --gtest_filter='EventsSoak.*'
done
