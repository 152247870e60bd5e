# shellcheck shell=bash disable=SC2034  # the XS_ variables are read by the scripts that source this
# Runs the program's window on a private X server and drives it as a user would. Sourced (bash) by
# the window tests, scripts/idle_cpu.sh and scripts/window_race.sh; xs_cleanup ends every process
# started here.

XS_PIDS=()
XS_WORK=""
XS_KEEP_WORK=${XS_KEEP_WORK:-0} # 1 keeps the screenshots and logs

xs_fail() {
    echo "FAIL: $*" >&2
    XS_KEEP_WORK=1
    exit 1
}

xs_alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

xs_cleanup() {
    local pid i
    for pid in "${XS_PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
    for pid in "${XS_PIDS[@]}"; do
        for i in $(seq 30); do xs_alive "$pid" || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    XS_PIDS=()
    if [ -n "$XS_WORK" ]; then
        if [ "$XS_KEEP_WORK" = 1 ]; then
            echo "screenshots and logs kept in $XS_WORK" >&2
        else
            rm -rf "$XS_WORK"
        fi
    fi
}

# Makes a work folder and installs the clean-up; call first.
xs_begin() {
    local tool
    for tool in Xvfb xdotool import; do
        command -v "$tool" >/dev/null ||
            xs_fail "$tool is missing: run scripts/setup.sh test (it installs xvfb, xdotool, imagemagick)"
    done
    XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/brachistochrone-window.XXXXXX")
    trap xs_cleanup EXIT
    trap 'exit 130' INT TERM
    # The window must open on the private server, whatever the session around us runs.
    unset WAYLAND_DISPLAY XAUTHORITY
    export SDL_VIDEODRIVER=x11
}

# Starts Xvfb on a free display number (the server picks it) and exports DISPLAY.
xs_start_server() {
    local number=""
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$XS_WORK/display" >"$XS_WORK/xvfb.log" 2>&1 &
    XS_PIDS+=("$!")
    local server=$!
    for _ in $(seq 300); do
        number=$(tr -dc 0-9 <"$XS_WORK/display")
        [ -n "$number" ] && break
        xs_alive "$server" || xs_fail "Xvfb did not start: $(cat "$XS_WORK/xvfb.log")"
        sleep 0.1
    done
    [ -n "$number" ] || xs_fail "Xvfb gave no display number within 30 s"
    export DISPLAY=":$number"
}

# Starts "$@" with its output in $XS_WORK/app-N.{out,err}; sets XS_APP to its process id.
xs_launch() {
    local n=${#XS_PIDS[@]}
    "$@" >"$XS_WORK/app-$n.out" 2>"$XS_WORK/app-$n.err" &
    XS_APP=$!
    XS_APP_ERR="$XS_WORK/app-$n.err"
    XS_PIDS+=("$XS_APP")
}

# Waits for the visible window of process $1; sets XS_WINDOW.
xs_find_window() {
    local pid=$1 start=$SECONDS
    XS_WINDOW=""
    while [ $((SECONDS - start)) -lt 60 ]; do
        xs_alive "$pid" || xs_fail "the program ended before its window appeared: $(cat "$XS_APP_ERR")"
        XS_WINDOW=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -n "$XS_WINDOW" ] && return 0
        sleep 0.2
    done
    xs_fail "no window within 60 s"
}

# The window's screenshot as a binary PPM in $2; retried, since a busy server may refuse one.
xs_shot() {
    local window=$1 file=$2
    for _ in 1 2 3 4 5; do
        if timeout 30 import -window "$window" -depth 8 "ppm:$file.tmp" 2>"$XS_WORK/import.err" &&
            [ -s "$file.tmp" ]; then
            mv "$file.tmp" "$file"
            return 0
        fi
        sleep 0.5
    done
    xs_fail "no screenshot of window $window: $(cat "$XS_WORK/import.err")"
}

# Waits at most 90 s for the first complete picture in XS_WINDOW: the descent times shown after
# the start-up race, black text in the lower time read-out (design box 555..639 x 78..90).
xs_await_first_picture() {
    local width scale start
    width=$(xdotool getwindowgeometry --shell "$XS_WINDOW" | sed -n 's/^WIDTH=//p')
    scale=$((width / 640))
    start=$SECONDS
    until [ "$(xs_shot "$XS_WINDOW" "$XS_WORK/first.ppm" &&
        convert "$XS_WORK/first.ppm" \
            -crop "$((85 * scale))x$((13 * scale))+$((555 * scale))+$((78 * scale))" \
            +repage -format '%[fx:minima]' info:)" = 0 ]; do
        [ $((SECONDS - start)) -lt 90 ] || xs_fail "no first picture within 90 s"
        sleep 0.2
    done
}

# Gives the window the keyboard focus and types the keys "$@" (X key names) through XTEST.
xs_type() {
    local window=$1
    shift
    timeout 10 xdotool windowfocus --sync "$window" || timeout 10 xdotool windowfocus "$window" ||
        xs_fail "cannot focus window $window"
    xdotool key --delay 80 "$@"
}

# Waits at most $2 seconds for process $1 to end; sets XS_RC (its exit code) and XS_TOOK (seconds).
xs_wait_exit() {
    local pid=$1 limit=$2 start now
    start=$(date +%s.%N)
    while xs_alive "$pid"; do
        now=$(date +%s.%N)
        if awk -v a="$start" -v b="$now" -v l="$limit" 'BEGIN { exit !(b - a > l) }'; then
            xs_fail "the program did not end within $limit s"
        fi
        sleep 0.05
    done
    XS_RC=0
    wait "$pid" || XS_RC=$?
    XS_TOOK=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
}

# Processor time used by process $1 so far, in clock ticks (user plus system).
xs_cpu_ticks() {
    awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

# True when pictures $1 and $2 agree in a design box (window_probe diff arguments); otherwise
# XS_REASON tells how many pixels differ, and where. Needs XS_PROBE, the window_probe program.
xs_same() {
    local out
    if ! out=$("$XS_PROBE" diff "$@" 2>&1); then
        XS_REASON=$out
        return 1
    fi
    XS_REASON="$out design pixels differ"
    [ "${out%% *}" = 0 ]
}

# Runs the command after $1; a failure fails the test naming $1, success says ok.
xs_check() {
    local what=$1
    shift
    "$@" || xs_fail "$what"
    echo "ok: $what"
}

xs_equals() { [ "$1" = "$2" ] || { echo "  got '$1', want '$2'" >&2; return 1; }; }

# Screenshots of XS_WINDOW into $XS_WORK/$1.ppm until check $3 passes on it (with the arguments
# after $3), for at most $2 seconds.
xs_await() {
    local name=$1 limit=$2 test=$3 start=$SECONDS
    shift 3
    while :; do
        xs_shot "$XS_WINDOW" "$XS_WORK/$name.ppm"
        if "$test" "$XS_WORK/$name.ppm" "$@"; then return 0; fi
        [ $((SECONDS - start)) -lt "$limit" ] || xs_fail "step '$name' not reached in $limit s: $XS_REASON"
        sleep 0.3
    done
}
