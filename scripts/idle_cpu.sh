#!/usr/bin/env bash
# Measures the processor time the program takes while it waits for a key in its window: on a
# private X server (Xvfb) it starts the program, waits for the first complete picture (the descent
# times shown after the first race), then reads its user and system time from /proc over ten idle
# seconds. Prints each run and the median, in per cent of one core.
# Usage: scripts/idle_cpu.sh [PROGRAM [RUNS]]   (default: the release build in build-release, which
#        "Install it for all users" in docs/teachers-guide.md installs from; 5 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-}
runs=${2:-5}
idle_seconds=10
scripts/setup.sh test
if [ -z "$program" ]; then
    scripts/build_release.sh
    program=build-release/app/brachistochrone
fi
program=$(realpath "$program")
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh
xs_begin
xs_start_server
ticks_per_second=$(getconf CLK_TCK)

results=()
for _ in $(seq "$runs"); do
    xs_launch "$program"
    xs_find_window "$XS_APP"
    xs_await_first_picture
    before=$(xs_cpu_ticks "$XS_APP")
    sleep "$idle_seconds"
    after=$(xs_cpu_ticks "$XS_APP")
    results+=("$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$idle_seconds" \
        'BEGIN { printf "%.2f", 100 * t / hz / s }')")
    kill -TERM "$XS_APP"
    wait "$XS_APP" 2>/dev/null || true
done
source scripts/median.sh
median=$(printf '%s\n' "${results[@]}" | median)
echo "  runs: ${results[*]} (% of one core over $idle_seconds s idle; clock tick $((1000 / ticks_per_second)) ms)"
echo "  median: $median % of one core, on $(nproc) cores"
