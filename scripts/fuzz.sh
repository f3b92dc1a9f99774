#!/bin/bash
# Usage: fuzz.sh [SECONDS [TARGET...]]
# Builds the fuzz preset and fuzzes each target (all of them by default) for SECONDS, 600 unless
# said, three at a time. Each grows its corpus in build/fuzz/corpus/TARGET from the seeds in
# tests/fuzz/corpus/TARGET, and leaves what it finds in build/fuzz/findings/TARGET. Copy a finding
# to tests/fuzz/corpus/TARGET once it is mended: the tests replay that corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]} > 0)) || targets=(stage-save remote-config popup promotion)
parallel=3

scripts/build.sh fuzz
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1

# fuzz TARGET: prints one line of figures at its end.
fuzz() {
    local corpus=build/fuzz/corpus/$1 findings=build/fuzz/findings/$1
    mkdir -p "$corpus" "$findings"
    build/fuzz/bin/fuzz-"$1" "$corpus" "tests/fuzz/corpus/$1" -max_total_time="$seconds" \
        -dict=tests/fuzz/json.dict -max_len=65536 -timeout=20 -rss_limit_mb=4096 -artifact_prefix="$findings/" \
        -print_final_stats=1 >"build/fuzz/$1.log" 2>&1 || true
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$1.log" | grep -o '[0-9]*$')
    echo "$1: ${runs:-0} runs in $seconds s, $(find "$findings" -type f | wc -l) findings," \
        "corpus of $(find "$corpus" -type f | wc -l)"
}

running=0
for target in "${targets[@]}"; do
    fuzz "$target" &
    if ((++running == parallel)); then
        wait -n
        running=$((running - 1))
    fi
done
wait
