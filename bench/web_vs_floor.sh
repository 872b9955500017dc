#!/usr/bin/env bash
# The browser build measured against the web floor program (../shared/floor-web:
# the least a WebGL 2 frame of this kind costs in this browser), side by side
# in one run, each run a cold first visit in a fresh headless Chromium
# profile, launched and read exactly as floor-web's measure.sh does:
#   - transfer size: html + js + wasm + data, gzip -9 (goal: at most 2 MB);
#   - first_frame_ms: navigation start to the first frame drawn (its commands
#     finished and read back), goal at most 1.5 x the floor;
#   - per_frame_ms: (frame N drawn - frame 1 drawn) / (N - 1) of the duel,
#     unpaced (--disable-gpu-vsync --disable-frame-rate-limit), GPU work
#     included by a readback at frames 1 and N; goal at most 1.2 x the floor.
# Prints each run, the medians, the ratios game/floor and the goals.
#
#   bench/web_vs_floor.sh            # 5 runs of 600 frames each
#   RUNS=3 FRAMES=300 FLOOR_DIR=/path/to/floor-web bench/web_vs_floor.sh
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
frames="${FRAMES:-600}"
runs="${RUNS:-5}"
floor_src="${FLOOR_DIR:-$repo/../shared/floor-web}"
chromium="${CHROMIUM:-chromium}"
run_timeout="${RUN_TIMEOUT:-90}"

work="$(mktemp -d -t slapduel-web-bench.XXXXXX)"
servers=()
cleanup() {
  for p in "${servers[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

echo "building the browser version (build-web/site)"
SLAPDUEL_JOBS="${SLAPDUEL_JOBS:-4}" "$repo/scripts/setup.sh" web >/dev/null
site="$repo/build-web/site"
echo "building the web floor program from $floor_src (a copy: the folder may be read-only)"
cp -r "$floor_src" "$work/floor"
rm -rf "$work/floor/build"
BUILD_DIR="$work/floor/build" sh "$work/floor/build.sh" >/dev/null

# serve DIR: prints the port of a server of DIR on 127.0.0.1.
serve() {
  node "$repo/web/serve.mjs" --port 0 --root "$1" >"$work/serve.$2.log" 2>&1 &
  servers+=($!)
  for _ in $(seq 1 100); do
    port="$(sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/serve.$2.log")"
    [[ -n "$port" ]] && { echo "$port"; return; }
    sleep 0.1
  done
  echo "the server of $1 did not start" >&2; exit 1
}
floor_port="$(serve "$work/floor/build" floor)"
game_port="$(serve "$site" game)"

mkdir -p "$work/home" "$work/tmp"
# One headless Chromium in its own fresh profile, as measure.sh runs it.
chromium_run() {
  local log="$1" url="$2"
  rm -rf "$work/profile" && mkdir -p "$work/profile"
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" TMPDIR="$work/tmp" \
    timeout "$run_timeout" "$chromium" --headless=new --no-sandbox --enable-unsafe-swiftshader --use-angle=swiftshader \
      --window-size=540,960 --enable-logging=stderr --v=0 --user-data-dir="$work/profile" --no-first-run \
      --disable-background-networking --disable-component-update --disable-sync --disable-quic \
      --disable-gpu-vsync --disable-frame-rate-limit "$url" >"$log.out" 2>"$log" || true
}
field() { grep -a 'INFO:CONSOLE' "$1" | grep -o "$2=[0-9.]*" | head -n 1 | cut -d= -f2; }
median() { sort -g | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

echo "$runs runs x $frames frames, 540 x 960, unpaced; $("$chromium" --version 2>/dev/null | tail -n 1), nproc=$(nproc)"
for ((r = 1; r <= runs; r++)); do
  for who in floor game; do  # interleaved, so that both see the same machine
    if [[ $who == floor ]]; then url="http://127.0.0.1:$floor_port/index.html?frames=$frames"
    else url="http://127.0.0.1:$game_port/index.html?bench=$frames&scene=GamePlay&seed=1&offline=0"; fi
    log="$work/$who.$r.log"
    chromium_run "$log" "$url"
    first="$(field "$log" first_frame_ms)"; per="$(field "$log" per_frame_ms)"
    if [[ -z "$first" || -z "$per" ]]; then echo "run $r $who: no result; the end of its log:"; tail -n 8 "$log"; continue; fi
    echo "$first" >>"$work/$who.first"; echo "$per" >>"$work/$who.per"
    echo "run $r $who: first_frame_ms=$first per_frame_ms=$per"
  done
done

gz() { local t=0; for f in "$@"; do t=$((t + $(gzip -9 -c "$f" | wc -c))); done; echo "$t"; }
floor_bytes="$(gz "$work/floor/build/index.html" "$work/floor/build/floor.js" "$work/floor/build/floor.wasm")"
game_bytes="$(gz "$site/index.html" "$site/sha256.min.js" "$site/slapduel.js" "$site/slapduel.wasm" "$site/slapduel.data")"

echo
printf '%-22s %12s %12s %8s %s\n' figure game floor ratio goal
row() {  # name game floor goal-kind goal
  local ratio verdict
  ratio="$(echo "$2 / $3" | bc -l)"
  if [[ $4 == ratio ]]; then verdict="$(echo "$ratio <= $5" | bc -l)"; else verdict="$(echo "$2 <= $5" | bc -l)"; fi
  printf '%-22s %12.3f %12.3f %8.2f %s %s\n' "$1" "$2" "$3" "$ratio" "$6" "$([[ $verdict == 1 ]] && echo ok || echo MISSED)"
}
row "transfer_gzip_bytes" "$game_bytes" "$floor_bytes" abs 2000000 "(<= 2,000,000 bytes)"
row "first_frame_ms" "$(median <"$work/game.first")" "$(median <"$work/floor.first")" ratio 1.5 "(<= 1.5 x)"
row "per_frame_ms" "$(median <"$work/game.per")" "$(median <"$work/floor.per")" ratio 1.2 "(<= 1.2 x)"
