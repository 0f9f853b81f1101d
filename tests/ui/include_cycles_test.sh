#!/usr/bin/env bash
# No two parts of the window include each other, directly or through others:
# a part is a header and its source, named by its path from src/ui (the
# window's on top, drawing/..., accessibility/...), and tsort finds any loop
# among them. An include is resolved as the compiler does, beside the file
# first, then from src/ui; a header of the window that neither finds by the
# name written is a fault too, since its edge would be lost.
# Usage: include_cycles_test.sh <src/ui>
set -euo pipefail
cd "$1"

mapfile -t files < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
declare -A window_headers
while read -r header; do window_headers[$header]=1; done < <(find . -name '*.h' -printf '%f\n')
edges=()
faults=0
for file in "${files[@]}"; do
    part=${file%.*}
    folder=$(dirname "$file")
    mapfile -t includes < <(sed -n 's/^#include "\(.*\)\.h"$/\1/p' "$file")
    for included in "${includes[@]}"; do
        if [ "$folder" != . ] && [ -f "$folder/$included.h" ]; then
            included="$folder/$included"
        elif [ ! -f "$included.h" ]; then
            if [ -n "${window_headers[${included##*/}.h]:-}" ]; then
                echo "$file includes \"$included.h\", which is not where that says" >&2
                faults=$((faults + 1))
            fi
            continue # another library's header
        fi
        if [ "$included" != "$part" ]; then
            edges+=("$part $included")
        fi
    done
done
[ "$faults" -eq 0 ]
printf '%s\n' "${edges[@]}" | tsort >/dev/null
echo "${#edges[@]} includes between the window's parts, no loop"
