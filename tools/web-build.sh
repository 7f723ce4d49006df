#!/usr/bin/env bash
# Builds the web version into out/web (or the folder given): index.html, plinketo.js, plinketo.wasm and
# the assets beside them. Installs Debian's emscripten when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-out/web}"
if ! command -v emcmake > /dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends emscripten
fi
# Debian's emscripten finds its optimiser's JavaScript modules only there.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S . -B "$out" -G Ninja -DPLINKETO_WEB=ON -DPLINKETO_WERROR=ON > /dev/null
cmake --build "$out" -j "$(nproc)"
echo "Built $out/index.html; serve it with tools/web-serve.sh"
