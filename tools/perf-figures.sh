#!/usr/bin/env bash
# Measures the game's performance figures and prints them as one table (the figures kept in docs/PERFORMANCE.md).
#
#   tools/perf-figures.sh [BUILD_DIR]
#
# Without BUILD_DIR it makes a Release build in ${TMPDIR:-/tmp}/plinketo-perf; with one, it builds the
# game, the benchmarks and the screenshot tool there. Nothing here runs in the test suite: times depend
# on the machine and on what else it is doing, so they are reported, never checked.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

build=${1:-${TMPDIR:-/tmp}/plinketo-perf}
if [ $# -eq 0 ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLINKETO_BENCH=ON > /dev/null
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$build_type" = Release ] || echo "note: $build is a '$build_type' build; the figures are for Release" >&2
cmake --build "$build" --target plinketo plinketo_bench plinketo_screenshot > /dev/null

for tool in /usr/bin/time awk; do
  [ -x "$(command -v "$tool")" ] || { echo "perf-figures: $tool is missing (Debian package time)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/plinketo-perf-run.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null
game=$prefix/bin/plinketo

# A returning player (consent given, tutorials done): a start then ends on the main menu. The save is
# the one the .NET peer wrote for the fuzzing corpus.
returning_save=$source_dir/tests/fuzz/corpus/save/dotnet-full.dat
fresh_data() {
  rm -rf "$work/data"
  mkdir -p "$work/data"
  cp "$returning_save" "$work/data/Plinketo.dat"
}

ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'; }
# Median and largest of numbers given one a line.
median_max() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f %.1f\n", m, v[NR] }'; }

# 1. Cold start: the process started from the shell, timed against the moments the game prints.
runs=10
: > "$work/first"
: > "$work/menu"
for _ in $(seq "$runs"); do
  fresh_data
  launched=$EPOCHREALTIME
  SDL_VIDEODRIVER=dummy "$game" --data-dir "$work/data" --time-start > "$work/start.out" 2> /dev/null
  first=$(awk '$1 == "first-frame:" { print $2 }' "$work/start.out")
  menu=$(awk '$1 == "menu-ready:" { print $2 }' "$work/start.out")
  if [ -z "$first" ] || [ -z "$menu" ] || [ "$menu" = none ]; then
    echo "perf-figures: the game did not reach its main menu:" >&2
    cat "$work/start.out" >&2
    exit 1
  fi
  ms_between "$launched" "$first" >> "$work/first"
  ms_between "$launched" "$menu" >> "$work/menu"
done
read -r first_median first_max < <(median_max < "$work/first")
read -r menu_median menu_max < <(median_max < "$work/menu")

# 2. and 3. The desktop benchmarks (bench/sdl/), as CSV: a column per counter, found by its header.
bench_value() {  # FILE ROW-NAME-PART COUNTER
  awk -F, -v row="$2" -v col="\"$3\"" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == col) c = i; next }
    index($1, row) { printf "%.2f\n", $c; exit }' "$1"
}
# One run each: the CSV form wants the same counters on every row.
bench() { "$build/plinketo_bench" --benchmark_filter="$1" --benchmark_format=csv > "$work/$1.csv" 2> /dev/null; }
bench BM_DesktopRevealFrames
frame_median=$(bench_value "$work/BM_DesktopRevealFrames.csv" BM_DesktopRevealFrames median_ms)
frame_p99=$(bench_value "$work/BM_DesktopRevealFrames.csv" BM_DesktopRevealFrames p99_ms)
frame_count=$(bench_value "$work/BM_DesktopRevealFrames.csv" BM_DesktopRevealFrames frames | cut -d. -f1)
bench BM_DesktopLevelPhotosVsBareDecode
photos=$work/BM_DesktopLevelPhotosVsBareDecode.csv
loader_us=$(bench_value "$photos" _median loader_us)
upload_us=$(bench_value "$photos" _median upload_us)
bare_us=$(bench_value "$photos" _median bare_us)
ratio=$(awk -v l="$loader_us" -v u="$upload_us" -v b="$bare_us" 'BEGIN { printf "%.2f", (l + u) / b }')
loader_ratio=$(awk -v l="$loader_us" -v b="$bare_us" 'BEGIN { printf "%.2f", l / b }')

# 4. Peak memory: a start to the main menu in a window, and a Classic game's first reveal at
# 1080 × 1920 through the screenshot tool (the same game and renderer, driven by taps).
peak_kb() { awk '/Maximum resident set size/ { print $NF }' "$1"; }
fresh_data
SDL_VIDEODRIVER=dummy /usr/bin/time -v -o "$work/time-menu" "$game" --data-dir "$work/data" --time-start > /dev/null 2>&1
fresh_data
/usr/bin/time -v -o "$work/time-level" "$build/plinketo_screenshot" --data-dir "$work/data" --out "$work/level.png" \
  --script "wait 1; tap MainMenu/Modes/NormalBtn; wait 0.2; tap MainMenu/Lower/Line1/classic; wait 0.5;
            tap Retry/Block/Card/ButtonBegin; wait 2" > /dev/null 2>&1
menu_mb=$(awk -v k="$(peak_kb "$work/time-menu")" 'BEGIN { printf "%.0f", k * 1024 / 1e6 }')
level_mb=$(awk -v k="$(peak_kb "$work/time-level")" 'BEGIN { printf "%.0f", k * 1024 / 1e6 }')

# 5. The installed game.
size_mb() { du -sb "$1" | awk '{ printf "%.1f", $1 / 1e6 }'; }
total_mb=$(size_mb "$prefix")
binary_mb=$(size_mb "$game")
photos_mb=$(size_mb "$prefix/share/plinketo/StreamingAssets")

verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t ? "met" : "missed") }'; }

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo "Machine: $cpu, $(nproc) cores, $(awk '/^MemTotal/ { printf "%.0f GB", $2 * 1024 / 1e9 }' /proc/meminfo) RAM," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg); $(uname -sr); SDL $(sdl2-config --version 2> /dev/null || echo '?');" \
  "$(c++ --version | head -1); $build_type build"
echo
echo "| figure | measured | target | |"
echo "|---|---|---|---|"
echo "| first frame shown, after the process starts (median of $runs; slowest) | $first_median ms ($first_max ms) | within 100 ms | $(verdict "$first_median" 100) |"
echo "| main menu takes a touch, after the process starts (median; slowest) | $menu_median ms ($menu_max ms) | — | |"
echo "| frame during a reveal, 1080 × 1920, software renderer: median ($frame_count frames) | $frame_median ms | — | |"
echo "| frame during a reveal, 1080 × 1920, software renderer: 99th percentile | $frame_p99 ms | under 8 ms | $(verdict "$frame_p99" 8) |"
echo "| a level's three pictures shown (read, decode, texture) against a bare libjpeg-turbo decode | $ratio × ($(awk -v l="$loader_us" -v u="$upload_us" 'BEGIN { printf "%.2f", (l + u) / 1000 }') ms against $(awk -v b="$bare_us" 'BEGIN { printf "%.2f", b / 1000 }') ms; the loader alone, files read and decoded into their textures, $loader_ratio ×) | within 1.2 × | $(verdict "$ratio" 1.2) |"
echo "| peak memory (maximum resident set): start to the main menu | $menu_mb MB | under 80 MB | $(verdict "$menu_mb" 80) |"
echo "| peak memory: a Classic game's first reveal at 1080 × 1920 | $level_mb MB | under 80 MB | $(verdict "$level_mb" 80) |"
echo "| installed game (cmake --install, Release) | $total_mb MB: game $binary_mb MB, photographs $photos_mb MB | — | |"
