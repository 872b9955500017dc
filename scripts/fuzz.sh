#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset, clang 16) and runs each for
# SECONDS (default 3), at most SLAPDUEL_JOBS (default 4) at a time, starting
# from the seed corpora in fuzz/corpus (which are never written to). Prints
# runs and crashes per target; exits 1 when any target found a crash, whose
# input is kept in build-fuzz/crashes/TARGET/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
shift || true
jobs=${SLAPDUEL_JOBS:-4}

scripts/setup.sh fuzz >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  for t in build-fuzz/fuzz/fuzz_*; do [[ -x "$t" ]] && targets+=("$(basename "$t")"); done
fi

results=build-fuzz/results
rm -rf "$results" && mkdir -p "$results"
run_one() {
  local target=$1 seconds=$2 name=${1#fuzz_}
  local work=build-fuzz/work/$name crashes=build-fuzz/crashes/$name dict=fuzz/json.dict
  [[ $name == driver_line ]] && dict=fuzz/driver.dict
  rm -rf "$work" && mkdir -p "$work" "$crashes"
  # New inputs go to the work folder; the seed corpus is only read.
  set +e
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/$target" "$work" "fuzz/corpus/$name" -dict="$dict" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=1024 -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/" \
    >"build-fuzz/results/$name.log" 2>&1
  local status=$?
  set -e
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/results/$name.log" | tail -1)
  local found
  found=$(find "$crashes" -type f | wc -l)
  echo "$name ${runs:-0} $found $status" >"build-fuzz/results/$name.result"
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c "run_one {} $seconds"

failed=0
printf '%-18s %14s %8s\n' target runs crashes
for t in "${targets[@]}"; do
  read -r name runs found status <"build-fuzz/results/${t#fuzz_}.result"
  printf '%-18s %14s %8s\n' "$name" "$runs" "$found"
  if ((found > 0 || status != 0)); then
    failed=1
    echo "  see build-fuzz/results/$name.log" >&2
  fi
done
exit $failed
