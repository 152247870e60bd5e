#!/usr/bin/env bash
# Measures the window during a race of about 8 seconds on a private X server (Xvfb): B = (188, 188)
# typed with Tab, whose cycloid takes Tc = 7.99 s. Per run: the processor time from Enter until the
# race has ended, as a percentage of one core over Tc; the frames presented during the race (the
# program must be built with -DBRACHISTOCHRONE_COUNT_PRESENTS=ON, which prints them) per second and
# against refresh x Tc; the peak resident memory of the whole run. Prints the runs and the medians.
# Usage: scripts/window_race.sh PROGRAM [RUNS]   (default 5 runs, about 15 s each)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "$1")
runs=${2:-5}
race_seconds=7.99
scripts/setup.sh test
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh
xs_begin
xs_start_server
ticks_per_second=$(getconf CLK_TCK)

source scripts/median.sh

cpu=() rate=() share=() rss=()
for _ in $(seq "$runs"); do
    xs_launch "$program"
    xs_find_window "$XS_APP"
    xs_await_first_picture
    xs_type "$XS_WINDOW" Tab 1 8 8 Tab 1 8 8
    sleep 1
    before=$(xs_cpu_ticks "$XS_APP")
    xs_type "$XS_WINDOW" Return
    sleep "$(awk -v t="$race_seconds" 'BEGIN { print t + 2 }')"
    after=$(xs_cpu_ticks "$XS_APP")
    rss+=("$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$XS_APP/status")")
    xs_type "$XS_WINDOW" Escape
    xs_wait_exit "$XS_APP" 10
    cpu+=("$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$race_seconds" \
        'BEGIN { printf "%.2f", 100 * t / hz / s }')")
    line=$(grep '^race presents:' "$XS_APP_ERR" | tail -n 1) || {
        echo "  (no count of presents: the program was built without -DBRACHISTOCHRONE_COUNT_PRESENTS=ON)"
        continue
    }
    # The line is "race presents: frames=N seconds=S refresh_hz=R".
    read -r frames hertz < <(awk '{ for (i = 3; i <= NF; ++i) { split($i, kv, "="); f[kv[1]] = kv[2] }
                                    print f["frames"], f["refresh_hz"] }' <<<"$line")
    rate+=("$(awk -v n="$frames" -v s="$race_seconds" 'BEGIN { printf "%.1f", n / s }')")
    share+=("$(awk -v n="$frames" -v s="$race_seconds" -v r="$hertz" 'BEGIN { printf "%.1f", 100 * n / (r * s) }')")
done
echo "  processor time during the race, % of one core: ${cpu[*]}; median $(printf '%s\n' "${cpu[@]}" | median)"
echo "  peak resident memory of the window, MiB: ${rss[*]}; median $(printf '%s\n' "${rss[@]}" | median)"
[ ${#rate[@]} -gt 0 ] || exit 0
echo "  frames presented per second of the race: ${rate[*]}; median $(printf '%s\n' "${rate[@]}" | median) (refresh ${hertz} Hz)"
echo "  frames presented / (refresh x Tc), %: ${share[*]}; median $(printf '%s\n' "${share[@]}" | median)"
