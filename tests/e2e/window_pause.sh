#!/usr/bin/env bash
# The window's race stood still by K and let go on by K: the clock shows at the foot of the keys
# panel while the race stands, however long, and once the race goes on it lasts its descent
# time from there (1.01 s at the start-up problem), not the time it stood still as well.
# Usage: window_pause.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"

# Yellow (14) pixels of the clock in its band at the foot of the keys panel, design box
# 500..639 x 444..470.
clock_pixels() { "$probe" count "$1" 14 500 444 639 470; }
clock_shown() { local n; n=$(clock_pixels "$1") || return 1; XS_REASON="$n clock pixels"; [ "$n" -gt 20 ]; }
clock_gone() { local n; n=$(clock_pixels "$1") || return 1; XS_REASON="$n clock pixels"; [ "$n" = 0 ]; }

xs_start_server
xs_launch "$program"
app=$XS_APP
xs_find_window "$app"
xs_await_first_picture

xs_type "$XS_WINDOW" Return k
xs_await paused 5 clock_shown
sleep 2.5
xs_shot "$XS_WINDOW" "$W/still.ppm"
xs_check "the race still stands after 2.5 s" clock_shown "$W/still.ppm"

went_on=$(date +%s%N)
xs_type "$XS_WINDOW" k
xs_await over 10 clock_gone
lasted=$((($(date +%s%N) - went_on) / 1000000))
# 1010 ms of race, plus the typing's delay and the screenshots' pace.
xs_check "the race went on for its descent time after the pause ($lasted ms)" \
    test "$lasted" -ge 700 -a "$lasted" -le 2300

xs_type "$XS_WINDOW" Escape
xs_wait_exit "$app" 10
xs_check "Esc ended the program with exit code 0 (rc $XS_RC)" xs_equals "$XS_RC" 0
echo "window_pause: all checks passed"
