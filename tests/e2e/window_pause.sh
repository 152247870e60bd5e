#!/usr/bin/env bash
# The window's race stood still by K and let go on by K: the clock shows at the foot of the keys
# panel while the race stands, however long, and once the race goes on it lasts its descent
# time from there (1.01 s at the start-up problem), not the time it stood still as well. Held
# while it stands, S counts once and L repeats; Esc while it stands ends the program at once.
# Usage: window_pause.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"

# Yellow (14) pixels of the clock in its band at the foot of the keys panel, design box
# 500..639 x 444..470.
clock_pixels() { "$probe" count "$1" 14 500 444 639 470; }
clock_shown() { local n; n=$(clock_pixels "$1") || return 1; XS_REASON="$n clock pixels"; [ "$n" -gt 20 ]; }
clock_gone() { local n; n=$(clock_pixels "$1") || return 1; XS_REASON="$n clock pixels"; [ "$n" = 0 ]; }

"$program" --screenshot "$W/ref-pace.png" --keys "Enter k s" ||
    xs_fail "the headless mode failed for keys 'Enter k s'"
"$program" --screenshot "$W/ref-end.png" --keys "Enter k s l*100" ||
    xs_fail "the headless mode failed for keys 'Enter k s l*100'"
XS_PROBE=$probe # read by xs_same
# The pace strip under the times (design rows 101..129), and the plot.
pace_match() { xs_same "$1" "$W/ref-pace.png" 500 101 639 129; }
plot_match() { xs_same "$1" "$W/ref-end.png" 0 0 499 479; }
# Holds key $1 down in the window for $2 seconds.
hold() {
    timeout 10 xdotool windowfocus --sync "$XS_WINDOW" || xs_fail "cannot focus window $XS_WINDOW"
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

xs_start_server
# Repeats 0.1 s after the press, 30 a second.
xset r on
xset r rate 100 30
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

# About 20 repeats of S would go round the paces five times: held, it is one press, 1/2.
xs_type "$XS_WINDOW" Return k
xs_await paused-again 5 clock_shown
hold s 0.7
xs_await pace 5 pace_match
xs_check "S held while the race stands stepped the pace once" pace_match "$W/pace.ppm"
# L held for 4 s steps a hundred times and more: the race stands at its end.
hold l 4
xs_await steps 8 plot_match
xs_check "L held while the race stands stepped it to its end" plot_match "$W/steps.ppm"

# At 1/2 the race lasts 2 s; a race that stands would never end, so waiting for it would not do.
xs_type "$XS_WINDOW" Escape
xs_wait_exit "$app" 3
xs_check "Esc while the race stood ended the program at once, in ${XS_TOOK} s (rc $XS_RC)" \
    xs_equals "$XS_RC" 0
echo "window_pause: all checks passed"
