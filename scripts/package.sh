#!/usr/bin/env bash
# Sets up, builds and makes the Debian package in build/packages.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
(cd build && cpack -G DEB -B packages)
ls build/packages/*.deb
