#!/bin/bash
# Usage: fresh-debian.sh [FOLDER]
# Proves the two README commands on a fresh Debian 12: makes a minimal root in FOLDER (by default
# /tmp/skerry-fresh-debian), puts a clean clone of this branch in it, and runs scripts/test.sh,
# then scripts/play.sh (which, with no display, lets the autoplayer play) and the install check
# inside, as root. A package the build or the tests miss shows up as a failure here. Needs root, debootstrap and the
# network; takes a while, so CI does not run it. Arguments after `--` go to test.sh, e.g.
# `fresh-debian.sh /tmp/root -- -R Tween`.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

target=/tmp/skerry-fresh-debian
if (($# > 0)) && [[ $1 != -- ]]; then
    target=$1
    shift
fi
[[ ${1:-} != -- ]] || shift

((EUID == 0)) || { echo "Run this as root: it makes a root file system and enters it." >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "It needs debootstrap: apt-get install debootstrap" >&2; exit 1; }

timed() {
    local title=$1 began=$SECONDS
    shift
    echo "=== $title"
    "$@"
    echo "=== $title: done in $((SECONDS - began)) s"
}

make_root() {
    if [[ -x $target/usr/bin/apt-get ]]; then
        echo "Reusing the root in $target; remove it for a fresh one."
        return
    fi
    debootstrap --variant=minbase bookworm "$target"
}

clone() {
    rm -rf "$target/root/skerry"
    git clone --quiet --branch "$(git -C "$repo" rev-parse --abbrev-ref HEAD)" "$repo" \
        "$target/root/skerry"
}

mounted=()
mount_system() {
    cp /etc/resolv.conf "$target/etc/resolv.conf"
    for folder in proc sys dev dev/pts; do
        mount --bind "/$folder" "$target/$folder"
        mounted=("$target/$folder" "${mounted[@]}")
    done
}

unmount_system() {
    for folder in "${mounted[@]}"; do
        umount "$folder" || umount --lazy "$folder"
    done
}
trap unmount_system EXIT

# Runs a command in the root with the environment a new login would have, and no display.
inside() {
    chroot "$target" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-3}" \
        /bin/bash -c 'cd /root/skerry && "$@"' inside "$@"
}

timed "Minimal Debian 12 root" make_root
timed "Clean clone" clone
mount_system
timed "scripts/test.sh" inside scripts/test.sh "$@"
timed "scripts/play.sh with no display" inside scripts/play.sh
timed "scripts/install-check.sh" inside scripts/install-check.sh
ls "$target/root/skerry/build/shots"
