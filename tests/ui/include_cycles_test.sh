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
mapfile -t window_headers < <(find . -name '*.h' -printf '%f\n' | sort -u)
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
            for header in "${window_headers[@]}"; do
                if [ "$header" = "$(basename "$included").h" ]; then
                    echo "$file includes \"$included.h\", which is not where that says" >&2
                    faults=$((faults + 1))
                fi
            done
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
