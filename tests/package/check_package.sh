#!/usr/bin/env bash
# Installs the build into a staging folder and validates its desktop entry
# and metainfo, builds the Debian package, checks its control fields and
# files, unpacks it into a scratch folder (never onto this machine) and
# starts the unpacked program under a virtual X display until its window is up.
# Usage: check_package.sh <build-dir> <version>
set -euo pipefail
build=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/stage/usr" >/dev/null
desktop-file-validate "$scratch/stage/usr/share/applications/sudoku-aid.desktop"
appstreamcli validate --no-net "$scratch"/stage/usr/share/metainfo/*.metainfo.xml
grep -q "<release version=\"$version\"" "$scratch"/stage/usr/share/metainfo/*.metainfo.xml \
    || fail "the metainfo does not name version $version"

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

expected_files="./usr/bin/sudoku-aid
./usr/share/applications/sudoku-aid.desktop
./usr/share/icons/hicolor/scalable/apps/sudoku-aid.svg
./usr/share/metainfo/io.github.sudoku_aid.SudokuAid.metainfo.xml"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected_files" ] || fail "the package holds: $files"

dpkg-deb -x "$deb" "$scratch/root"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Inside the virtual display: start the unpacked program, wait for its window, end it.
xvfb-run -a bash -c '
    "$1" & pid=$!
    for _ in $(seq 200); do
        if xwininfo -root -tree | grep -q "\"Form1\""; then kill "$pid"; wait "$pid" || true; exit 0; fi
        kill -0 "$pid" 2>/dev/null || exit 1
        sleep 0.1
    done
    kill "$pid"; exit 1
' _ "$scratch/root/usr/bin/sudoku-aid" || fail "the unpacked program showed no window"
echo "package sudoku-aid $version: control fields, files and start-up checked"
