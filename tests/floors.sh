#!/usr/bin/env bash
# Fails if an include runs upward, or sideways between the feature folders.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
for folder in src/* artwork; do
    [[ -d $folder ]] || continue
    case $folder in
    src/assets | artwork) below=assets ;;
    src/platform) below='assets|platform' ;;
    src/machine) continue ;;
    *) below="assets|platform|core|${folder#src/}" ;;
    esac
    floors=$(basename -a src/*/ | paste -sd'|')
    if grep -rnE "#include \"(\.\./|($floors)/)" "$folder" | grep -vE "#include \"($below)/"; then
        status=1
    fi
done
exit $status
