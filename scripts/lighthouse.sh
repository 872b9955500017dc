#!/usr/bin/env bash
# Audits the browser build (build-web/site) as a phone with the pinned
# Lighthouse (npm lighthouse@12.2.3, installed once into build-web/lighthouse)
# and Debian's Chromium: prints the accessibility and best-practices scores
# and every audit that does not pass. The full report is left in
# build-web/lighthouse/report.json (and .html).
#   scripts/lighthouse.sh [PAGE-QUERY]    e.g. scripts/lighthouse.sh '?seed=1'
set -euo pipefail
cd "$(dirname "$0")/.."
query="${1:-}"
site=build-web/site
tool=build-web/lighthouse
[ -f "$site/slapduel.wasm" ] || { echo "no browser build in $site: run scripts/setup.sh web" >&2; exit 1; }
if [ ! -x "$tool/node_modules/.bin/lighthouse" ]; then
  mkdir -p "$tool"
  npm install --prefix "$tool" --no-audit --no-fund --loglevel=error lighthouse@12.2.3 >/dev/null
fi

port=$(node -e 'const s=require("net").createServer().listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})')
node web/serve.mjs --port "$port" --root "$site" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do curl -sf "http://127.0.0.1:$port/index.html" >/dev/null && break; sleep 0.1; done

flags="--headless=new --disable-gpu --enable-unsafe-swiftshader --use-angle=swiftshader"
if [ "$(id -u)" -eq 0 ]; then flags="$flags --no-sandbox"; fi
CHROME_PATH=/usr/bin/chromium "$tool/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/index.html$query" \
  --quiet --only-categories=accessibility,best-practices --chrome-flags="$flags" \
  --output=json --output=html --output-path="$tool/report" >/dev/null
mv -f "$tool/report.report.json" "$tool/report.json"
mv -f "$tool/report.report.html" "$tool/report.html"

node -e '
const r = require(process.argv[1]);
for (const [id, c] of Object.entries(r.categories)) {
  console.log(`${c.title}: ${Math.round(c.score * 100)}`);
  for (const ref of c.auditRefs) {
    const a = r.audits[ref.id];
    if (a.score === null || a.score === 1 || ref.weight === 0 && a.scoreDisplayMode !== "binary") continue;
    if (["notApplicable", "manual", "informative"].includes(a.scoreDisplayMode)) continue;
    console.log(`  not passed (weight ${ref.weight}): ${a.id}: ${a.title}`);
  }
}' "$PWD/$tool/report.json"
