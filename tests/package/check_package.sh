#!/usr/bin/env bash
# Installs the build into a staging folder and validates its desktop entry,
# metainfo and manual page, builds the Debian package, checks its control
# fields, files and documents, runs lintian on it, unpacks it into a scratch
# folder (never onto this machine) and starts the unpacked program under a
# virtual X display until its window is up.
# Usage: check_package.sh <build-dir> <version> <source-dir> <language>...
set -euo pipefail
build=$1
version=$2
source=$3
shift 3
languages=("$@") # the build's list: a translation of each is installed
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Any warning of man or groff fails, as lintian's own reading of the page would.
check_manual_page() {
    local page=$1 warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    warnings=$(zcat -f "$page" | groff -ww -man -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
}

# The release that the packaged changelog names first is this version, and the metainfo dates
# it as the changelog does.
check_changelog() {
    local changelog=$1 metainfo=$2 date
    zcat "$changelog" > "$scratch/changelog"
    [ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] \
        || fail "the changelog's newest release is not $version"
    date=$(date -u -d "$(dpkg-parsechangelog -l "$scratch/changelog" -S Date)" +%F)
    grep -q "<release version=\"$version\" date=\"$date\"/>" "$metainfo" \
        || fail "the metainfo does not date version $version $date as the changelog does"
}

# The copyright file's licence is LICENSE's text after its copyright line, word for word, each
# line indented by one blank and each empty line written " .", as Debian's format wants.
check_copyright() {
    local copyright=$1
    sed -n '/^License: MIT$/,$p' "$copyright" | tail -n +2 > "$scratch/licence.paragraph"
    if grep -qvE '^ (\.|[^ ].*)$' "$scratch/licence.paragraph"; then
        fail "the copyright file's licence has a line that is neither \" .\" nor text after one blank"
    fi
    sed -e 's/^ \.$//' -e 's/^ //' "$scratch/licence.paragraph" > "$scratch/licence.packaged"
    sed -n '/^Copyright (c) /,$p' "$source/LICENSE" | tail -n +3 > "$scratch/licence.source"
    diff -u "$scratch/licence.source" "$scratch/licence.packaged" \
        || fail "the copyright file's licence differs from LICENSE"
    grep -qx "Copyright: $(sed -n 's/^Copyright (c) //p' "$source/LICENSE")" "$copyright" \
        || fail "the copyright file names other holders than LICENSE"
}

# No error or warning at all. Root may run it: the package is the one just built, not one
# from elsewhere, which is what lintian's warning about root is for.
check_lintian() {
    local deb=$1 report
    report=$(lintian --allow-root --fail-on none --tag-display-limit 0 "$deb" 2>&1) \
        || fail "lintian did not run: $report"
    echo "$report"
    if grep -q '^[EW]: ' <<<"$report"; then
        fail "lintian reports errors or warnings"
    fi
}

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
stage="$scratch/stage/usr"
desktop-file-validate "$stage/share/applications/sudoku-aid.desktop"
grep -qx "Exec=/usr/games/sudoku-aid" "$stage/share/applications/sudoku-aid.desktop" \
    || fail "the desktop entry does not start /usr/games/sudoku-aid"
appstreamcli validate --no-net "$stage"/share/metainfo/*.metainfo.xml
grep -q "<release version=\"$version\"" "$stage"/share/metainfo/*.metainfo.xml \
    || fail "the metainfo does not name version $version"
check_manual_page "$stage/share/man/man6/sudoku-aid.6.gz"

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb="$scratch/package/sudoku-aid_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no package at $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sudoku-aid ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    field Depends | grep -q "\b$library (>=" || fail "Depends lacks $library: $(field Depends)"
done
# Qt's own texts (the file and print dialogs) in the program's languages.
field Recommends | grep -q "qt6-translations-l10n" || fail "Recommends is $(field Recommends)"

expected_files="./usr/games/sudoku-aid
./usr/share/applications/sudoku-aid.desktop
./usr/share/doc/sudoku-aid/changelog.gz
./usr/share/doc/sudoku-aid/copyright
./usr/share/icons/hicolor/scalable/apps/sudoku-aid.svg
./usr/share/man/man6/sudoku-aid.6.gz
./usr/share/metainfo/io.github.sudoku_aid.SudokuAid.metainfo.xml
$(for language in "${languages[@]}"; do
    echo "./usr/share/sudoku-aid/translations/sudoku-aid_$language.qm"
done)"
expected_files=$(sort <<<"$expected_files")
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected_files" ] || fail "the package holds: $files"

dpkg-deb -x "$deb" "$scratch/root"
root="$scratch/root/usr"
check_manual_page "$root/share/man/man6/sudoku-aid.6.gz"
check_changelog "$root/share/doc/sudoku-aid/changelog.gz" "$root"/share/metainfo/*.metainfo.xml
check_copyright "$root/share/doc/sudoku-aid/copyright"
check_lintian "$deb"

export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A virtual display of its own: Xvfb picks a number no other server holds and
# says which, so that tests running side by side never meet on one.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "the virtual display did not start"
export DISPLAY=":$(cat "$scratch/display")"
# Start the unpacked program, wait for its window, end it.
"$root/games/sudoku-aid" &
pid=$!
shown=false
for _ in $(seq 200); do
    if xwininfo -root -tree | grep -q '"Form1"'; then shown=true; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
$shown || fail "the unpacked program showed no window"
echo "package sudoku-aid $version: control fields, files, documents, lintian and start-up checked"
