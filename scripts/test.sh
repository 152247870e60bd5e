#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build, the house rules of
# scripts/tidy.sh, the page's input queue in node, the web page in headless Chromium against it and
# its core in Firefox ESR and WebKitGTK, then the unit tests and a short key-stream fuzz run under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the Debian package installed, run and removed
# again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
# JOBS caps the parallel builds and tests on a shared machine.
jobs=${JOBS:-$(nproc)}

# Warnings are errors, in the web build too.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRACHISTOCHRONE_TESTS=ON -DBRACHISTOCHRONE_BENCH=ON \
  -DBRACHISTOCHRONE_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
scripts/tidy.sh build

BRACHISTOCHRONE_WERROR=ON scripts/web.sh >/dev/null
# The page's input queue, the page in Chromium and its core in the other engines: node runs the
# files side by side, each in a process of its own with its own browser.
BRACHISTOCHRONE_SITE=build-web/site BRACHISTOCHRONE_BINARY=build/app/brachistochrone \
  node --test tests/web/*_test.mjs

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRACHISTOCHRONE_SANITIZE=ON \
  -DBRACHISTOCHRONE_TESTS=ON -DBRACHISTOCHRONE_BENCH=OFF -DBRACHISTOCHRONE_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE window

deb=$(JOBS=$jobs scripts/package.sh | tail -n 1)
bash tests/e2e/package_test.sh "$deb" build/app/brachistochrone
