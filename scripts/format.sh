#!/bin/bash
# Lays out every C++ file. With --check it changes nothing, and fails if a file would change.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)

find bench cmake src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format-19 "${mode[@]}"
