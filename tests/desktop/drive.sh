# Drives the real app on a display of its own, for app_test.sh and bench/measure.sh. They set
# $build and source this file; all that it starts or writes is gone when they end.

work=$(mktemp -d)
clean_up() {
    kill $(jobs -p) 2>/dev/null || true
    wait
    chmod -R u+w "$work"  # A test may have left a folder that cannot be written.
    rm -rf "$work"
}
trap clean_up EXIT

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
store=$XDG_DATA_HOME/tirno/tirno

fail() {
    echo "FAILED: $*" >&2
    tail -v "$work"/*.log >&2
    exit 1
}

# Repeats a command until it succeeds. The limit is there to end a failure, not to time anything.
await() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

# The screen's pixels can be read from $work/Xvfb_screen0.
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x$2x24" -fbdir "$work" -br -nocursor -noreset -nolisten tcp \
        3>"$work/display" 2>"$work/display.log" &
    await test -s "$work/display"
    export DISPLAY=:$(<"$work/display")
}

launch() {
    "$@" 2>"$work/app.log" &
    app=$!
}

find_window() {
    kill -0 "$app" || fail "the app has ended"
    window=$(xdotool search --onlyvisible --name '^tirno$')
}

start_app() {
    launch "$build/tirno"
    await find_window
}

ended() { ! kill -0 "$app" 2>/dev/null; }

await_clean_end() {
    await ended
    wait "$app" || fail "the app ended with status $?"
}

stop_app() {
    kill -TERM "$app"
    await_clean_end
}

declare -A across down
while read -r name x y; do across[$name]=$x down[$name]=$y; done < <("$build/tirno_places")

# Moves the mouse to a place that tirno_places names. The window must not be narrower than the
# picture, which then fills its height.
point_at() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" \
        $((WIDTH / 2 + (across[$1] - across[size] / 2) * HEIGHT / down[size])) \
        $((down[$1] * HEIGHT / down[size]))
}

click() {
    point_at "$1"
    xdotool click 1
}
