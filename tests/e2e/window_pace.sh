#!/usr/bin/env bash
# The English window at a tenth of true time: its title, Space ending the first race at once, and
# the S key by its place on the keyboard, one pace step a press, in a Russian layout (where it
# types a Cyrillic letter the input loop also takes) and in Dvorak (where it types "o").
# Usage: window_pace.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"

steps=(start one two three)
keys=("" "S" "S S" "S S S")
for i in "${!steps[@]}"; do
    "$program" --lang en --slow 10 --screenshot "$W/ref-${steps[$i]}.png" --keys "${keys[$i]}" ||
        xs_fail "the headless mode failed for keys '${keys[$i]}'"
done

XS_PROBE=$probe # read by xs_same
panels_match() { xs_same "$1" "$2" 500 0 639 479 || { XS_REASON="panels: $XS_REASON"; false; }; }

xs_start_server
xs_launch "$program" --lang en --slow 10
app=$XS_APP
xs_find_window "$app"
xs_check "the window's title is English" xs_equals "$(xdotool getwindowname "$XS_WINDOW")" Brachistochrone

# The first race lasts ten times its 1.01 s; the times appear once it is over.
sent=$SECONDS
xs_type "$XS_WINDOW" space
xs_await start 8 panels_match "$W/ref-start.png"
xs_check "Space ended the ten-second race within 8 s ($((SECONDS - sent)) s)" xs_alive "$app"

setxkbmap -layout ru || xs_fail "cannot switch the server's keyboard to the Russian layout"
xs_type "$XS_WINDOW" Cyrillic_yeru
xs_await one 30 panels_match "$W/ref-one.png"
xs_type "$XS_WINDOW" Cyrillic_yeru
xs_await two 30 panels_match "$W/ref-two.png"
echo "ok: the S key in the Russian layout steps the pace once a press"
setxkbmap -layout us -variant dvorak || xs_fail "cannot switch the server's keyboard to Dvorak"
xs_type "$XS_WINDOW" o
xs_await three 30 panels_match "$W/ref-three.png"
echo "ok: the S key in Dvorak steps the pace"

xs_type "$XS_WINDOW" Escape
xs_wait_exit "$app" 10
xs_check "Esc ended the program with exit code 0 (rc $XS_RC)" xs_equals "$XS_RC" 0
echo "window_pace: all checks passed"
