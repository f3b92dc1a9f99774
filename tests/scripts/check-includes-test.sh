#!/bin/bash
# Usage: check-includes-test.sh CHECKER
# Gives the checker one #include at a time, in a tree of its own.
set -euo pipefail

checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

expect() {
    local expected=$1 file=src/$2 header=$3 verdict=allowed output
    mkdir -p "$(dirname "$tree/$file")"
    printf '#include <vector>\n#include %s\n' "$header" >"$tree/$file"

    output=$("$checker" "$tree") || verdict=refused
    rm "$tree/$file"

    if [[ $verdict != "$expected" || ($verdict == refused && $output != "$file:2: "*) ]]; then
        echo "$header in $file should be $expected, but was $verdict: $output"
        exit 1
    fi
}

expect allowed game/stage/World.cpp '"engine/base/Math.h"'
expect allowed game/stage/World.cpp '<fmt/format.h>'
expect allowed engine/platform/Store.cpp '<sqlite3.h>'
expect allowed desktop/Window.cpp '<SDL.h>'

expect refused engine/base/Math.h '"game/stage/World.h"'
expect refused engine/base/Math.h '<game/stage/World.h>'
expect refused engine/base/Math.h '"engine/../game/stage/World.h"'
expect refused desktop/Window.cpp '"sim/Script.h"'
expect refused game/stage/World.cpp '<sqlite3.h>'
expect refused engine/scene/Node.cpp '<sqlite3.h>'
expect refused engine/input/Touch.cpp '<SDL.h>'
