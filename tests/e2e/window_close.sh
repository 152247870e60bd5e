#!/usr/bin/env bash
# Closing the window, as a window manager asks when the user clicks its close button, ends the
# program with exit code 0: once while it waits for a key, once in the middle of a long race.
# Usage: window_close.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"

"$program" --screenshot "$W/ref-start.png" || xs_fail "the headless mode failed"

XS_PROBE=$probe # read by xs_same

# Starts the program and waits for its first complete picture: the panels as the headless mode
# draws them (the times appear only after the first race).
start_program() {
    local start=$SECONDS
    xs_launch "$program"
    xs_find_window "$XS_APP"
    while :; do
        xs_shot "$XS_WINDOW" "$W/first.ppm"
        xs_same "$W/first.ppm" "$W/ref-start.png" 500 0 639 479 && break
        [ $((SECONDS - start)) -lt 90 ] || xs_fail "no first picture in 90 s: $XS_REASON"
        sleep 0.3
    done
}

close_window() {
    "$probe" close "$XS_WINDOW" || xs_fail "the close request could not be sent"
}

xs_start_server

start_program
close_window
xs_wait_exit "$XS_APP" 10
xs_check "closing the waiting window ended the program with exit code 0 (rc $XS_RC, after $XS_TOOK s)" \
    test "$XS_RC" = 0

# X1 typed as 999: the race lasts about 25 s (the cycloid dips far below B).
start_program
xs_type "$XS_WINDOW" Tab 9 9 9 Return
start=$SECONDS
moving=0
xs_shot "$XS_WINDOW" "$W/race-0.ppm"
for i in $(seq 1 100); do
    sleep 0.5
    xs_shot "$XS_WINDOW" "$W/race-$i.ppm"
    if ! xs_same "$W/race-$((i - 1)).ppm" "$W/race-$i.ppm" 0 0 499 479; then
        moving=$((moving + 1))
    else
        moving=0
    fi
    # Two changes in a row: the balls are moving, not just the plot being redrawn once.
    [ "$moving" -ge 2 ] && break
    [ $((SECONDS - start)) -lt 20 ] || break
done
xs_check "the race is running" test "$moving" -ge 2
close_window
xs_wait_exit "$XS_APP" 10
xs_check "closing the window during the race ended the program with exit code 0 (rc $XS_RC, after $XS_TOOK s, $((SECONDS - start)) s after Enter)" \
    test "$XS_RC" = 0
xs_check "it ended before the race would have" test $((SECONDS - start)) -lt 22
xs_check "no X error" test -z "$(grep -i 'x error' "$XS_WORK"/app-*.err || true)"

# Another client destroying the window (as xdotool windowclose does) is a close too: idle, and
# during a race.
start_program
xdotool windowclose "$XS_WINDOW"
xs_wait_exit "$XS_APP" 10
xs_check "a window destroyed while waiting ended the program with exit code 0 (rc $XS_RC)" \
    test "$XS_RC" = 0
start_program
xs_type "$XS_WINDOW" Tab 9 9 9 Return
sleep 2
xdotool windowclose "$XS_WINDOW"
xs_wait_exit "$XS_APP" 10
xs_check "a window destroyed during a race ended the program with exit code 0 (rc $XS_RC)" \
    test "$XS_RC" = 0
xs_check "no X error dump" test -z "$(grep -il 'badwindow\|x error' "$XS_WORK"/app-*.err || true)"

# The display going away ends the program with one line and exit code 1.
start_program
kill -KILL "${XS_PIDS[0]}"
xs_wait_exit "$XS_APP" 10
lines=$(wc -l <"$XS_APP_ERR")
xs_check "a lost display ended the program with exit code 1 (rc $XS_RC)" test "$XS_RC" = 1
xs_check "and said so in one line ($lines: $(head -c 300 "$XS_APP_ERR"))" test "$lines" = 1
echo "window_close: all checks passed"
