#!/usr/bin/env bash
# The game's window measured against the floor program (../shared/floor: the
# least a frame of this kind costs on this machine), side by side in one run
# and under the same conditions, at the same size in pixels: start to first
# presented frame, wall and CPU time per frame, and peak memory, for the duel
# and for the end panel, at 540 x 960 and at a phone's 1080 x 2400. Prints
# each figure, the ratio game/floor and whether it is within its goal.
#
#   bench/window_vs_floor.sh                 # offscreen driver, 600 frames, 5 runs each
#   taskset -c 0,1 env LP_NUM_THREADS=2 bench/window_vs_floor.sh   # on two cores
#   SIZES="1080x2400" SCREENS=duel DISPLAY_MODE=xvfb bench/window_vs_floor.sh
#   FRAMES=900 RUNS=7 BUILD_DIR=/tmp/sd-bench FLOOR_DIR=/path/to/floor bench/window_vs_floor.sh
#
# Duel and floor: wall time per frame is (exit - first frame) / (frames - 1)
# as each program reports it; CPU time per frame is the difference of user +
# system time of a long and a one-frame run, over the extra frames; memory is
# the largest resident set of the long run. End panel: a script plays the
# duel to its end panel (taps on the space key), then the game times the
# frames it draws after the script itself (wall and process CPU). Each figure
# is the median of the runs; the game's and the floor's runs alternate, so
# that the load of a shared machine falls on both alike.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
frames="${FRAMES:-600}"
runs="${RUNS:-5}"
sizes="${SIZES:-540x960 1080x2400}"
screens="${SCREENS:-duel end}"
build="${BUILD_DIR:-$repo/build-bench}"
floor_src="${FLOOR_DIR:-$repo/../shared/floor}"
mode="${DISPLAY_MODE:-offscreen}"
frame_goal=1.0  # wall and CPU per frame
start_goal=1.3  # first frame and memory

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "building the game (Release) in $build"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${SLAPDUEL_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target slapduel >/dev/null
echo "building the floor program from $floor_src (a copy: the folder may be read-only)"
cp -r "$floor_src" "$work/floor"
rm -rf "$work/floor/build"
sh "$work/floor/build.sh" >/dev/null

game=("$build/slapduel" --data-dir "$work/data" --scene GamePlay --seed 1)
floor=("$work/floor/build/floor")

# Sound plays to a device that goes nowhere, so that its mixing is counted.
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null SLAPDUEL_TIMING=1
wrap=()
case "$mode" in
  offscreen) export SDL_VIDEODRIVER=offscreen ;;
  xvfb) unset SDL_VIDEODRIVER; wrap=(xvfb-run -a -s "-screen 0 2200x2500x24") ;;
  *) echo "DISPLAY_MODE is offscreen or xvfb" >&2; exit 2 ;;
esac

# The way to the end panel: taps four times a second for 70 s of game time,
# checked headless (the same seed plays the same duel) before it is timed.
script="$work/to-end-panel.txt"
for ((i = 0; i < 280; ++i)); do printf 'wait 0.25\nkey space\n'; done >"$script"
"${game[@]}" --headless --frames 1 >/dev/null 2>&1 || true  # the save file exists before timing
if [[ " $screens " == *" end "* ]]; then
  ends="$( (cat "$script"; printf 'state\nquit\n') | "${game[@]}" --headless --script - 2>/dev/null | tail -n 1 |
    grep -o '"\(LevelComplete\|LevelFailed\|completePannel\|failPannel\)":{"active":true' || true)"
  if [[ -z "$ends" ]]; then echo "the script does not reach an end panel: the end panel is left out" >&2; screens="${screens/end/}"; fi
  rm -rf "$work/data"
  "${game[@]}" --headless --frames 1 >/dev/null 2>&1 || true
fi

