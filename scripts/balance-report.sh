#!/usr/bin/env bash
# Plays the balance report on the content in content/ and puts its table in
# README.md (between the balance markers) and its chart in docs/balance.png.
# Run it after changing levels or fighters. Options go to `slapduel balance`
# (for example --jobs 4 on a shared machine).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
mkdir -p docs
table=$(mktemp)
trap 'rm -f "$table" README.md.new' EXIT
# The last line (how fast it ran) depends on the machine: it stays out.
./build/slapduel balance --png docs/balance.png "$@" | grep -v ' duels a second)$' >"$table"
awk -v table="$table" '
  /<!-- balance:begin -->/ { print; print "```"; while ((getline line < table) > 0) print line; print "```"; skip = 1; next }
  /<!-- balance:end -->/ { skip = 0 }
  !skip
' README.md >README.md.new
mv README.md.new README.md
echo "README.md and docs/balance.png now show the balance of the content."
