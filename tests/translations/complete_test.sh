#!/usr/bin/env bash
# Every text of the program is in each translation and finished there, and no
# translation keeps a text the program no longer has: lupdate, run over the
# sources into a copy of each .ts file, finds nothing new and nothing gone.
# Usage: complete_test.sh <source dir> <lupdate>
set -euo pipefail
source_dir=$1
lupdate=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
for ts in "$source_dir"/translations/*.ts; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none "$source_dir/src" -ts "$copy"
    untranslated=$(grep -c -E 'type="(unfinished|vanished|obsolete)"' "$copy" || true)
    if [ "$untranslated" != 0 ]; then
        echo "$(basename "$ts"): $untranslated message(s) new, unfinished or gone:"
        grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep -o '<source>.*</source>'
        status=1
    fi
done
exit $status
