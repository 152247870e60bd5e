#!/usr/bin/env bash
# Installs what is missing, builds, and starts the demonstration. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBRACHISTOCHRONE_TESTS=OFF -DBRACHISTOCHRONE_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target brachistochrone >/dev/null
exec build-release/app/brachistochrone "$@"
