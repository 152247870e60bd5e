#!/usr/bin/env bash
# Installs the Debian packages the project needs that are missing (through sudo when not root).
# Usage: scripts/setup.sh [run|test]   (test adds what the test suite needs)
set -euo pipefail
need=(build-essential cmake pkg-config libsdl2-dev libpng-dev)
if [ "${1:-run}" = test ]; then
  need+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xdotool x11-apps
         imagemagick xauth libx11-dev desktop-file-utils x11-xkb-utils)
fi
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
