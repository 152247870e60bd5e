#!/usr/bin/env bash
# The English window at a tenth of true time: its title, Space ending the first race at once, and
# the S key by its place on the keyboard, one pace step a press, in a Russian layout (where it
# types a Cyrillic letter the key loop also takes) and in Dvorak (where it types "o").
# Usage: window_pace.sh PROGRAM WINDOW_PROBE
set -euo pipefail
program=$1
probe=$2
# shellcheck source=tests/e2e/xsession.sh
source "$(dirname "$0")/xsession.sh"
xs_begin
W=$XS_WORK

steps=(start one two three)
keys=("" "S" "S S" "S S S")
for i in "${!steps[@]}"; do
    "$program" --lang en --slow 10 --screenshot "$W/ref-${steps[$i]}.png" --keys "${keys[$i]}" ||
        xs_fail "the headless mode failed for keys '${keys[$i]}'"
done

XS_PROBE=$probe # read by xs_same
panels_match() { xs_same "$1" "$2" 500 0 639 479 || { XS_REASON="panels: $XS_REASON"; false; }; }
await() {
    local name=$1 limit=$2 test=$3 start=$SECONDS
    shift 3
    while :; do
        xs_shot "$XS_WINDOW" "$W/$name.ppm"
        if "$test" "$W/$name.ppm" "$@"; then return 0; fi
        [ $((SECONDS - start)) -lt "$limit" ] || xs_fail "step '$name' not reached in $limit s: $XS_REASON"
        sleep 0.3
    done
}
check() {
    local what=$1
    shift
    "$@" || xs_fail "$what"
    echo "ok: $what"
}
equals() { [ "$1" = "$2" ] || { echo "  got '$1', want '$2'" >&2; return 1; }; }

xs_start_server
xs_launch "$program" --lang en --slow 10
app=$XS_APP
xs_find_window "$app"
check "the window's title is English" equals "$(xdotool getwindowname "$XS_WINDOW")" Brachistochrone

# The first race lasts ten times its 1.01 s; the times appear once it is over.
sent=$SECONDS
xs_type "$XS_WINDOW" space
await start 8 panels_match "$W/ref-start.png"
check "Space ended the ten-second race within 8 s ($((SECONDS - sent)) s)" xs_alive "$app"

setxkbmap -layout ru || xs_fail "cannot switch the server's keyboard to the Russian layout"
xs_type "$XS_WINDOW" Cyrillic_yeru
await one 30 panels_match "$W/ref-one.png"
xs_type "$XS_WINDOW" Cyrillic_yeru
await two 30 panels_match "$W/ref-two.png"
echo "ok: the S key in the Russian layout steps the pace once a press"
setxkbmap -layout us -variant dvorak || xs_fail "cannot switch the server's keyboard to Dvorak"
xs_type "$XS_WINDOW" o
await three 30 panels_match "$W/ref-three.png"
echo "ok: the S key in Dvorak steps the pace"

xs_type "$XS_WINDOW" Escape
xs_wait_exit "$app" 10
check "Esc ended the program with exit code 0 (rc $XS_RC)" equals "$XS_RC" 0
echo "window_pace: all checks passed"
