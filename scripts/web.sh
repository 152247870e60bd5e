#!/usr/bin/env bash
# Builds the demonstration as a web page into build-web/site/ (index.html with its script and style,
# the program's script and wasm, the icons, the app manifests, the service worker that keeps the
# site for visits without a network, and the page as one file), a folder that any static web server
# can serve as it is; the one file is also left as build-web/brachistochrone.html.
# Usage: scripts/web.sh [--serve [PORT]]   (--serve: then serve it on localhost, default port 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh web
# Debian's emcc finds its JavaScript modules only here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
toolchain="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
# BRACHISTOCHRONE_WERROR=ON in the environment makes emcc's warnings errors, as scripts/test.sh does.
cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DBRACHISTOCHRONE_WERROR="${BRACHISTOCHRONE_WERROR:-OFF}" >/dev/null
cmake --build build-web -j"$(nproc)" --target brachistochrone >/dev/null
site=build-web/site
rm -rf "$site"
mkdir -p "$site"
cp platform/web/index.html platform/web/page.js platform/web/page.css "$site/"
cp platform/web/manifest.webmanifest platform/web/manifest-en.webmanifest "$site/"
cp build-web/app/brachistochrone.js build-web/app/brachistochrone.wasm "$site/"
cp packaging/brachistochrone.png "$site/icon.png"
# The sizes an installed app asks for: four times the icon's pixels, and that smoothed down.
png=(-strip -define png:exclude-chunks=date,time)
convert packaging/brachistochrone.png -filter point -resize 400% "${png[@]}" "$site/icon-512.png"
convert "$site/icon-512.png" -resize 192x192 "${png[@]}" "$site/icon-192.png"
# The program as a script, for a sandboxed frame, which may run the site's scripts but read no file.
python3 - "$site" <<'EOF'
import base64, gzip, pathlib, sys
site = pathlib.Path(sys.argv[1])
packed = gzip.compress((site / "brachistochrone.wasm").read_bytes(), 9, mtime=0)
(site / "brachistochrone.wasm.js").write_text('"use strict";\nwindow.BrachistochroneWasm = "' +
                                              base64.b64encode(packed).decode("ascii") + '";\n')
EOF
# The page as one file that opens from the disk, also offered by the site.
python3 scripts/single_page.py "$site" build-web/brachistochrone.html
cp build-web/brachistochrone.html "$site/"
# Last, as it lists every other file of the site.
python3 scripts/service_worker.py platform/web/sw.js "$site"
if [ "${1:-}" != --serve ]; then
  echo "The page is in $site/"
  exit 0
fi
port=${2:-8000}
echo "Serving the demonstration at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
