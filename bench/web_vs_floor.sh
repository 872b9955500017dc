#!/usr/bin/env bash
# The browser build measured against the web floor program (../shared/floor-web:
# the least a WebGL 2 frame of this kind costs in this browser), side by side
# in one run, each run a cold first visit in a fresh headless Chromium
# profile, launched and read as floor-web's measure.sh does. Both pages fill
# the window at the device pixel ratio (the floor with ?fit=1), so that both
# draw the same canvas size in pixels; each run's canvas is read back from
# its console and a run of another size is refused.
#   - transfer size: html + js + wasm + data, gzip -9 (goal: at most 700 KB);
#   - first_frame_ms: navigation start to the first frame drawn (its commands
#     finished and read back), goal at most 1.2 x the floor;
#   - per_frame_ms: (frame N drawn - frame 1 drawn) / (N - 1), unpaced
#     (--disable-gpu-vsync --disable-frame-rate-limit), GPU work included by
#     a readback at both ends; goal at most 1.0 x the floor. For the duel the
#     count starts at the first frame; for the end panel the page plays the
#     duel to its end (web/page/bench.js) and the count starts there.
# Every page closes its own window when its frames are done; the servers
# started here are stopped at the end.
#
#   bench/web_vs_floor.sh            # 5 runs of 600 frames, 540 x 960 and 412 x 915 at ratio 2.625
#   RUNS=3 FRAMES=300 PHONES="412x915@2.625" SCREENS=duel FLOOR_DIR=/path/to/floor-web bench/web_vs_floor.sh
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
frames="${FRAMES:-600}"
runs="${RUNS:-5}"
phones="${PHONES:-540x960@1 412x915@2.625}"  # CSS size @ device pixel ratio
screens="${SCREENS:-duel end}"
floor_src="${FLOOR_DIR:-$repo/../shared/floor-web}"
chromium="${CHROMIUM:-chromium}"
run_timeout="${RUN_TIMEOUT:-180}"

work="$(mktemp -d -t slapduel-web-bench.XXXXXX)"
servers=()
cleanup() {
  for p in "${servers[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [[ -z "${NO_BUILD:-}" ]]; then
  echo "building the browser version (build-web/site)"
  SLAPDUEL_JOBS="${SLAPDUEL_JOBS:-4}" "$repo/scripts/setup.sh" web >/dev/null
fi
site="$repo/build-web/site"
echo "building the web floor program from $floor_src (a copy: the folder may be read-only)"
cp -r "$floor_src" "$work/floor"
rm -rf "$work/floor/build"
BUILD_DIR="$work/floor/build" sh "$work/floor/build.sh" >/dev/null

# serve DIR NAME: starts a server of DIR on 127.0.0.1 (in this shell, so that
# cleanup knows it) and sets port_NAME.
serve() {
  node "$repo/web/serve.mjs" --port 0 --root "$1" >"$work/serve.$2.log" 2>&1 &
  servers+=($!)
  local port=""
  for _ in $(seq 1 100); do
    port="$(sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/serve.$2.log")"
    [[ -n "$port" ]] && break
    sleep 0.1
  done
  [[ -n "$port" ]] || { echo "the server of $1 did not start" >&2; exit 1; }
  printf -v "port_$2" '%s' "$port"
}
serve "$work/floor/build" floor
serve "$site" game

