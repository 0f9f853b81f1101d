#!/usr/bin/env bash
# The translations are those of the build's list of languages, and every
# text of the program is in each and finished there, and no translation
# keeps a text the program no longer has: lupdate, run over the sources into
# a copy of each .ts file, finds nothing new and nothing gone.
# Usage: complete_test.sh <source dir> <lupdate> <language>...
set -euo pipefail
source_dir=$1
lupdate=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

status=0
listed=$(for language in "$@"; do echo "sudoku-aid_$language.ts"; done | sort)
present=$(cd "$source_dir/translations" && ls -- *.ts | sort)
if [ "$listed" != "$present" ]; then
    echo "the languages listed make $(echo $listed), but translations/ holds $(echo $present)"
    status=1
fi
for language in "$@"; do
    ts="$source_dir/translations/sudoku-aid_$language.ts"
    [ -f "$ts" ] || continue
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
