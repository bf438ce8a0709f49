#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test and check.
set -euo pipefail
cd "$(dirname "$0")"

tools/install.sh build desktop web test

for preset in sanitize release fuzz web; do
    echo "=== $preset"
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
done

echo "=== format and lint"
tools/lint.sh
