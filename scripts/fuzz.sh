#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each from its seed corpus: the board
# file reader, the puzzle text, the solution search, then the picture reader,
# sharing the given seconds between them.
# Usage: scripts/fuzz.sh [seconds]   (default 30; inputs they find stay in build-fuzz/)
# FUZZ_SEED=n repeats the inputs of an earlier run with that seed; unset, each run draws its own.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
scripts/install-deps.sh
if [ ! -f build-fuzz/build.ninja ]; then
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSUDOKU_FUZZ=ON -DBUILD_TESTING=OFF
fi
cmake --build build-fuzz --target board_file_fuzzer puzzle_text_fuzzer solution_search_fuzzer \
    picture_fuzzer

# A quarter of the time each; at least a second, as 0 would mean no limit.
quarter=$(( seconds / 4 > 0 ? seconds / 4 : 1 ))
board_seconds=$(( seconds - 3 * (seconds / 4) > 0 ? seconds - 3 * (seconds / 4) : 1 ))

# Every input's memory is bounded: no single allocation over 64 MB, 512 MB in all.
run_fuzzer() { # name, seconds, found corpus, seed corpus[, seconds allowed an input]
    mkdir -p "$3"
    "build-fuzz/fuzz/$1" "$3" "$4" \
        -max_total_time="$2" -max_len=65536 -timeout="${5:-10}" \
        -rss_limit_mb=512 -malloc_limit_mb=64 -artifact_prefix="build-fuzz/$1-" \
        -seed="${FUZZ_SEED:-0}" \
        -print_final_stats=1
}
run_fuzzer board_file_fuzzer "$board_seconds" build-fuzz/corpus fuzz/corpus
run_fuzzer puzzle_text_fuzzer "$quarter" build-fuzz/puzzle_corpus fuzz/puzzle_corpus
run_fuzzer solution_search_fuzzer "$quarter" build-fuzz/search_corpus fuzz/search_corpus
# A picture is answered or refused within a second.
run_fuzzer picture_fuzzer "$quarter" build-fuzz/picture_corpus fuzz/picture_corpus 1
