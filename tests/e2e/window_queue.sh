#!/usr/bin/env bash
# Input that piles up during a race in the window: Enter held down through a race runs one race,
# not one per auto-repeat (the next key is handled at once after it), and an Esc typed, or the
# [Esc] legend clicked, behind a row of Enters ends the program when the running race is over,
# without the races queued before it.
# Usage: window_queue.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"

"$program" --slow 2 --screenshot "$W/ref-up.png" --keys "Enter Up" ||
    xs_fail "the headless mode failed for keys 'Enter Up'"
XS_PROBE=$probe # read by xs_same
panels_match() { xs_same "$1" "$2" 500 0 639 479 || { XS_REASON="panels: $XS_REASON"; false; }; }

xs_start_server
# Repeats 0.1 s after the press, 30 a second: holding Enter for 0.7 s sends about 18.
xset r on
xset r rate 100 30
xs_launch "$program" --slow 2
app=$XS_APP
xs_find_window "$app"
xs_await_first_picture

# Each race lasts twice its 1.01 s descent time.
timeout 10 xdotool windowfocus --sync "$XS_WINDOW" || xs_fail "cannot focus window $XS_WINDOW"
xdotool keydown Return
sleep 0.7
xdotool keyup Return
sent=$SECONDS
xs_type "$XS_WINDOW" Up
xs_await up 8 panels_match "$W/ref-up.png"
xs_check "after Enter held for 0.7 s, Up was handled once one race was over ($((SECONDS - sent)) s)" \
    xs_alive "$app"

# Ten Enters then Esc, typed within a second: ten races would take 20 s.
xs_type "$XS_WINDOW" Return Return Return Return Return Return Return Return Return Return Escape
xs_wait_exit "$app" 6
xs_check "Esc behind ten Enters ended the program after ${XS_TOOK} s with exit code 0 (rc $XS_RC)" \
    xs_equals "$XS_RC" 0

# The same with a click on the [Esc] legend (design pixel 560, 342) behind the Enters.
xs_launch "$program" --slow 2
app=$XS_APP
xs_find_window "$app"
xs_await_first_picture
scale=$(($(xdotool getwindowgeometry --shell "$XS_WINDOW" | sed -n 's/^WIDTH=//p') / 640))
xs_type "$XS_WINDOW" Return Return Return Return Return
xdotool mousemove --window "$XS_WINDOW" $((560 * scale)) $((342 * scale))
xdotool mousedown 1 && sleep 0.05 && xdotool mouseup 1
xs_wait_exit "$app" 6
xs_check "a click on [Esc] behind five Enters ended the program after ${XS_TOOK} s (rc $XS_RC)" \
    xs_equals "$XS_RC" 0
echo "window_queue: all checks passed"
