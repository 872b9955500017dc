#!/usr/bin/env bash
# Plays HOURS (default 100) of game time headless in one process, the bot
# going through duel after duel, and prints the process's memory after every
# hour of play: resident now and the peak so far (kB). A game that does not
# grow shows the same figures at the end as after the first hour.
#   scripts/soak.sh [HOURS] [SEED]     (uses build/slapduel; ./run builds it)
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-100}
seed=${2:-7}
exe=${SLAPDUEL_EXE:-build/slapduel}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The game reads one hour of play at a time ("wait 3600", the driver's
# longest wait is a day) and answers with a state line; while it waits for
# the next hour its memory is read.
coproc GAME { exec "$exe" --headless --seed "$seed" --data-dir "$data" --autoplay --script - 2>/dev/null; }
pid=$GAME_PID
in=${GAME[1]} out=${GAME[0]}
start=$(date +%s)
for ((hour = 1; hour <= hours; hour++)); do
  printf 'wait 3600\nstate\n' >&"$in"
  line=
  while IFS= read -r line <&"$out" && [[ "$line" != "{"* ]]; do echo "$line"; done
  [[ "$line" == "{"* ]] || { echo "the game stopped after $((hour - 1)) hours" >&2; exit 1; }
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  frame=$(sed -n 's/.*"frame":\([0-9]*\).*/\1/p' <<<"$line")
  level=$(sed -n 's/.*"save":{"Level":\([0-9]*\).*/\1/p' <<<"$line")
  echo "hour $hour: frame $frame, level $level, resident $rss kB, peak $hwm kB, $(($(date +%s) - start)) s"
done
echo quit >&"$in"
wait "$pid"
