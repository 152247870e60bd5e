#!/usr/bin/env bash
# Installs the Debian packages the project needs that are missing (through sudo when not root), and
# for the tests the npm packages of tests/web.
# Usage: scripts/setup.sh [run|test|web|package]   (test adds what the test suite needs, web the web
# build, package the Debian package of scripts/package.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}
case "$mode" in
  run)
    need=(build-essential cmake pkg-config libsdl2-dev libpng-dev) ;;
  web)
    need=(cmake make emscripten nodejs python3 imagemagick) ;;
  package)
    need=(build-essential cmake pkg-config libsdl2-dev libpng-dev dpkg-dev imagemagick lintian) ;;
  test)
    need=(build-essential cmake pkg-config libsdl2-dev libpng-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
          xvfb xdotool x11-apps imagemagick xauth libx11-dev desktop-file-utils x11-xkb-utils
          openbox x11-utils time
          emscripten nodejs python3 chromium firefox-esr webkit2gtk-driver dpkg-dev lintian
          groff-base)
    command -v npm >/dev/null || need+=(npm) ;;
  *)
    echo "usage: scripts/setup.sh [run|test|web|package]" >&2
    exit 2 ;;
esac
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# The web tests drive the system's Chromium and Firefox ESR with puppeteer-core, which downloads no
# browser (WebKitGTK through webkit2gtk-driver's WebKitWebDriver); eslint reads the JavaScript for
# scripts/tidy.sh.
if [ "$mode" = test ] && { [ ! -d tests/web/node_modules/puppeteer-core ] ||
                           [ ! -x tests/web/node_modules/.bin/eslint ]; }; then
  npm ci --prefix tests/web --no-audit --no-fund --loglevel=error >/dev/null
fi
