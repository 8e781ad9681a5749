#!/usr/bin/env bash
# Mirrors a native build's generated assets into the page's folder, recompressing each new or
# changed PNG losslessly, and touches STAMP when anything changed (or it is missing).
# Usage: stage_assets.sh FROM TO STAMP OPTIPNG
set -euo pipefail
from="$1" to="$2" stamp="$3" optipng="$4"
changed=0
mkdir -p "$to"
while IFS= read -r -d '' file; do
    rel="${file#"$from"/}"
    if [[ ! -f "$to/$rel" || "$file" -nt "$to/$rel" ]]; then
        mkdir -p "$(dirname "$to/$rel")"
        cp "$file" "$to/$rel"
        [[ "$rel" == *.png ]] && "$optipng" -quiet -o2 -strip all "$to/$rel"
        touch -r "$file" "$to/$rel"
        changed=1
    fi
done < <(find "$from" -type f -print0)
while IFS= read -r -d '' file; do
    [[ -f "$from/${file#"$to"/}" ]] || { rm -f "$file"; changed=1; }
done < <(find "$to" -type f -print0)
if ((changed)) || [[ ! -f "$stamp" ]]; then
    touch "$stamp"
fi