mkdir -p "$work/home" "$work/tmp"
# One headless Chromium in its own fresh profile, as measure.sh runs it.
chromium_run() {  # log url window dpr
  local log="$1" url="$2" window="$3" dpr="$4"
  rm -rf "$work/profile" && mkdir -p "$work/profile"
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" TMPDIR="$work/tmp" \
    timeout "$run_timeout" "$chromium" --headless=new --no-sandbox --enable-unsafe-swiftshader --use-angle=swiftshader \
      --window-size="$window" --force-device-scale-factor="$dpr" --enable-logging=stderr --v=0 \
      --user-data-dir="$work/profile" --no-first-run \
      --disable-background-networking --disable-component-update --disable-sync --disable-quic \
      --disable-gpu-vsync --disable-frame-rate-limit "$url" >"$log.out" 2>"$log" || true
}
field() { grep -a 'INFO:CONSOLE' "$1" | grep -o "$2=[0-9.x]*" | head -n 1 | cut -d= -f2; }
median() { sort -g | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# A headless window's viewport is shorter than the window by the height of
# its frame: the window is made that much taller, as measured by the floor.
window_for() {  # css-w css-h dpr -> "w,h" whose viewport is css-w x css-h
  local w="$1" h="$2" dpr="$3" log="$work/probe.log" got
  chromium_run "$log" "http://127.0.0.1:$port_floor/index.html?frames=2&fit=1" "$w,$h" "$dpr"
  got="$(grep -a 'INFO:CONSOLE' "$log" | grep -o 'fit css=[0-9]*x[0-9]*' | head -n 1 | sed 's/.*x//')"
  [[ -n "$got" ]] || got="$h"
  echo "$w,$((h + h - got))"
}

echo "$runs runs x $frames frames, unpaced; $("$chromium" --version 2>/dev/null | tail -n 1), nproc=$(nproc)"
for phone in $phones; do
  css="${phone%@*}" dpr="${phone#*@}"
  window="$(window_for "${css%x*}" "${css#*x}" "$dpr")"
  echo "$css at ratio $dpr: window $window"
  for ((r = 1; r <= runs; r++)); do
    for who in floor duel end; do  # interleaved, so that all see the same machine
      case "$who" in
        floor) url="http://127.0.0.1:$port_floor/index.html?frames=$frames&fit=1" ;;
        duel) [[ " $screens " == *" duel "* ]] || continue
          url="http://127.0.0.1:$port_game/index.html?bench=$frames&scene=GamePlay&seed=1&offline=0" ;;
        end) [[ " $screens " == *" end "* ]] || continue
          url="http://127.0.0.1:$port_game/index.html?bench=$frames&scene=GamePlay&seed=1&offline=0&at=end" ;;
      esac
      log="$work/$who.$phone.$r.log"
      chromium_run "$log" "$url" "$window" "$dpr"
      first="$(field "$log" first_frame_ms)"; per="$(field "$log" per_frame_ms)"
      canvas="$(grep -a 'INFO:CONSOLE' "$log" | grep -o ' canvas=[0-9]*x[0-9]*' | head -n 1 | cut -d= -f2)"
      if [[ -z "$first" || -z "$per" ]]; then echo "run $r $who: no result; the end of its log:"; tail -n 8 "$log"; continue; fi
      echo "$canvas $first $per" >>"$work/$who.$phone.runs"
      echo "run $r $who: canvas=$canvas first_frame_ms=$first per_frame_ms=$per"
    done
  done
done

gz() { local t=0; for f in "$@"; do t=$((t + $(gzip -9 -c "$f" | wc -c))); done; echo "$t"; }
floor_bytes="$(gz "$work/floor/build/index.html" "$work/floor/build/floor.js" "$work/floor/build/floor.wasm")"
game_bytes="$(gz "$site/index.html" "$site/sha256.min.js" "$site/slapduel.js" "$site/slapduel.wasm" "$site/slapduel.data")"

echo
printf '%-40s %12s %12s %8s %s\n' figure game floor ratio goal
status=0
row() {  # name game floor goal-kind goal text
  local ratio verdict
  [[ $2 == nan || $3 == nan ]] && { printf '%-40s no result\n' "$1"; status=1; return; }
  ratio="$(echo "$2 / $3" | bc -l)"
  if [[ $4 == ratio ]]; then verdict="$(echo "$ratio <= $5" | bc -l)"; else verdict="$(echo "$2 <= $5" | bc -l)"; fi
  [[ $verdict == 1 ]] || status=1
  printf '%-40s %12.3f %12.3f %8.2f %s %s\n' "$1" "$2" "$3" "$ratio" "$6" "$([[ $verdict == 1 ]] && echo ok || echo MISSED)"
}
row "transfer_gzip_bytes" "$game_bytes" "$floor_bytes" abs 716800 "(<= 700 KB)"
# of RUNS-FILE CANVAS COLUMN: the figures of the runs drawn at that canvas size.
of() { [[ -f "$1" ]] && awk -v c="$2" -v k="$3" '$1 == c {print $k}' "$1"; }
for phone in $phones; do
  for who in duel end; do
    [[ " $screens " == *" $who "* ]] || continue
    # The game's canvas (its most frequent); only the floor's runs of that size count.
    gc="$( [[ -f "$work/$who.$phone.runs" ]] && awk '{print $1}' "$work/$who.$phone.runs" | sort | uniq -c | sort -rn | awk 'NR == 1 {print $2}')"
    fn="$(of "$work/floor.$phone.runs" "$gc" 1 | wc -l)" ft="$(cat "$work/floor.$phone.runs" 2>/dev/null | wc -l)"
    echo "$phone $who: canvas ${gc:-none}; the floor drew it in $fn of its $ft runs"
    [[ $who == duel ]] && row "$phone duel first_frame_ms" "$(of "$work/duel.$phone.runs" "$gc" 2 | median)" \
      "$(of "$work/floor.$phone.runs" "$gc" 2 | median)" ratio 1.2 "(<= 1.2 x)"
    row "$phone $who per_frame_ms" "$(of "$work/$who.$phone.runs" "$gc" 3 | median)" \
      "$(of "$work/floor.$phone.runs" "$gc" 3 | median)" ratio 1.0 "(<= 1.0 x)"
  done
done
exit $status
