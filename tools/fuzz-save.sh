#!/usr/bin/env bash
# Fuzzes the save reader with clang's libFuzzer (+ ASan, UBSan) for a while; any crash it finds is
# kept in tests/fuzz/crashes/save/, which the normal test run replays. Usage: tools/fuzz-save.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
command -v clang++ > /dev/null || { echo "clang++ is needed (apt-get install clang libclang-rt-14-dev)"; exit 1; }
out=out/fuzz
mkdir -p "$out/corpus"
pkg_cflags=$(pkg-config --cflags libturbojpeg libpng)
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -DPLINKETO_FUZZING -Isrc $pkg_cflags \
  tests/fuzz/SaveReaderFuzz.cpp src/state/SaveRecord.cpp src/state/LoadnSAv.cpp src/state/PreferenceMirror.cpp \
  src/state/GameData.cpp src/platform/*.cpp \
  $(pkg-config --libs libturbojpeg libpng) -o "$out/save-reader-fuzz"
cp -n tests/fuzz/corpus/save/* "$out/corpus/" 2> /dev/null || true
"$out/save-reader-fuzz" -max_total_time="$seconds" -max_len=4096 \
  -artifact_prefix=tests/fuzz/crashes/save/ "$out/corpus"
