#!/usr/bin/env bash
# Fuzzes one of the readers of outside files with clang's libFuzzer (+ ASan, UBSan) for a while; any crash it
# finds is kept in tests/fuzz/crashes/TARGET/, which the normal test run replays.
# Usage: tools/fuzz.sh save|picture [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:-}
seconds=${2:-60}
case "$target" in
  save)  # the save file and the preference mirror
    sources="tests/fuzz/SaveReaderFuzz.cpp src/state/SaveRecord.cpp src/state/SavedFields.cpp src/state/LoadnSAv.cpp
      src/state/PreferenceMirror.cpp src/state/GameData.cpp src/engine/*.cpp src/backends/shared/DiskFiles.cpp"
    limits="-max_len=4096" ;;
  picture)  # photographs and interface pictures (JPEG, PNG)
    sources="tests/fuzz/PictureReaderFuzz.cpp src/backends/shared/ImageCodecs.cpp src/engine/*.cpp src/backends/shared/DiskFiles.cpp"
    # A picture within the size limit costs 16 MB; far more means a size check let one through.
    limits="-max_len=8192 -rss_limit_mb=1024" ;;
  *) echo "usage: tools/fuzz.sh save|picture [SECONDS]"; exit 2 ;;
esac
command -v clang++ > /dev/null || { echo "clang++ is needed (apt-get install clang libclang-rt-14-dev)"; exit 1; }
out=out/fuzz
mkdir -p "$out/$target-corpus"
pkg_cflags=$(pkg-config --cflags libturbojpeg libpng)
# shellcheck disable=SC2086  # the source lists are globs
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -DPLINKETO_FUZZING -DPLINKETO_BACKEND_SIDE -Isrc $pkg_cflags $sources \
  $(pkg-config --libs libturbojpeg libpng) -o "$out/$target-reader-fuzz"
cp -n "tests/fuzz/corpus/$target"/* "$out/$target-corpus/" 2> /dev/null || true
# shellcheck disable=SC2086
"$out/$target-reader-fuzz" -max_total_time="$seconds" $limits -artifact_prefix="tests/fuzz/crashes/$target/" \
  "$out/$target-corpus"
