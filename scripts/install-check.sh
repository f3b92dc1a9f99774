#!/bin/bash
# Usage: install-check.sh [PRESET]
# Installs a build into a scratch folder, then runs the installed programs from / with the source
# tree out of their way: skerry --help, and skerry-sim playing a few seconds and taking a shot.
# Checks the desktop entry too, where desktop-file-validate is at hand.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$root/build/$preset" --prefix "$prefix" >/dev/null

fail() {
    echo "install-check: $*" >&2
    exit 1
}

check_files() {
    for file in bin/skerry bin/skerry-sim share/skerry/content/settings/scenes.yaml \
        share/applications/skerry.desktop share/icons/hicolor/48x48/apps/skerry.png \
        share/icons/hicolor/256x256/apps/skerry.png; do
        [[ -e $prefix/$file ]] || fail "$file was not installed"
    done
}

check_desktop_entry() {
    local entry=$prefix/share/applications/skerry.desktop
    grep -qx "Exec=$prefix/bin/skerry" "$entry" || fail "the desktop entry starts something else"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry"
    else
        echo "desktop-file-validate is missing, so the desktop entry is not validated"
    fi
}

# Run from /, where no content folder is near, so only the installed one can be found.
check_programs() {
    (cd / && "$prefix/bin/skerry" --help >/dev/null) || fail "skerry --help failed"
    local shot=$prefix/shot.png
    printf 'wait 3\nshot %s\nstatus\n' "$shot" |
        (cd / && "$prefix/bin/skerry-sim" --data-dir "$prefix/data" --script -) ||
        fail "the installed skerry-sim failed"
    [[ -s $shot ]] || fail "the installed skerry-sim took no shot"
}

check_files
check_desktop_entry
check_programs
echo "install-check: the installed game runs from /"
