#!/usr/bin/env bash
# The long key-stream fuzz run: builds the libFuzzer target with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and fuzzes the whole program on every core.
# Usage: scripts/fuzz.sh [SECONDS]   (default 600; further arguments go to libFuzzer)
# A failing input lands in build-fuzz/fuzz/artifacts/; replay it with
#   build-fuzz/tests/fuzz/key_fuzz_run FILE
# and, once fixed, keep it in tests/fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
seconds=${1:-600}
shift $(($# > 0 ? 1 : 0))
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DBRACHISTOCHRONE_SANITIZE=ON -DBRACHISTOCHRONE_FUZZ=ON -DBRACHISTOCHRONE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target key_fuzzer key_fuzz_run >/dev/null

work=build-fuzz/fuzz
mkdir -p "$work/corpus" "$work/artifacts"
rm -f "$work/artifacts"/*
cp -r tests/fuzz/corpus/. "$work/corpus/"
build-fuzz/tests/fuzz/key_fuzz_run --inputs 200 --seed "$(date +%s)" --write "$work/corpus"

export UBSAN_OPTIONS=print_stacktrace=1
status=0
build-fuzz/tests/fuzz/key_fuzzer -fork="$jobs" -ignore_timeouts=0 -ignore_ooms=0 -max_total_time="$seconds" -timeout=20 \
  -max_len=4096 -rss_limit_mb=2048 -dict=tests/fuzz/keys.dict -artifact_prefix="$work/artifacts/" \
  "$@" "$work/corpus" 2>"$work/fuzz.log" || status=$?
tail -n 5 "$work/fuzz.log"
failures=$(find "$work/artifacts" -type f ! -name 'slow-unit-*')
if [ "$status" -ne 0 ] || [ -n "$failures" ]; then
  echo "fuzz.sh: failing inputs in $work/artifacts (log: $work/fuzz.log)" >&2
  exit 1
fi
echo "fuzz.sh: no failure in ${seconds} s"
