#!/usr/bin/env bash
# Start-up to first frame and resident memory, sudoku-aid beside a bare Qt
# window, taken alternately in one X server. Run inside an X display.
# Usage: bench/startup.sh <build-dir> <runs>
set -euo pipefail
bin=$1
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
runs=$2
times=() rss=() bare_times=() bare_rss=()
for _ in $(seq "$runs"); do
    read -r t r < <("$bin/bench/first_frame" "$bin/src/ui/sudoku-aid")
    times+=("$t"); rss+=("$r")
    read -r t r < <("$bin/bench/first_frame" "$bin/bench/bare_window")
    bare_times+=("$t"); bare_rss+=("$r")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk -v ms="$(median "${times[@]}")" -v bms="$(median "${bare_times[@]}")" \
    -v kb="$(median "${rss[@]}")" -v bkb="$(median "${bare_rss[@]}")" 'BEGIN {
    r = ms / bms
    printf "| Start-up to first frame (Xvfb) | %.1f ms | %.1f ms bare Qt window | %.3f | ≤ 1.2× | %s |\n", ms, bms, r, r <= 1.2 ? "pass" : "FAIL"
    m = kb / bkb
    printf "| Resident memory, window up | %.1f MB | %.1f MB bare Qt window | %.3f | ≤ 1.2× | %s |\n", kb / 1024, bkb / 1024, m, m <= 1.2 ? "pass" : "FAIL"
    exit (r <= 1.2 && m <= 1.2) ? 0 : 1
}'
