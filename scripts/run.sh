#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
if [ -x build/src/ui/sudoku-aid ]; then
    exec build/src/ui/sudoku-aid
fi
echo "Built the board library; the window is not there yet."
