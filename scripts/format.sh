#!/usr/bin/env bash
# Lays out the C++ of src/, tests/, bench/, fuzz/ and stress/ as .clang-format
# says. With --check it changes nothing: it names the files laid out otherwise
# and fails when there are any (the suite's Formatting test).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is missing: scripts/setup.sh installs it" >&2
  exit 2
fi
mapfile -t files < <(find src tests bench fuzz stress -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [[ "${1:-}" == --check ]]; then
  if ! out=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    echo "$out" | grep -oE '^[^:]+:[0-9]+:[0-9]+: error' | cut -d: -f1,2 | sort -u -t: -k1,1 |
      sed 's/^/not laid out as .clang-format says: /'
    echo "scripts/format.sh lays them out." >&2
    exit 1
  fi
  echo "${#files[@]} files laid out as .clang-format says"
else
  clang-format -i "${files[@]}"
fi
