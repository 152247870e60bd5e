#!/usr/bin/env bash
# Measures the figures of docs/performance.md and prints them as medians.
# Usage: scripts/perf.sh   (about five minutes; the races take most of it)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
# The window prints how many frames it presented in each race; nothing else changes.
cmake -S . -B build-perf -DCMAKE_BUILD_TYPE=Release -DBRACHISTOCHRONE_TESTS=OFF \
  -DBRACHISTOCHRONE_COUNT_PRESENTS=ON >/dev/null
cmake --build build-perf -j"$(nproc)" >/dev/null
bin=build-perf/app/brachistochrone
source scripts/median.sh
out=$(mktemp -d)

# Nanoseconds per event of Events (Count of them) after the script Start, headless: the median of 5
# runs, each less the same run of Start alone.
per_event_ns() {
  local start=$1 events=$2 count=$3 runs=() s m e
  for _ in $(seq 5); do
    s=$(date +%s%N)
    "$bin" --screenshot "$out/events.png" --speed-factor 0.5 --keys "$start $events"
    m=$(date +%s%N)
    "$bin" --screenshot "$out/events.png" --speed-factor 0.5 --keys "$start"
    e=$(date +%s%N)
    runs+=("$(( ((m - s) - (e - m)) / count ))")
  done
  printf '  %s ns\n' "$(printf '%s\n' "${runs[@]}" | median)"
}
trap 'rm -rf "$out"' EXIT

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo
echo "Benchmarks (median of 5 repetitions):"
build-perf/bench/bench_brachistochrone --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/bench.json" 2>/dev/null
python3 - "$out/bench.json" <<'PY'
import json, sys
data = json.load(open(sys.argv[1]))
for b in data["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    name = b["run_name"]
    # The race's "frame" is seconds per frame (an inverted rate): shown in microseconds.
    extra = "".join(f"  {k}={v * 1e6:.3g} us" if k == "frame" else f"  {k}={v:.5g}"
                    for k, v in b.items()
                    if k not in ("name", "run_name", "run_type", "repetitions", "threads",
                                 "aggregate_name", "aggregate_unit", "iterations", "real_time",
                                 "cpu_time", "time_unit", "family_index",
                                 "per_family_instance_index", "repetition_index")
                    and isinstance(v, (int, float)))
    print(f"  {name:70s} {b['real_time']:10.3f} {b['time_unit']}{extra}")
draw = {b["run_name"]: b["real_time"] for b in data["benchmarks"]
        if b.get("aggregate_name") == "median" and b["run_name"].startswith("BM_DrawWithoutRace/")}
if len(draw) == 3:
    shown, plain = draw["BM_DrawWithoutRace/1"], draw["BM_DrawWithoutRace/0"]
    four = draw["BM_DrawWithoutRace/2"]
    print(f"  One Draw with the chord and the marks shown: {shown:.1f} us against {plain:.1f} us"
          f" without them ({(shown / plain - 1) * 100:+.0f} %)")
    print(f"  One Draw of four paths (the arc too) with the marks: {four:.1f} us against"
          f" {plain:.1f} us of two ({(four / plain - 1) * 100:+.0f} %)")
PY

echo
echo "Headless start to first complete picture (race of one frame), median of 11 runs:"
times=()
for _ in $(seq 11); do
  s=$(date +%s%N)
  "$bin" --screenshot "$out/first.png" --speed-factor 0.5
  e=$(date +%s%N)
  times+=("$(( (e - s) / 1000 ))")
done
printf '  %s us\n' "$(printf '%s\n' "${times[@]}" | median)"

echo
echo "One drag step (B placed, marker moved, coordinates shown), headless, median of 5 runs of"
echo "8000 steps less the same run without them:"
moves=$(python3 -c 'print(" ".join(f"Move@{60 + i % 400},{60 + i * 7 % 400}" for i in range(8000)))')
per_event_ns "Press@200,200" "$moves" 8000

echo
echo "One press on a number pad button to the redrawn field (a digit typed), headless, median of 5"
echo "runs of 8000 presses on the 5 less the same run without them:"
digits=$(python3 -c 'print(" ".join(["Click@303,97"] * 8000))')
per_event_ns "Click@600,165" "$digits" 8000

echo
echo "Peak memory (maximum resident set), headless start-up with a full race, median of 5:"
mem=()
for _ in $(seq 5); do
  /usr/bin/time -f %M "$bin" --screenshot "$out/race.png" 2>"$out/mem" >/dev/null
  mem+=("$(tail -1 "$out/mem")")
done
printf '  %s KiB\n' "$(printf '%s\n' "${mem[@]}" | median)"

if [ -x scripts/idle_cpu.sh ]; then
  echo
  echo "CPU while waiting for a key in the window (Xvfb, ten idle seconds):"
  scripts/idle_cpu.sh "$bin"
fi

echo
echo "The window during a race of Tc = 7.99 s (Xvfb), median of 5 runs:"
scripts/window_race.sh "$bin" 5

echo
echo "The web page in headless Chromium (medians of 5 loads, of 5 idle spans of ten seconds and of 5"
echo "replays of a long key script):"
scripts/web.sh >/dev/null
node tests/web/figures.mjs build-web/site "$bin"
