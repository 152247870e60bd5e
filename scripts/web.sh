#!/usr/bin/env bash
# Builds the demonstration as a web page into build-web/site/ (index.html with its script and style,
# the program's script and wasm, and an icon), a folder that any static web server can serve as it
# is.
# Usage: scripts/web.sh [--serve [PORT]]   (--serve: then serve it on localhost, default port 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
# Debian's emcc finds its JavaScript modules only here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
toolchain="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" >/dev/null
cmake --build build-web -j"$(nproc)" --target brachistochrone >/dev/null
site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cp platform/web/index.html platform/web/page.js platform/web/page.css "$site/"
cp build-web/app/brachistochrone.js build-web/app/brachistochrone.wasm "$site/"
cp packaging/brachistochrone.png "$site/icon.png"
if [ "${1:-}" != --serve ]; then
  echo "The page is in $site/"
  exit 0
fi
port=${2:-8000}
echo "Serving the demonstration at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
