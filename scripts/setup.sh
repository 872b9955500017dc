#!/usr/bin/env bash
# Installs whatever Debian packages the build is missing, then configures and
# builds one preset: "release" (the game), "debug" (sanitizers, for tests) or
# "fuzz" (the libFuzzer targets, with clang 16) or "web" (the browser build in
# build-web/site, with the page's npm packages).
set -euo pipefail
preset="${1:-release}"
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  nlohmann-json3-dev libcli11-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libgles-dev libegl-dev libglm-dev libstb-dev libopenal-dev
  libgl1-mesa-dri xvfb xauth
  libcairo2-dev
  clang-16 libclang-rt-16-dev clang-format
  emscripten chromium fonttools
)
# node and npm come with the machine; Debian's own are the fallback.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# SLAPDUEL_JOBS caps the parallel jobs, for machines shared by several builds.
jobs=${SLAPDUEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
if [[ "$preset" == web ]]; then
  # The page's library and the browser tests' client, exactly as locked;
  # Chromium is Debian's, so the client never downloads a browser.
  if ! cmp -s web/package-lock.json web/node_modules/.slapduel-installed-lock; then
    (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    cp web/package-lock.json web/node_modules/.slapduel-installed-lock
  fi
  # emscripten's JavaScript optimiser needs node modules that Debian keeps
  # where node does not look by itself.
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
