#!/bin/bash
# Installs whatever is missing from packages.txt. On a system other than Debian 12 it only names
# what it cannot find.
set -euo pipefail
cd "$(dirname "$0")"

mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

if ! is_debian_12; then
    echo "This is not Debian 12, so nothing is installed for you. The build needs the" \
        "equivalents of these packages, which were not found: ${missing[*]}" >&2
    for tool in cmake ninja pkg-config clang++-19; do
        command -v "$tool" >/dev/null || { echo "Cannot build without $tool." >&2; exit 1; }
    done
    exit 0
fi

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "As root, run: apt-get install ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
