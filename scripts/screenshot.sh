#!/usr/bin/env bash
# Regenerates the two pictures kept with the sources, both drawn by the program's headless mode:
# the README's screenshot (docs/screenshot.png) and the desktop icon (packaging/brachistochrone.png),
# a 128 x 128 cut of a plot. The same program gives the same files.
# Usage: scripts/screenshot.sh [PROGRAM]   (default: the release build in build-release, which
#        "Install it for all users" in docs/teachers-guide.md installs from)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-}
scripts/setup.sh test
if [ -z "$program" ]; then
    scripts/build_release.sh
    program=build-release/app/brachistochrone
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# B = (6, 3) after the race: the cycloid dips below B's level and its ball arrives first. A fixed
# speed factor keeps the race, and so the picture, the same on every machine.
"$program" --screenshot docs/screenshot.png --speed-factor 500 --keys "6*6 Enter"

# B = (3, 2) after the race, the marker then moved away (2*6) so that the white ball at B shows whole.
"$program" --screenshot "$work/icon-source.png" --speed-factor 500 --keys "8*2 Enter 2*6"
convert "$work/icon-source.png" -crop 128x128+61+50 +repage -strip \
    -define png:exclude-chunks=date,time packaging/brachistochrone.png
echo "wrote docs/screenshot.png and packaging/brachistochrone.png"
