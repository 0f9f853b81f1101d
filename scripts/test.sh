#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: once as built, a bounded
# fuzz run of the board file reader, then the suite once more under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh build
ctest --test-dir build --output-on-failure -j2

# With a fixed seed, so that a run of the suite tries the same inputs each time; the
# fuzzers' own runs (scripts/fuzz.sh) draw new ones.
FUZZ_SEED=1 scripts/fuzz.sh 40

# Unoptimised: the sanitizers find the same faults, and it builds in half the time.
# The soak session is a twentieth of the optimised build's: every kind of step
# still comes thousands of times, at a twentieth of the cost.
scripts/build.sh build-asan -DSUDOKU_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/sanitizer-suppressions.txt" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    SOAK_STEPS=5000 \
    ctest --test-dir build-asan --output-on-failure -j2
