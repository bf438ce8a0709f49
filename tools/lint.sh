#!/usr/bin/env bash
# Checks the format of every source, and lints every C++ file. It needs the presets "release" and
# "fuzz" configured.
set -euo pipefail
cd "$(dirname "$0")/.."

sources() {
    find "$@" -not -path '*/node_modules/*' -print0
}

# The compile commands are GCC's, and hold a warning option that Clang does not know.
tidy() {
    xargs -0 -P "$(nproc)" -I FILE clang-tidy --quiet --extra-arg=-Wno-unknown-warning-option \
        FILE "$@" 2> >(grep -v 'warnings\? generated' >&2)
}

sources src artwork hosts tests bench -regex '.*\.\(h\|cpp\|js\|mjs\)' |
    xargs -0 clang-format --dry-run --Werror

sources src artwork hosts/desktop tests/{desktop,machine,rig} bench -name '*.cpp' |
    tidy -p build/release
sources tests/fuzz -name '*.cpp' | tidy -p build/fuzz

sysroot=$(em-config CACHE)/sysroot
sources hosts/browser tests/browser -name '*.cpp' |
    tidy -- -std=c++20 -Isrc --target=wasm32-unknown-emscripten --sysroot="$sysroot" \
        -isystem "$sysroot/include/c++/v1" -isystem "$sysroot/include/compat"

echo "Format and lint are clean."
