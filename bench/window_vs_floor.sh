#!/usr/bin/env bash
# The game's window measured against the floor program (../shared/floor: the
# least a frame of this kind costs on this machine), side by side in one run
# and under the same conditions: start to first presented frame, wall and CPU
# time per frame of the duel at 540 x 960, and peak memory. Prints each
# figure, the ratio game/floor and whether it is within the goal of 1.3.
#
#   bench/window_vs_floor.sh                 # offscreen driver, 600 frames, 5 runs each
#   DISPLAY_MODE=xvfb bench/window_vs_floor.sh
#   FRAMES=900 RUNS=7 BUILD_DIR=/tmp/sd-bench FLOOR_DIR=/path/to/floor bench/window_vs_floor.sh
#
# Wall time per frame is (exit - first frame) / (frames - 1) as each program
# reports it; CPU time per frame is the difference of user + system time of a
# long and a one-frame run, over the extra frames; memory is the largest
# resident set of the long run. Each figure is the median of the runs.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
frames="${FRAMES:-600}"
runs="${RUNS:-5}"
build="${BUILD_DIR:-$repo/build-bench}"
floor_src="${FLOOR_DIR:-$repo/../shared/floor}"
mode="${DISPLAY_MODE:-offscreen}"
goal=1.3

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "building the game (Release) in $build"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${SLAPDUEL_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target slapduel >/dev/null
echo "building the floor program from $floor_src (a copy: the folder may be read-only)"
cp -r "$floor_src" "$work/floor"
rm -rf "$work/floor/build"
sh "$work/floor/build.sh" >/dev/null

game=("$build/slapduel" --data-dir "$work/data" --scene GamePlay)
floor=("$work/floor/build/floor")

# Sound plays to a device that goes nowhere, so that its mixing is counted.
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null SLAPDUEL_TIMING=1
wrap=()
case "$mode" in
  offscreen) export SDL_VIDEODRIVER=offscreen ;;
  xvfb) unset SDL_VIDEODRIVER; wrap=(xvfb-run -a -s "-screen 0 1280x1024x24") ;;
  *) echo "DISPLAY_MODE is offscreen or xvfb" >&2; exit 2 ;;
esac

# One run: prints "first_ms total_ms cpu_s maxrss_kb".
measure() {
  local n="$1"; shift
  local out="$work/out.txt" tim="$work/time.txt"
  "${wrap[@]}" /usr/bin/time -f "%U %S %M" -o "$tim" "$@" --frames "$n" >"$out" 2>/dev/null
  local first total
  first="$(sed -n 's/^first_frame_ms=\([0-9.]*\).*/\1/p' "$out" | head -1)"
  total="$(sed -n 's/.*total_ms=\([0-9.]*\).*/\1/p' "$out" | head -1)"
  read -r user sys rss <"$tim"
  echo "${first:-nan} ${total:-$first} $(echo "$user + $sys" | bc -l) $rss"
}

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

"${game[@]}" --headless --frames 1 >/dev/null 2>&1 || true  # the save file exists before timing

for who in game floor; do
  : >"$work/$who.first"; : >"$work/$who.wall"; : >"$work/$who.cpu"; : >"$work/$who.rss"
done
for ((r = 1; r <= runs; r++)); do
  for who in floor game; do  # interleaved, so that both see the same machine
    if [[ $who == game ]]; then cmd=("${game[@]}"); else cmd=("${floor[@]}"); fi
    read -r f1 _ c1 _ < <(measure 1 "${cmd[@]}")
    read -r fn tn cn rn < <(measure "$frames" "${cmd[@]}")
    echo "$f1" >>"$work/$who.first"
    echo "($tn - $fn) / ($frames - 1)" | bc -l >>"$work/$who.wall"
    echo "1000 * ($cn - $c1) / ($frames - 1)" | bc -l >>"$work/$who.cpu"
    echo "$rn / 1024" | bc -l >>"$work/$who.rss"
  done
  echo "run $r of $runs done"
done

echo
echo "$mode, $frames frames at 540 x 960, median of $runs runs, $(nproc) cores"
printf "%-32s %10s %10s %8s  %s\n" "figure" "game" "floor" "ratio" "goal <= $goal"
status=0
for fig in "first:start to first frame (ms)" "wall:wall time per frame (ms)" "cpu:CPU time per frame (ms)" "rss:peak memory (MiB)"; do
  key="${fig%%:*}" label="${fig#*:}"
  g="$(median <"$work/game.$key")" f="$(median <"$work/floor.$key")"
  ratio="$(echo "$g / $f" | bc -l)"
  ok="$(echo "$ratio <= $goal" | bc -l)"
  [[ $ok == 1 ]] && verdict=met || { verdict=MISSED; status=1; }
  printf "%-32s %10.2f %10.2f %8.2f  %s\n" "$label" "$g" "$f" "$ratio" "$verdict"
done
exit $status