# One run: prints "first_ms total_ms cpu_s maxrss_kb per_frame_ms cpu_ms_per_frame".
measure() {
  local n="$1"; shift
  local out="$work/out.txt" tim="$work/time.txt"
  "${wrap[@]}" /usr/bin/time -f "%U %S %M" -o "$tim" "$@" --frames "$n" >"$out" 2>/dev/null
  local first total per cpf
  first="$(sed -n 's/^first_frame_ms=\([0-9.]*\).*/\1/p' "$out" | head -1)"
  total="$(sed -n 's/.*total_ms=\([0-9.]*\).*/\1/p' "$out" | head -1)"
  per="$(sed -n 's/.*per_frame_ms=\([0-9.]*\).*/\1/p' "$out" | head -1)"
  cpf="$(sed -n 's/.*cpu_ms_per_frame=\([0-9.]*\).*/\1/p' "$out" | head -1)"
  read -r user sys rss <"$tim"
  echo "${first:-nan} ${total:-$first} $(echo "$user + $sys" | bc -l) $rss ${per:-nan} ${cpf:-nan}"
}

median() { sort -g | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

for size in $sizes; do
  w="${size%x*}" h="${size#*x}"
  for key in game floor end; do
    for fig in first wall cpu rss; do : >"$work/$key.$size.$fig"; done
  done
  for ((r = 1; r <= runs; r++)); do
    for who in floor game end; do  # interleaved, so that all see the same machine
      case "$who" in
        floor) cmd=("${floor[@]}" --width "$w" --height "$h") ;;
        game) [[ " $screens " == *" duel "* ]] || continue; cmd=("${game[@]}" --width "$w" --height "$h") ;;
        end) [[ " $screens " == *" end "* ]] || continue
          read -r _ _ _ rn pn cn < <(measure "$frames" "${game[@]}" --width "$w" --height "$h" --script "$script")
          echo "$pn" >>"$work/end.$size.wall"; echo "$cn" >>"$work/end.$size.cpu"; echo "$rn / 1024" | bc -l >>"$work/end.$size.rss"
          continue ;;
      esac
      read -r f1 _ c1 _ _ _ < <(measure 1 "${cmd[@]}")
      read -r fn tn cn rn _ _ < <(measure "$frames" "${cmd[@]}")
      echo "$f1" >>"$work/$who.$size.first"
      echo "($tn - $fn) / ($frames - 1)" | bc -l >>"$work/$who.$size.wall"
      echo "1000 * ($cn - $c1) / ($frames - 1)" | bc -l >>"$work/$who.$size.cpu"
      echo "$rn / 1024" | bc -l >>"$work/$who.$size.rss"
    done
    echo "$size: run $r of $runs done"
  done
done

echo
echo "$mode, $frames frames, median of $runs runs, $(nproc) cores${LP_NUM_THREADS:+, LP_NUM_THREADS=$LP_NUM_THREADS}"
printf "%-44s %10s %10s %8s  %s\n" "figure" "game" "floor" "ratio" "goal"
status=0
row() {  # label game-file floor-file goal
  local g f ratio ok verdict
  g="$(median <"$2")" f="$(median <"$3")"
  [[ $g == nan || $f == nan ]] && return
  ratio="$(echo "$g / $f" | bc -l)"
  ok="$(echo "$ratio <= $4" | bc -l)"
  [[ $ok == 1 ]] && verdict=met || { verdict=MISSED; status=1; }
  printf "%-44s %10.2f %10.2f %8.2f  <= %s %s\n" "$1" "$g" "$f" "$ratio" "$4" "$verdict"
}
for size in $sizes; do
  for screen in $screens; do
    key=game; [[ $screen == end ]] && key=end
    what="duel"; [[ $screen == end ]] && what="end panel"
    [[ $screen == duel ]] && row "$size $what: start to first frame (ms)" "$work/game.$size.first" "$work/floor.$size.first" $start_goal
    row "$size $what: wall time per frame (ms)" "$work/$key.$size.wall" "$work/floor.$size.wall" $frame_goal
    row "$size $what: CPU time per frame (ms)" "$work/$key.$size.cpu" "$work/floor.$size.cpu" $frame_goal
    row "$size $what: peak memory (MiB)" "$work/$key.$size.rss" "$work/floor.$size.rss" $start_goal
  done
done
exit $status
