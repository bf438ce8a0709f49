#!/usr/bin/env bash
# Checks the format of every source, and lints every C++ file of the native builds. It needs the
# presets "release" and "fuzz" configured.
set -euo pipefail
cd "$(dirname "$0")/.."

sources() {
    find "$@" -not -path '*/node_modules/*' -print0
}

sources src artwork hosts tests bench -regex '.*\.\(h\|cpp\|js\|mjs\)' |
    xargs -0 clang-format --dry-run --Werror

# The compile commands are GCC's, and hold a warning option that Clang does not know.
tidy() {
    xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet --extra-arg=-Wno-unknown-warning-option -p "$1" \
        2> >(grep -v 'warnings\? generated' >&2)
}
sources src artwork hosts/desktop tests bench -name '*.cpp' -not -path 'tests/fuzz/*' |
    tidy build/release
sources tests/fuzz -name '*.cpp' | tidy build/fuzz

echo "Format and lint are clean."
