#!/usr/bin/env bash
# No two parts of the window include each other, directly or through others:
# a part is a header and its source, and tsort finds any loop among them.
# Usage: include_cycles_test.sh <src/ui>
set -euo pipefail
cd "$1"

edges=$(for file in *.h *.cpp; do
    part=${file%.*}
    grep -o '^#include "[^"]*\.h"' "$file" | sed 's/^#include "\(.*\)\.h"$/\1/' |
        while read -r included; do
            if [ -f "$included.h" ] && [ "$included" != "$part" ]; then
                echo "$part $included"
            fi
        done
done)
echo "$edges" | tsort >/dev/null
echo "$(echo "$edges" | wc -l) includes between the window's parts, no loop"
