#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, only those missing (sudo when not root).
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libturbojpeg0-dev libpng-dev libnotify-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libegl1 libgl1 libgl1-mesa-dri  # OpenGL without a display (Mesa's llvmpipe), to test the accelerated look
  emscripten chromium  # the web build and the browser it is tested in
  mono-devel  # the .NET peer that proves the save file is the formatter's own
  desktop-file-utils appstream  # validators of the installed launcher entry and AppStream metadata
  clang-format)  # the code style every C++ file is checked against
# npm installs the browser test's packages; a Node.js from elsewhere brings its own npm.
command -v npm > /dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
