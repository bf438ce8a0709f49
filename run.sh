#!/usr/bin/env bash
# Installs what is missing, builds, and plays: on the desktop, or with "web" in the browser.
set -euo pipefail
cd "$(dirname "$0")"

# A build folder that is there already keeps its settings; a new one needs no test packages.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" -DTIRNO_TESTS=OFF
    cmake --build --preset "$@"
}

case $* in
'')
    tools/install.sh build desktop
    build release --target tirno
    exec build/release/tirno
    ;;
web)
    tools/install.sh build web
    build web
    exec node hosts/browser/server/main.mjs build/web/site
    ;;
*)
    echo "usage: ./run.sh [web]" >&2
    exit 2
    ;;
esac
