#!/usr/bin/env bash
# Installs, with apt, every Debian package that building, testing and running
# sudoku-aid needs, and only those that are missing. Works as root or via sudo.
# Usage: scripts/install-deps.sh [--bench]   (--bench adds what bench/run needs)
set -euo pipefail

packages=(
    g++
    cmake
    ninja-build
    qt6-base-dev
    qt6-base-private-dev
    qt6-svg-dev
    qt6-tools-dev
    qt6-l10n-tools
    qt6-translations-l10n
    libgl-dev
    libgtest-dev
    libgmock-dev
    fonts-dejavu-core
    libopencv-core-dev
    libopencv-imgproc-dev
    libopencv-imgcodecs-dev
    libopencv-ml-dev
    libfreetype-dev
    fonts-liberation2
    fonts-freefont-ttf
    fonts-urw-base35
    clang-format
    clang
    libclang-rt-14-dev
    dpkg-dev
    file
    desktop-file-utils
    lintian
    man-db
    groff-base
    appstream
    xvfb
    xauth
    x11-utils
    orca
    at-spi2-core
    dbus
    xdotool
    poppler-utils
)
if [ "${1:-}" = --bench ]; then
    packages+=(libbenchmark-dev libx11-dev)
fi

missing=()
for pkg in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
# No recommends: they would bring a GTK platform theme whose native file
# dialogs cannot run offscreen, and another default font.
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
