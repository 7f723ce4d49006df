#!/usr/bin/env bash
# Measures the game's performance figures as it is played in a real window and prints them as one table (docs/PERFORMANCE.md).
#
#   tools/perf-figures.sh [BUILD_DIR]
#
# Without BUILD_DIR it makes a Release build in ${TMPDIR:-/tmp}/plinketo-perf; with one, it builds the
# game, its perf player, the floor program and the benchmarks there. The game runs in real windows on
# X servers of the script's own (Xvfb, installed with apt-get when missing), one for each window size,
# started on free displays and stopped at the end. PLINKETO_PERF_GAMES sets how many games are played
# (20). Nothing here runs in the test suite: times depend on the machine and on what else it is doing,
# so they are reported, never checked.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

build=${1:-${TMPDIR:-/tmp}/plinketo-perf}
games=${PLINKETO_PERF_GAMES:-20}
still_seconds=10  # [s] of each still screen measured
floor_level_seconds=20  # [s] of the floor's level
sizes=(540x960 1080x1920)
if [ $# -eq 0 ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLINKETO_BENCH=ON > /dev/null
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$build_type" = Release ] || echo "note: $build is a '$build_type' build; the figures are for Release" >&2
cmake --build "$build" --target plinketo plinketo_perf plinketo_floor plinketo_bench > /dev/null

if ! command -v Xvfb > /dev/null; then
  echo "perf-figures: installing xvfb (an X server without a screen) for the game's windows" >&2
  sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y --no-install-recommends xvfb > /dev/null
fi
command -v awk > /dev/null || { echo "perf-figures: awk is missing" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/plinketo-perf-run.XXXXXX")
servers=()
keep_work=false  # a failed run leaves its programs' output to be read
stop() {
  for pid in "${servers[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${servers[@]}"; do wait "$pid" 2> /dev/null || true; done
  $keep_work || rm -rf "$work"
}
trap stop EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null
game=$prefix/bin/plinketo
perf=$build/plinketo_perf
floor=$build/plinketo_floor

# An X server on the first free display from :70, big enough for a 1080 × 1920 window; sets $display.
start_server() {
  local n=70
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1200x2000x24 -nolisten tcp > "$work/xvfb-$n.log" 2>&1 &
  servers+=("$!")
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && { display=$n; return; }
    sleep 0.05
  done
  echo "perf-figures: Xvfb :$n did not start:" >&2
  cat "$work/xvfb-$n.log" >&2
  exit 1
}

# A returning player (consent given, tutorials done): a start then ends on the main menu. The save is
# the one the .NET peer wrote for the fuzzing corpus. A first start has an empty folder.
returning_save=$source_dir/tests/fuzz/corpus/save/dotnet-full.dat
data_folder() {  # FOLDER returning|first
  rm -rf "$1"
  mkdir -p "$1"
  [ "$2" = first ] || cp "$returning_save" "$1/Plinketo.dat"
}

# One size on its own display: the games, the floor's level, the still screens and the floor's still
# window, one after the other; every program's output kept as $work/SIZE-WHAT.out.
measure_size() {  # SIZE DISPLAY
  local size=$1 out=$work/$1
  export DISPLAY=:$2
  data_folder "$out-data" returning
  "$perf" --data-dir "$out-data" --size "$size" --seed 3 --games "$games" > "$out-games.out" 2> "$out-games.err"
  "$floor" --size "$size" --level "$floor_level_seconds" > "$out-floor-level.out" 2> "$out-floor-level.err"
  data_folder "$out-data" returning
  "$perf" --data-dir "$out-data" --size "$size" --still menu "$still_seconds" > "$out-menu.out" 2> "$out-menu.err"
  data_folder "$out-data" first
  "$perf" --data-dir "$out-data" --size "$size" --still consent "$still_seconds" > "$out-consent.out" 2> "$out-consent.err"
  "$floor" --size "$size" --still "$still_seconds" > "$out-floor-still.out" 2> "$out-floor-still.err"
}

pids=()
for size in "${sizes[@]}"; do
  start_server
  measure_size "$size" "$display" &
  pids+=("$!")
  first_display=${first_display:-$display}
done
for pid in "${pids[@]}"; do
  wait "$pid" || { echo "perf-figures: a measured run failed; its output is in $work" >&2; tail -n 5 "$work"/*.err >&2; keep_work=true; exit 1; }
done

# A figure from a program's output: the word after NAME: (or after NAME: ... KEY:).
field() {  # FILE NAME [KEY]
  awk -v name="$2:" -v key="${3:-}:" '$1 == name { if (key == ":") { print $2; exit } for (i = 2; i < NF; i++) if ($i == key) { print $(i + 1); exit } }' "$1"
}
percent() { awk -v v="$1" 'BEGIN { printf "%.2f %%", v * 100 }'; }

# First frame in a real window at the game's window size: the game (returning player, a start
# to the menu) and the floor, one after the other, timed against the moment each process was started.
export DISPLAY=:$first_display
runs=10
: > "$work/first-game"
: > "$work/first-floor"
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'; }
for _ in $(seq "$runs"); do
  data_folder "$work/start-data" returning
  launched=$EPOCHREALTIME
  "$game" --data-dir "$work/start-data" --time-start > "$work/start.out" 2> /dev/null
  first=$(field "$work/start.out" first-frame)
  [ -n "$first" ] || { echo "perf-figures: the game showed no frame:" >&2; cat "$work/start.out" >&2; exit 1; }
  ms_between "$launched" "$first" >> "$work/first-game"
  launched=$EPOCHREALTIME
  "$floor" --first-frame > "$work/floor-start.out"
  ms_between "$launched" "$(field "$work/floor-start.out" first-frame)" >> "$work/first-floor"
done
median_max() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f %.1f\n", m, v[NR] }'; }
read -r first_median first_max < <(median_max < "$work/first-game")
read -r floor_first_median floor_first_max < <(median_max < "$work/first-floor")

# The pictures: the desktop's loader against a bare libjpeg-turbo decode (bench/sdl/), as CSV.
bench_value() {  # FILE ROW-NAME-PART COUNTER
  awk -F, -v row="$2" -v col="\"$3\"" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == col) c = i; next }
    index($1, row) { printf "%.2f\n", $c; exit }' "$1"
}
photos=$work/photos.csv
"$build/plinketo_bench" --benchmark_filter=BM_DesktopLevelPhotosVsBareDecode --benchmark_format=csv > "$photos" 2> /dev/null
loader_us=$(bench_value "$photos" _median loader_us)
upload_us=$(bench_value "$photos" _median upload_us)
bare_us=$(bench_value "$photos" _median bare_us)
ratio=$(awk -v l="$loader_us" -v u="$upload_us" -v b="$bare_us" 'BEGIN { printf "%.2f", (l + u) / b }')

size_mb() { du -sb "$1" | awk '{ printf "%.1f", $1 / 1e6 }'; }
total_mb=$(size_mb "$prefix")

# Verdicts: at most, or under.
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v + 0 <= t + 0 ? "met" : "**missed**") }'; }

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo "Machine: $cpu, $(nproc) cores, $(awk '/^MemTotal/ { printf "%.0f GB", $2 * 1024 / 1e9 }' /proc/meminfo) RAM," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg); $(uname -sr); SDL $(sdl2-config --version 2> /dev/null || echo '?');" \
  "$(c++ --version | head -1); $build_type build; $games games a size"
for size in "${sizes[@]}"; do
  echo "$size: the game drew with SDL's $(field "$work/$size-games.out" renderer) renderer;" \
    "$(grep -m1 -o 'drawing with .*' "$work/$size-games.err" || echo 'no renderer line')"
done
echo
echo "| figure | 540 × 960 | 1080 × 1920 | floor (540 × 960; 1080 × 1920) | target | |"
echo "|---|---|---|---|---|---|"
row() {  # FIGURE VALUE-540 VALUE-1080 FLOOR TARGET VERDICT
  echo "| $1 | $2 | $3 | $4 | $5 | $6 |"
}
s=${sizes[0]} b=${sizes[1]}
game_rss() { awk -v g="$2" '$1 == "game:" && $2 == g { print $6 }' "$work/$1-games.out"; }
peak() { awk '$1 == "game:" { p = $8 } END { print p }' "$work/$1-games.out"; }
growth() { awk -v a="$(game_rss "$1" 1)" -v b="$(game_rss "$1" "$games")" 'BEGIN { printf "%+.1f %%", (b / a - 1) * 100 }'; }
growth_abs() { awk -v a="$(game_rss "$1" 1)" -v b="$(game_rss "$1" "$games")" 'BEGIN { v = (b / a - 1) * 100; print v < 0 ? -v : v }'; }
levels() { awk '$1 == "game:" { n += $4 } END { print n }' "$work/$1-games.out"; }
# "(R × the floor)": the game's figure against the floor's at the same size.
times() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf " (%.1f × the floor)", a / b }'; }
floor_peak() { field "$work/$1-floor-level.out" rss-mb peak-mb; }
row "peak memory over $games games, every frame shown (maximum resident)" \
  "$(peak "$s") MB$(times "$(peak "$s")" "$(floor_peak "$s")")" "$(peak "$b") MB$(times "$(peak "$b")" "$(floor_peak "$b")")" \
  "$(field "$work/$s-floor-level.out" rss-mb peak-mb); $(field "$work/$b-floor-level.out" rss-mb peak-mb) MB" \
  "under 60 MB at 1080 × 1920" "$(verdict "$(peak "$b")" 60)"
row "resident at the end of game 1 → game $games" "$(game_rss "$s" 1) → $(game_rss "$s" "$games") MB ($(growth "$s"))" \
  "$(game_rss "$b" 1) → $(game_rss "$b" "$games") MB ($(growth "$b"))" "" "within 5 %" \
  "$(verdict "$(growth_abs "$b")" 5)"
row "levels played" "$(levels "$s")" "$(levels "$b")" "" "" ""
lc() { field "$work/$1" level-cpu; }
row "processor during a level (share of one core)" \
  "$(percent "$(lc "$s-games.out")")$(times "$(lc "$s-games.out")" "$(lc "$s-floor-level.out")")" \
  "$(percent "$(lc "$b-games.out")")$(times "$(lc "$b-games.out")" "$(lc "$b-floor-level.out")")" \
  "$(percent "$(lc "$s-floor-level.out")"); $(percent "$(lc "$b-floor-level.out")")" "under 5 %" \
  "$(verdict "$(lc "$b-games.out")" 0.05)"
frames() { echo "$(field "$work/$1-games.out" reveal-frames-ms p50) / $(field "$work/$1-games.out" reveal-frames-ms p99) / $(field "$work/$1-games.out" reveal-frames-ms max) ms ($(field "$work/$1-games.out" reveal-frames-ms) frames)"; }
floor_frames() { echo "$(field "$work/$1-floor-level.out" level-frames-ms p50) / $(field "$work/$1-floor-level.out" level-frames-ms p99) / $(field "$work/$1-floor-level.out" level-frames-ms max)"; }
p99=$(field "$work/$b-games.out" reveal-frames-ms p99)
max=$(field "$work/$b-games.out" reveal-frames-ms max)
row "reveal frames (a touch to the next level's pictures touchable): median / 99th percentile / slowest" \
  "$(frames "$s")" "$(frames "$b")" "$(floor_frames "$s"); $(floor_frames "$b") ms" \
  "p99 under 4 ms, slowest under 8 ms at 1080 × 1920" \
  "$(verdict "$p99" 4), $(verdict "$max" 8)"
all_frames() { echo "$(field "$work/$1-games.out" level-frames-ms p50) / $(field "$work/$1-games.out" level-frames-ms p99) / $(field "$work/$1-games.out" level-frames-ms max) ms"; }
row "every frame of the levels: median / 99th percentile / slowest" "$(all_frames "$s")" "$(all_frames "$b")" "" "" ""
sc() { field "$work/$1.out" still-cpu; }
turns() { field "$work/$1.out" still-loop-turns; }
row "processor on the still main menu (turns of its loop in ${still_seconds} s)" "$(percent "$(sc "$s-menu")") ($(turns "$s-menu"))" \
  "$(percent "$(sc "$b-menu")") ($(turns "$b-menu"))" "$(percent "$(sc "$s-floor-still")"); $(percent "$(sc "$b-floor-still")")" \
  "under 0.5 %" "$(verdict "$(printf '%s\n' "$(sc "$s-menu")" "$(sc "$b-menu")" | sort -g | tail -1)" 0.005)"
row "processor on the first start's consent question (turns of its loop in ${still_seconds} s)" \
  "$(percent "$(sc "$s-consent")") ($(turns "$s-consent"))" "$(percent "$(sc "$b-consent")") ($(turns "$b-consent"))" "" \
  "under 0.5 %" "$(verdict "$(printf '%s\n' "$(sc "$s-consent")" "$(sc "$b-consent")" | sort -g | tail -1)" 0.005)"
row "memory on the still main menu (resident; maximum)" "$(field "$work/$s-menu.out" rss-mb) MB; $(field "$work/$s-menu.out" rss-mb peak-mb) MB" \
  "$(field "$work/$b-menu.out" rss-mb) MB; $(field "$work/$b-menu.out" rss-mb peak-mb) MB" "" "" ""
first_ratio=$(awk -v g="$first_median" -v f="$floor_first_median" 'BEGIN { printf "%.2f", g / f }')
row "first frame in the window after the process starts (median of $runs; slowest)" "$first_median ms ($first_max ms)" "" \
  "$floor_first_median ms ($floor_first_max ms) at 540 × 960: $first_ratio ×" "within 1.5 × the floor" "$(verdict "$first_ratio" 1.5)"
row "a level's three pictures shown against a bare libjpeg-turbo decode" "$ratio ×" "" "" "within 1.2 ×" "$(verdict "$ratio" 1.2)"
row "installed game (cmake --install, Release)" "$total_mb MB" "" "" "" ""
