#!/usr/bin/env bash
# Installs what is missing of the packages for the purposes given (see packages.txt).
set -euo pipefail

wanted=()
while read -r package purpose command; do
    [[ $package && $package != '#'* && " $* " == *" $purpose "* ]] || continue
    [[ $command ]] && command -v "$command" >/dev/null && continue
    wanted+=("$package")
done <"$(dirname "$0")/packages.txt"

if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12, so nothing is installed for you. If the build fails, see that"
    echo "you have your system's equivalents of: ${wanted[*]}"
    exit 0
fi >&2

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
