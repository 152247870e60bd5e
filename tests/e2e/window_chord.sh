#!/usr/bin/env bash
# The chord and the equal-time marks in the window, toggled by the keys' places on the keyboard: in
# a Russian layout (where they type Cyrillic letters), in Dvorak (where the C key types "j") and
# with Shift. After each step the window shows what the headless mode draws for the same keys,
# apart from the balls' last places near B, which depend on the measured frame rate.
# Usage: window_chord.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"

steps=(start chord marks marks-only)
keys=("" "c" "c m" "c m c")
for i in "${!steps[@]}"; do
    "$program" --screenshot "$W/ref-${steps[$i]}.png" --keys "${keys[$i]}" ||
        xs_fail "the headless mode failed for keys '${keys[$i]}'"
done

XS_PROBE=$probe # read by xs_same
# B = (3, 3) is design pixel (180, 180); the three balls end within 32 pixels of it.
screen_matches() {
    xs_same "$1" "$2" 500 0 639 479 && xs_same "$1" "$2" 0 0 499 479 180 180 32 ||
        { XS_REASON="beyond the balls near B: $XS_REASON"; false; }
}

xs_start_server
xs_launch "$program"
app=$XS_APP
xs_find_window "$app"
xs_await start 90 screen_matches "$W/ref-start.png"

setxkbmap -layout ru || xs_fail "cannot switch the server's keyboard to the Russian layout"
xs_type "$XS_WINDOW" Cyrillic_es
xs_await chord 30 screen_matches "$W/ref-chord.png"
echo "ok: the C key in the Russian layout shows the chord"
xs_type "$XS_WINDOW" Cyrillic_softsign
xs_await marks 30 screen_matches "$W/ref-marks.png"
echo "ok: the M key in the Russian layout shows the marks"

setxkbmap -layout us -variant dvorak || xs_fail "cannot switch the server's keyboard to Dvorak"
xs_type "$XS_WINDOW" j
xs_await marks-only 30 screen_matches "$W/ref-marks-only.png"
echo "ok: the C key in Dvorak hides the chord again"

setxkbmap -layout us || xs_fail "cannot switch the server's keyboard back to us"
xs_type "$XS_WINDOW" shift+m
xs_await plain 30 screen_matches "$W/ref-start.png"
echo "ok: the M key with Shift hides the marks again"

xs_type "$XS_WINDOW" Escape
xs_wait_exit "$app" 10
xs_check "Esc ended the program with exit code 0 (rc $XS_RC)" xs_equals "$XS_RC" 0
echo "window_chord: all checks passed"
