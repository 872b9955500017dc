#!/usr/bin/env bash
# Duels a second of the balance report on every core and on two (taskset),
# and the speed-up between them. Each figure is the median of RUNS runs of
# the same report (same seed, same duels), read from the report's last line.
#
#   bench/balance_speedup.sh                   # 150 duels a level and skill, 20 campaigns a skill, 3 runs
#   DUELS=300 CAMPAIGNS=40 RUNS=5 bench/balance_speedup.sh
#
# Run it when the machine is otherwise quiet: the figure on every core is
# only as good as the cores that are free.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
game="${GAME:-$repo/build/slapduel}"
duels="${DUELS:-150}"
campaigns="${CAMPAIGNS:-20}"
runs="${RUNS:-3}"
cores=$(nproc)

rate() {  # CPUS WORKERS -> median duels a second
  local cpus=$1 workers=$2 all=()
  for _ in $(seq "$runs"); do
    all+=("$(taskset -c "$cpus" "$game" balance --duels "$duels" --campaigns "$campaigns" --jobs "$workers" |
      sed -n 's/.*(\([0-9]*\) duels a second)$/\1/p')")
  done
  printf '%s\n' "${all[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

many=$(rate "0-$((cores - 1))" "$cores")
two=$(rate "0,1" 2)
echo "duels a second on $cores cores: $many"
echo "duels a second on 2 cores: $two"
awk -v a="$many" -v b="$two" -v n="$cores" 'BEGIN { printf "speed-up %.2f (ideal %.1f)\n", a / b, n / 2 }'
