#!/usr/bin/env bash
# Renders the README's pictures of the window, offscreen, with the program itself.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
# The pictures in English, whatever this machine's language, but for the Slovak menu.
export LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
build/src/ui/screenshot docs/window.png docs/keyboard.png docs/highlight.png
QT_SCALE_FACTOR=2 build/src/ui/screenshot docs/window-scale2.png
build/src/ui/screenshot --dark docs/window-dark.png
LANG=sk_SK.UTF-8 build/src/ui/screenshot --menu docs/menu-sk.png
echo "wrote docs/window.png, docs/keyboard.png, docs/highlight.png, docs/window-scale2.png," \
    "docs/window-dark.png and docs/menu-sk.png"
