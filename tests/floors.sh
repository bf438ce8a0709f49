#!/usr/bin/env bash
# Fails if an include runs upward, or sideways between the feature folders, or if a host reaches
# below the machine for anything but the two floors that it shares with it.
set -euo pipefail
cd "$(dirname "$0")/.."

floors=$(basename -a src/*/ | paste -sd'|')
status=0
for folder in src/* artwork hosts/*; do
    [[ -d $folder ]] || continue
    case $folder in
    src/assets) below=assets ;;
    artwork)
        # The baker holds its C libraries' objects as the hosts do; of the platform it takes no more.
        if grep -rn '#include "platform/' artwork | grep -v '#include "platform/owned\.h"'; then
            status=1
        fi
        below='assets|platform'
        ;;
    src/platform) below='assets|platform' ;;
    src/machine) continue ;;
    hosts/*) below='assets|platform|machine' ;;
    *) below="assets|platform|core|${folder#src/}" ;;
    esac
    if grep -rnE "#include \"(\.\./|($floors)/)" "$folder" | grep -vE "#include \"($below)/"; then
        status=1
    fi
done
exit $status
