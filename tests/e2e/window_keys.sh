#!/usr/bin/env bash
# The program in its window, typed at as a user would: Up five times, Enter, Tab, a digit, Enter,
# Esc. After each step the window must show what the headless mode draws for the same keys: the
# panels exactly, the plot exactly but for the balls near B, whose last places depend on the speed
# measured at start-up.
# Usage: window_keys.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"

# The headless pictures to compare with, one per step.
steps=(start up enter tab digit accept)
keys=("" "Up*5" "Up*5 Enter" "Up*5 Enter Tab" "Up*5 Enter Tab 7" "Up*5 Enter Tab 7 Enter")
for i in "${!steps[@]}"; do
    "$program" --screenshot "$W/ref-${steps[$i]}.png" --keys "${keys[$i]}" ||
        xs_fail "the headless mode failed for keys '${keys[$i]}'"
done

XS_PROBE=$probe # read by xs_same
probe() { "$probe" "$@"; }
# Design pixels that differ between two pictures in a box, optionally leaving out a square.
differ() { probe diff "$@" | cut -d' ' -f1; }

panels_match() { xs_same "$1" "$2" 500 0 639 479 || { XS_REASON="panels: $XS_REASON"; false; }; }
# $3, $4: B in design pixels; the balls of the race end within 32 pixels of it.
plot_matches() {
    xs_same "$1" "$2" 0 0 499 479 "$3" "$4" 32 ||
        { XS_REASON="plot beyond the balls near ($3, $4): $XS_REASON"; false; }
}
screen_matches() { xs_same "$1" "$2" 0 0 639 479 || { XS_REASON="screen: $XS_REASON"; false; }; }

above() { [ "$1" -gt "$2" ] || { echo "  got $1, want more than $2" >&2; return 1; }; }

xs_start_server
xs_launch "$program"
app=$XS_APP
xs_find_window "$app"
read -r width height < <(xdotool getwindowgeometry --shell "$XS_WINDOW" |
    awk -F= '/^WIDTH/ {w = $2} /^HEIGHT/ {h = $2} END {print w, h}')
read -r x y < <(xdotool getwindowgeometry --shell "$XS_WINDOW" |
    awk -F= '/^X=/ {x = $2} /^Y=/ {y = $2} END {print x, y}')
echo "window $XS_WINDOW: ${width}x$height at ($x, $y) on a 1280x1024 screen"
xs_check "the window is the screen scaled by a whole factor" \
    test $((width % 640)) = 0 -a $((height * 640)) = $((width * 480))
xs_check "the window lies wholly on the screen" \
    test "$x" -ge 0 -a "$y" -ge 0 -a $((x + width)) -le 1280 -a $((y + height)) -le 1024

# B = (3, 3) is design pixel (180, 180); after Up five times (3, 2.75) is (180, 170).
panels_and_plot() { panels_match "$1" "$2" && plot_matches "$1" "$2" "$3" "$4"; }
xs_await start 90 panels_and_plot "$W/ref-start.png" 180 180
xs_check "each design pixel is one block of the scale factor $(probe scale "$W/start.ppm")" \
    above "$(probe scale "$W/start.ppm")" 1
for spot in "10 501 1" "13 501 131" "9 501 261" "0 560 115" "0 560 245" "0 560 475"; do
    read -r colour px py <<<"$spot"
    xs_check "palette colour $colour at design ($px, $py)" xs_equals "$(probe colour "$W/start.ppm" "$px" "$py")" "$colour"
done

ticks=$(xs_cpu_ticks "$app")
sleep 3
idle=$(($(xs_cpu_ticks "$app") - ticks))
xs_check "waiting for a key uses no processor time ($idle ticks in 3 s)" test "$idle" -le 30

xs_type "$XS_WINDOW" Up Up Up Up Up
xs_await up 30 panels_match "$W/ref-up.png"
xs_check "the Y1 read-out changed after Up" above "$(differ "$W/start.ppm" "$W/up.ppm" 555 175 639 189)" 0
xs_check "the X1 read-out stayed" xs_equals "$(differ "$W/start.ppm" "$W/up.ppm" 555 159 639 172)" 0
xs_check "moves redraw nothing of the plot but the marker" \
    xs_equals "$(differ "$W/start.ppm" "$W/up.ppm" 0 0 499 479 180 175 9)" 0

xs_type "$XS_WINDOW" Return
xs_await enter 60 panels_and_plot "$W/ref-enter.png" 180 170
xs_check "Enter redrew the plot for the new B" \
    above "$(differ "$W/up.ppm" "$W/enter.ppm" 0 0 499 479 180 172 34)" 0

xs_type "$XS_WINDOW" Tab
xs_await tab 30 panels_match "$W/ref-tab.png"
xs_check "the X1 line is highlighted in blue 0000AA" xs_equals "$(probe colour "$W/tab.ppm" 501 160)" 1
xs_check "most of the X1 line is blue" above "$(probe count "$W/tab.ppm" 1 500 159 639 171)" 1000
xs_check "the Y1 line is not highlighted" xs_equals "$(probe count "$W/tab.ppm" 1 500 174 639 186)" 0
xs_check "Tab drew nothing in the plot" xs_equals "$(differ "$W/enter.ppm" "$W/tab.ppm" 0 0 499 479)" 0

xs_type "$XS_WINDOW" 7
xs_await digit 30 panels_match "$W/ref-digit.png"
xs_check "the typed digit stands in light red in the first cell" \
    above "$(probe count "$W/digit.ppm" 12 555 159 562 171)" 0

# "7 3.000" does not read as a number: X1 becomes 0 and the plot shows the vertical fall, no race.
xs_type "$XS_WINDOW" Return
xs_await accept 60 screen_matches "$W/ref-accept.png"
xs_check "the highlight is gone" xs_equals "$(probe count "$W/accept.ppm" 1 500 159 639 171)" 0

xs_type "$XS_WINDOW" Escape
xs_wait_exit "$app" 10
xs_check "Esc ended the program with exit code 0 (rc $XS_RC, after $XS_TOOK s)" xs_equals "$XS_RC" 0
xs_check "no X error" test -z "$(grep -i 'x error' "$XS_APP_ERR" || true)"
echo "window_keys: all checks passed"
