#!/usr/bin/env bash
# The P key in the window with a home of its own: it saves the screen as it stands into the XDG
# pictures folder under a new name each time, by the key's place (also in a Russian layout), after
# a race it was pressed during, never from inside a value field; the title says where for a few
# seconds; a folder that takes no file is said the same way and changes nothing else. WM_NAME
# follows the title, and the window shows the desktop icon.
# Usage: window_save.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"
home=$W/home
pictures=$home/Bilder
mkdir -p "$home/.config" "$pictures"
# shellcheck disable=SC2016  # $HOME is for the program to expand, as the XDG files have it
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$home/.config/user-dirs.dirs"

"$program" --screenshot "$W/ref.png" --keys "6*6 Enter" || xs_fail "the headless mode failed"

XS_PROBE=$probe # read by xs_same
# The saved picture against the headless one: all but the balls near B = (6, 3), design (300, 180),
# whose last places depend on the speed measured at start-up.
like_headless() {
    xs_same "$1" "$W/ref.png" 0 0 639 479 300 180 32 || { XS_REASON="against headless: $XS_REASON"; false; }
}
screen_matches() { xs_same "$1" "$2" 0 0 639 479 || { XS_REASON="screen: $XS_REASON"; false; }; }
title() { xdotool getwindowname "$XS_WINDOW"; }
# WM_NAME as a UTF-8 text, for tools that read only it.
wm_name() { LC_ALL=C.UTF-8 xprop -id "$XS_WINDOW" -notype WM_NAME | sed -n 's/^WM_NAME = "\(.*\)"$/\1/p'; }
saved() { find "$pictures" -maxdepth 1 -name '*.png' -newer "$1" | sort; }
count() { find "$pictures" "$home" -maxdepth 1 -type f -name '*.png' | wc -l; }
# Waits at most 10 s for a picture newer than file $1 in the pictures folder; sets SAVED.
await_saved() {
    local start=$SECONDS
    until SAVED=$(saved "$1") && [ -n "$SAVED" ]; do
        [ $((SECONDS - start)) -lt 10 ] || xs_fail "no picture saved within 10 s"
        sleep 0.2
    done
}

xs_start_server
xs_launch env -u XDG_CONFIG_HOME -u XDG_PICTURES_DIR HOME="$home" "$program"
app=$XS_APP
xs_find_window "$app"
xs_await_first_picture
xs_check "WM_NAME is the title ($(wm_name))" xs_equals "$(wm_name)" Брахистохрона
xs_check "the window has the desktop icon" \
    grep -q 'Icon (128 x 128)' <<<"$(xprop -id "$XS_WINDOW" _NET_WM_ICON)"
xs_type "$XS_WINDOW" 6 6 6 6 6 6 Return
xs_await drawn 60 like_headless

touch "$W/mark-1"
xs_type "$XS_WINDOW" p
await_saved "$W/mark-1"
first=$SAVED
xs_check "one picture, named after the problem and the time ($(basename "$first"))" \
    grep -qE '^brachistochrone-x6\.000-y3\.000-v0\.000-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\.png$' \
    <<<"$(basename "$first")"
xs_check "the saved picture is the headless one of the same keys" like_headless "$first"
xs_shot "$XS_WINDOW" "$W/after.ppm"
xs_check "the saved picture is the window's screen, which the key left as it was" \
    screen_matches "$first" "$W/after.ppm"
xs_check "the title says where it went ($(title))" \
    xs_equals "$(title)" "Брахистохрона: рисунок сохранён: $first"
xs_check "and so does WM_NAME" xs_equals "$(wm_name)" "$(title)"
start=$SECONDS
until [ "$(title)" = Брахистохрона ]; do
    [ $((SECONDS - start)) -lt 15 ] || xs_fail "the title still reads '$(title)' after 15 s"
    sleep 0.3
done
echo "ok: the title is the program's again after $((SECONDS - start)) s more"

# Pressed during the race, the key saves the picture the race leaves.
setxkbmap -layout ru || xs_fail "cannot switch the server's keyboard to the Russian layout"
touch "$W/mark-2"
xs_type "$XS_WINDOW" Return Cyrillic_ze
await_saved "$W/mark-2"
second=$SAVED
xs_check "the Russian layout's key saved a second picture beside the first" \
    test "$second" != "$first" -a -f "$first" -a "$(count)" = 2
xs_check "pressed during the race, it kept the race's last picture" like_headless "$second"
setxkbmap -layout us || xs_fail "cannot switch the server's keyboard back"

# Inside a value field the key is nothing: the values stay as Tab and Enter in V0 leave them.
xs_type "$XS_WINDOW" Tab p P Tab Tab p Return
xs_await redrawn 60 like_headless
sleep 1
xs_check "no picture from inside the field" xs_equals "$(count)" 2

echo 'XDG_PICTURES_DIR="/proc/self"' >"$home/.config/user-dirs.dirs"
xs_shot "$XS_WINDOW" "$W/before-fail.ppm"
xs_type "$XS_WINDOW" p
start=$SECONDS
until title | grep -q 'не сохранён'; do
    [ $((SECONDS - start)) -lt 10 ] || xs_fail "no failure in the title within 10 s: '$(title)'"
    sleep 0.2
done
echo "ok: the title says it was not saved: $(title)"
case $(title) in
"Брахистохрона: рисунок не сохранён, ошибка записи: /proc/self/brachistochrone-"*.png)
    echo "ok: in Russian, the reason before the path" ;;
*) xs_fail "not the Russian notice with the reason first: '$(title)'" ;;
esac
xs_shot "$XS_WINDOW" "$W/after-fail.ppm"
xs_check "the failure changed nothing on the screen" \
    screen_matches "$W/before-fail.ppm" "$W/after-fail.ppm"
xs_check "and wrote no picture" xs_equals "$(count)" 2

xs_type "$XS_WINDOW" Escape
xs_wait_exit "$app" 10
xs_check "Esc ended the program with exit code 0 (rc $XS_RC)" xs_equals "$XS_RC" 0
echo "window_save: all checks passed"
