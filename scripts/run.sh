#!/usr/bin/env bash
# Installs what is missing, builds, and starts the demonstration. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBRACHISTOCHRONE_TESTS=OFF -DBRACHISTOCHRONE_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target brachistochrone >/dev/null
exec build/app/brachistochrone "$@"
