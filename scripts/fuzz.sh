#!/usr/bin/env bash
# Builds the board file fuzzer with clang and runs it from the seed corpus.
# Usage: scripts/fuzz.sh [seconds]   (default 30; inputs it finds stay in build-fuzz/corpus)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
scripts/install-deps.sh
if [ ! -f build-fuzz/build.ninja ]; then
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSUDOKU_FUZZ=ON -DBUILD_TESTING=OFF
fi
cmake --build build-fuzz --target board_file_fuzzer
mkdir -p build-fuzz/corpus
# Every input's memory is bounded: no single allocation over 64 MB, 512 MB in all.
build-fuzz/fuzz/board_file_fuzzer build-fuzz/corpus fuzz/corpus \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=512 -malloc_limit_mb=64 -artifact_prefix=build-fuzz/ -print_final_stats=1
