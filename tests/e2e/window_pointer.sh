#!/usr/bin/env bash
# The program in its window, used with the mouse as a teacher would: a click on the plot, a press
# held on one pixel, a drag past the plot's edges and its release, a value line opened, typed into
# by keys and by the number pad's 0, and accepted by a press elsewhere, then the Tab and Esc
# legends. It runs at two window sizes, each
# letterboxed along another side. After each step the window must show what the headless mode
# draws for the same pointer script: the panels exactly, the plot exactly but for the balls near
# the last drawn B, whose last places depend on the speed measured at start-up.
# Usage: window_pointer.sh PROGRAM WINDOW_PROBE
# shellcheck source=tests/e2e/window_opening.sh
source "$(dirname "$0")/window_opening.sh" "$@"
command -v convert >/dev/null || xs_fail "convert is missing: run scripts/setup.sh test (imagemagick)"

# Step name, the pointer script that leads there from the step before, and B of the last race,
# whose balls stand near it (design pixels). The held step shows the marker on the pressed pixel.
steps=(
    "start|                           |180 180"
    "click|Click@260,160              |260 160"
    "held|Press@333,217               |260 160"
    "dragged|Move@400,300 Move@620,470|260 160"
    "released|Release@620,470         |460 460"
    "opened|Click@560,165             |460 460"
    "typed|0 Click@303,221 4          |460 460"
    "accepted|Click@560,50            |220 460"
    "tab|Click@560,300                |220 460"
)
script=""
for step in "${steps[@]}"; do
    IFS='|' read -r name keys _ <<<"$step"
    script="$script $keys"
    "$program" --screenshot "$W/ref-$name.png" --keys "$script" ||
        xs_fail "the headless mode failed for '$script'"
done

XS_PROBE=$probe # read by xs_same

# The picture of step $1 in the window's screenshot $2 matches the headless one: panels exactly,
# the plot but for the balls near ($3, $4).
matches() {
    local name=$1 shot=$2 bx=$3 by=$4
    xs_same "$shot" "$W/ref-$name.png" 500 0 639 479 || { XS_REASON="panels: $XS_REASON"; return 1; }
    xs_same "$shot" "$W/ref-$name.png" 0 0 499 479 "$bx" "$by" 32 ||
        { XS_REASON="plot beyond the balls near ($bx, $by): $XS_REASON"; return 1; }
}

# The screen part of the window's screenshot, cut out of the letterbox, in $W/$1.ppm.
shoot() {
    xs_shot "$XS_WINDOW" "$W/$1-window.ppm"
    convert "$W/$1-window.ppm" -crop "$((640 * scale))x$((480 * scale))+$left+$top" +repage \
        -depth 8 "ppm:$W/$1.ppm"
}

# Waits at most $2 seconds for the window to show step $1 (its ball place in $3 $4).
await() {
    local name=$1 limit=$2 start=$SECONDS
    while :; do
        shoot "$name"
        if matches "$name" "$W/$name.ppm" "$3" "$4"; then return 0; fi
        [ $((SECONDS - start)) -lt "$limit" ] || xs_fail "step '$name' at ${size}: $XS_REASON"
        sleep 0.3
    done
}

# Window coordinates of the middle of design pixel ($1, $2).
at() { echo "$((left + $1 * scale + scale / 2)) $((top + $2 * scale + scale / 2))"; }

# Acts out one pointer token (Press@X,Y, Move@X,Y, Release@X,Y, Click@X,Y) or types one key.
act() {
    local token=$1 kind x y
    case $token in
    *@*)
        kind=${token%@*}
        IFS=, read -r x y <<<"${token#*@}"
        # shellcheck disable=SC2046  # at gives two words
        xdotool mousemove --window "$XS_WINDOW" $(at "$x" "$y")
        sleep 0.1
        case $kind in
        Press) xdotool mousedown 1 ;;
        Release) xdotool mouseup 1 ;;
        Click) xdotool mousedown 1 && sleep 0.05 && xdotool mouseup 1 ;;
        Move) ;;
        esac
        ;;
    *) xs_type "$XS_WINDOW" "$token" ;;
    esac
    sleep 0.1
}

xs_start_server
# Width, height, and how the 640 x 480 screen lies in it: scale, left and top of the letterbox;
# then a window pixel in the black border beside the value column, level with [Esc] where the
# border is at the side.
for size in "1280x1024 2 0 32 1120 1014" "900x480 1 130 0 860 342"; do
    read -r size scale left top border_x border_y <<<"$size"
    xs_launch "$program"
    app=$XS_APP
    xs_find_window "$app"
    xdotool windowmove --sync "$XS_WINDOW" 0 0 || xdotool windowmove "$XS_WINDOW" 0 0
    xdotool windowsize --sync "$XS_WINDOW" "${size%x*}" "${size#*x}" ||
        xdotool windowsize "$XS_WINDOW" "${size%x*}" "${size#*x}"
    read -r width height < <(xdotool getwindowgeometry --shell "$XS_WINDOW" |
        awk -F= '/^WIDTH/ {w = $2} /^HEIGHT/ {h = $2} END {print w, h}')
    xs_check "the window is ${size}" test "${width}x$height" = "$size"
    for step in "${steps[@]}"; do
        IFS='|' read -r name keys balls <<<"$step"
        for token in $keys; do act "$token"; done
        # shellcheck disable=SC2086  # the place of the balls is two words
        await "$name" 60 $balls
        echo "ok: $size, step $name matches the headless picture"
    done
    # The field opened by the Tab legend would take a press beside its line as Enter, and the
    # border's nearest edge pixel may be the Esc legend: a click in the border does neither.
    xdotool mousemove --window "$XS_WINDOW" "$border_x" "$border_y"
    sleep 0.1
    xdotool mousedown 1 && sleep 0.05 && xdotool mouseup 1
    sleep 1
    xs_check "$size: a click in the border did not end the program" xs_alive "$app"
    shoot border
    matches tab "$W/border.ppm" 220 460 || xs_fail "$size: a click in the border acted: $XS_REASON"
    echo "ok: $size, a click in the border left the open field as it was"
    act Click@560,342
    xs_wait_exit "$app" 10
    xs_check "$size: the Esc legend ended the program with exit code 0 (rc $XS_RC)" test "$XS_RC" = 0
done
xs_check "no X error" test -z "$(grep -il 'x error' "$W"/app-*.err || true)"
echo "window_pointer: all checks passed"
