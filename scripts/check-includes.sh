#!/bin/bash
# Usage: check-includes.sh [ROOT]
# Checks the #include lines under ROOT/src against the two rules of the architecture, and names the
# file and line of each that breaks one. Every build runs it.
#
#   1. A layer includes only from itself and the layers before it.
#   2. A library's headers appear only in the engine folder that wraps it, and in desktop/.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layers="engine sdk framework effects game desktop"

# The start of a header's name, and the folder of engine/ that wraps it.
wrappers="
    nlohmann/=base  yaml.h=base  cxxabi.h=base
    sqlite3.h=platform  curl/=platform  libav=platform  libsw=platform
    bt=physics  Bullet=physics  bullet/=physics  LinearMath/=physics
    recastnavigation/=navigation  Recast=navigation  Detour=navigation
    EGL/=graphics  GLES=graphics  KHR/=graphics  stb=graphics  stb=platform
    ft2build.h=graphics  ft2build.h=ui  freetype/=graphics  freetype/=ui
    AL/=audio
"

# Libraries that only the programs and the tests may use.
outside_the_engine="SDL CLI/ httplib.h gtest/ gmock/ benchmark/"

grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*["<]' src |
    awk -F: -v layers="$layers" -v wrappers="${wrappers//$'\n'/ }" -v outside="$outside_the_engine" '
    function complain(message) {
        print $1 ":" $2 ": error: " message
        failed = 1
    }

    function check_own_header(header, layer,    parts) {
        split(header, parts, "/")
        if (!(parts[1] in rank) || header ~ /\.\.\//)
            complain("\"" header "\" is not a path from the root of src/")
        else if (rank[parts[1]] > rank[layer])
            complain(layer " may not include from " parts[1] ", a later layer")
    }

    function check_library_header(header, layer, folder,    i, pair, homes) {
        if (layer == "desktop" || header ~ /^(glm|fmt)\// || header ~ /^[a-z_]+$/)
            return
        if (layer != "engine")
            return complain(layer " may use only the standard library, glm and fmt, not <" header ">")

        for (i in forbidden)
            if (index(header, forbidden[i]) == 1)
                return complain("the engine may not use <" header ">")

        for (i in wrapped) {
            split(wrapped[i], pair, "=")
            if (index(header, pair[1]) != 1)
                continue
            if (pair[2] == folder)
                return
            homes = homes " engine/" pair[2]
        }
        if (homes != "")
            complain("<" header "> belongs in" homes)
    }

    BEGIN {
        for (i = split(layers, names, " "); i > 0; i--)
            rank[names[i]] = i
        split(wrappers, wrapped, " ")
        split(outside, forbidden, " ")
    }

    {
        split($1, path, "/")
        match($3, /["<][^">]*/)
        header = substr($3, RSTART + 1, RLENGTH - 1)
        split(header, start, "/")

        if (substr($3, RSTART, 1) == "\"" || start[1] in rank)
            check_own_header(header, path[2])
        else
            check_library_header(header, path[2], path[3])
    }

    END { exit failed }'
