#!/usr/bin/env bash
# Renders the README's pictures of the window, offscreen, with the program itself.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
QT_QPA_PLATFORM=offscreen build/src/ui/screenshot docs/window.png docs/keyboard.png
echo "wrote docs/window.png and docs/keyboard.png"
