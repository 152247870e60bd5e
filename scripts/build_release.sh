#!/usr/bin/env bash
# Builds the program and its manual page in build-release, the configuration that "Install it for
# all users" in docs/teachers-guide.md installs from.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBRACHISTOCHRONE_TESTS=OFF \
    -DBRACHISTOCHRONE_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target brachistochrone manual >/dev/null
