#!/usr/bin/env bash
# F11 and resizing on an X server without a window manager, then F11 under one (openbox): full
# screen shows the whole picture at a whole scale, centred with black bars, keys still redraw it
# there, and F11 again gives back the window as it was; a window resized by hand shows the picture
# letterboxed in the same way.
# Usage: window_fullscreen.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"

"$program" --screenshot "$W/ref-start.png" || xs_fail "the headless mode failed"
"$program" --screenshot "$W/ref-up.png" --keys "Up" || xs_fail "the headless mode failed for Up"
XS_PROBE=$probe # read by xs_same


geometry() {
    xdotool getwindowgeometry --shell "$XS_WINDOW" |
        awk -F= '/^X=/ {x = $2} /^Y=/ {y = $2} /^WIDTH/ {w = $2} /^HEIGHT/ {h = $2}
                 END {print w "x" h "+" x "+" y}'
}

# Waits at most 10 s for the window geometry WxH+X+Y $1.
await_geometry() {
    local start=$SECONDS
    until [ "$(geometry)" = "$1" ]; do
        [ $((SECONDS - start)) -lt 10 ] || xs_fail "window is $(geometry), want $1"
        sleep 0.2
    done
}

# The part $2 (WxH+X+Y) of the window's screenshot as $1.ppm; true when its surroundings are black.
shot_of_picture() {
    xs_shot "$XS_WINDOW" "$W/$1-window.ppm"
    convert "$W/$1-window.ppm" -crop "$2" +repage -depth 8 "ppm:$W/$1.ppm"
    [ "$(convert "$W/$1-window.ppm" -fill black -draw "rectangle $(corners "$2")" \
        -format '%[fx:maxima]' info:)" = 0 ]
}
corners() {
    local size=${1%%+*} offset=${1#*+}
    local w=${size%x*} h=${size#*x} x=${offset%+*} y=${offset#*+}
    echo "$x,$y $((x + w - 1)),$((y + h - 1))"
}

# The picture part $2 of the window shows the headless picture $3 (balls near B aside), within
# 20 s; the screenshot lands in $W/$1.ppm.
await_picture() {
    local name=$1 part=$2 ref=$3 start=$SECONDS
    while :; do
        if shot_of_picture "$name" "$part" &&
            xs_same "$W/$name.ppm" "$ref" 500 0 639 479 &&
            xs_same "$W/$name.ppm" "$ref" 0 0 499 479 180 180 32; then
            return 0
        fi
        [ $((SECONDS - start)) -lt 20 ] || xs_fail "$name: not the whole picture in $part: ${XS_REASON:-bars not black}"
        sleep 0.3
    done
}

# Starts the program and checks F11 on, a key in full screen, F11 off, and both once more; $1 names
# the setting. Leaves the program running with B moved up once.
f11_twice() {
    local setting=$1
    xs_launch "$program"
    xs_find_window "$XS_APP"
    # A window manager frames the window and may make it smaller: wait until it keeps still.
    local last="" start=$SECONDS
    windowed=$(geometry)
    while [ "$windowed" != "$last" ]; do
        [ $((SECONDS - start)) -lt 20 ] || xs_fail "$setting: the window keeps changing ($windowed)"
        last=$windowed
        sleep 1
        windowed=$(geometry)
    done
    local size=${windowed%%+*}
    local width=${size%x*} height=${size#*x}
    xs_check "$setting: the window opens at a whole scale ($windowed)" \
        test $((width % 640)) = 0 -a $((height * 640)) = $((width * 480))
    xs_check "$setting: the window lies wholly on the screen" \
        test "$(cut -d+ -f2 <<<"$windowed")" -ge 0 -a $(($(cut -d+ -f2 <<<"$windowed") + width)) -le 1280
    await_picture start "$size+0+0" "$W/ref-start.png"

    xs_type "$XS_WINDOW" F11
    await_geometry "1280x1024+0+0"
    await_picture full "1280x960+0+32" "$W/ref-start.png"
    echo "ok: $setting: F11 gives the whole screen with the whole picture, scale 2, bars above and below"

    xs_type "$XS_WINDOW" Up
    await_picture full-up "1280x960+0+32" "$W/ref-up.png"
    echo "ok: $setting: a move key redraws the read-out in full screen"

    xs_type "$XS_WINDOW" F11
    await_geometry "$windowed"
    await_picture back "$size+0+0" "$W/ref-up.png"
    echo "ok: $setting: F11 again gives back the window ($windowed) with the whole picture"

    xs_type "$XS_WINDOW" F11
    await_geometry "1280x1024+0+0"
    await_picture full-again "1280x960+0+32" "$W/ref-up.png"
    xs_type "$XS_WINDOW" F11
    await_geometry "$windowed"
    await_picture back-again "$size+0+0" "$W/ref-up.png"
    echo "ok: $setting: F11 works a second time"
}

quit() {
    xs_type "$XS_WINDOW" Escape
    xs_wait_exit "$XS_APP" 10
    xs_check "$1: Esc ended the program with exit code 0 (rc $XS_RC)" test "$XS_RC" = 0
    xs_check "$1: no X error" test -z "$(grep -i 'x error' "$XS_APP_ERR" || true)"
}

xs_start_server # 1280 x 1024
f11_twice "no window manager"

xdotool windowmove "$XS_WINDOW" 0 0 windowsize "$XS_WINDOW" 1280 1000
await_geometry "1280x1000+0+0"
await_picture resized "1280x960+0+20" "$W/ref-up.png"
xdotool windowsize "$XS_WINDOW" 640 500
await_geometry "640x500+0+0"
await_picture smaller "640x480+0+10" "$W/ref-up.png"
echo "ok: a resized window shows the picture centred at a whole scale"
quit "no window manager"

if command -v openbox >/dev/null; then
    openbox --sm-disable >"$W/openbox.log" 2>&1 &
    XS_PIDS+=("$!")
    start=$SECONDS
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        [ $((SECONDS - start)) -lt 20 ] || xs_fail "openbox did not start: $(cat "$W/openbox.log")"
        sleep 0.2
    done
    f11_twice "openbox"
    quit "openbox"
else
    echo "skipped: F11 under a window manager (openbox is not installed; scripts/setup.sh test installs it)"
fi
echo "window_fullscreen: all checks passed"
