#!/usr/bin/env bash
# A drag whose release the window never sees: the button is pressed on the plot and dragged, the
# window is unmapped, the button released meanwhile, and the window mapped again. The drag ended
# where it was, as a release there: the pointer then moving over the plot with no button held
# leaves B alone, and the window shows what the headless mode draws for the press, the drag and
# the release, apart from the balls' last places near B.
# Usage: window_drag.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"

"$program" --screenshot "$W/ref-start.png" --keys "" || xs_fail "the headless mode failed"
"$program" --screenshot "$W/ref-released.png" --keys "Press@180,180 Move@260,160 Release@260,160" ||
    xs_fail "the headless mode failed for the drag"

XS_PROBE=$probe # read by xs_same
# The panels exactly, the plot but for the balls within 32 design pixels of B at ($3, $4).
screen_matches() {
    xs_same "$1" "$2" 500 0 639 479 && xs_same "$1" "$2" 0 0 499 479 "$3" "$4" 32 ||
        { XS_REASON="beyond the balls near B: $XS_REASON"; false; }
}

xs_start_server
xs_launch "$program"
app=$XS_APP
xs_find_window "$app"
xs_await start 90 screen_matches "$W/ref-start.png" 180 180
read -r width height < <(xdotool getwindowgeometry --shell "$XS_WINDOW" |
    awk -F= '/^WIDTH/ {w = $2} /^HEIGHT/ {h = $2} END {print w, h}')
scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
left=$(((width - 640 * scale) / 2))
top=$(((height - 480 * scale) / 2))
# The pointer over the middle of design pixel ($1, $2).
point() {
    xdotool mousemove --window "$XS_WINDOW" $((left + $1 * scale + scale / 2)) \
        $((top + $2 * scale + scale / 2))
    sleep 0.2
}

point 180 180
xdotool mousedown 1
sleep 0.2
point 220 170
point 260 160
xdotool windowunmap --sync "$XS_WINDOW" || xdotool windowunmap "$XS_WINDOW"
sleep 0.5
xdotool mouseup 1
xdotool windowmap --sync "$XS_WINDOW" || xdotool windowmap "$XS_WINDOW"
sleep 0.5
point 340 300
point 400 360
xs_await released 60 screen_matches "$W/ref-released.png" 260 160
echo "ok: the drag ended where the window lost it, and the pointer with no button moved nothing"

xs_type "$XS_WINDOW" Escape
xs_wait_exit "$app" 10
xs_check "Esc ended the program with exit code 0 (rc $XS_RC)" xs_equals "$XS_RC" 0
