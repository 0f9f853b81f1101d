#!/usr/bin/env bash
# Installs what is missing, then configures (once) and builds incrementally.
# Usage: scripts/build.sh <build-dir> [extra cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
"scripts/install-deps.sh"

build_dir=$1
shift
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDOKU_WERROR=ON "$@"
fi
cmake --build "$build_dir"
