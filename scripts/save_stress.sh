#!/usr/bin/env bash
# The long forms of the save path's hard runs, on the Release build:
#   scripts/save_stress.sh [KILLS] [FAULT_ROUNDS] [SEED]
# (default 10000 kills and 100000 rounds of failing system calls). Prints the
# figures and exits non-zero when a save was lost.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-10000}
rounds=${2:-100000}
seed=${3:-$(date +%s)}
scripts/setup.sh release >/dev/null
dir=$(mktemp -d "${TMPDIR:-/tmp}/slapduel-save-stress.XXXXXX")
trap 'rm -rf "$dir"' EXIT
status=0
./build/slapduel_save_kill --dir "$dir/kills" --kills "$kills" --seed "$seed" || status=1
./build/slapduel_save_kill --dir "$dir/faults" --faults "$rounds" --seed "$seed" || status=1
exit $status
