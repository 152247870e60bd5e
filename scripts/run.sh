#!/usr/bin/env bash
# Installs what is missing, builds, and starts the demonstration. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
scripts/build_release.sh
exec build-release/app/brachistochrone "$@"
