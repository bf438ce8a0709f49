#!/usr/bin/env bash
# Measures speed and memory: bench/measure.sh [BUILD_FOLDER [SECTION...]]. It needs the builds
# that ./test.sh leaves, takes about an hour and a quarter, and wants a quiet machine. A figure
# differs from run to run and from machine to machine, so each section but the heap's runs five
# times, and each run prints its own line.
set -euo pipefail
export LC_ALL=C
root=$(realpath "$(dirname "$0")/..")
build=$(realpath "${1:-$root/build/release}")
source "$root/tests/desktop/drive.sh"

export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
screen_width=1920 screen_height=1080

bench() { "$build/tirno_bench" --benchmark_filter="$1" 2>/dev/null | grep "^$1[ /]"; }

machine_speed() { bench play; }

# The allocator counts the freed blocks in its thread cache as in use. The same games come every
# time, so one run tells all.
machine_memory() { GLIBC_TUNABLES=glibc.malloc.tcache_count=0 bench memory; }

start_playing() {
    rm -f "$store"
    start_app
    await test -s "$store"
    for _ in {1..7}; do
        click risk_left
        click risk_right
    done
    click autostart
}

# The nanoseconds that all threads of a process have run.
cpu_time() { awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/"$1"/task/*/schedstat; }

# Both run at once. The bare loop's window is moved aside, so that neither hides the other.
desktop_cpu() {
    start_playing
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool windowmove "$window" 0 0
    "$build/tirno_bare_loop" "$WIDTH" "$HEIGHT" &
    local bare=$! before
    xdotool windowmove "$(xdotool search --sync --onlyvisible --name '^bare loop$')" "$WIDTH" 0
    sleep 2
    before="$(cpu_time "$app") $(cpu_time "$bare")"
    sleep 60
    echo "$before $(cpu_time "$app") $(cpu_time "$bare")" | awk -v size="${WIDTH}x$HEIGHT" '{
        app = ($3 - $1) / 60e7; bare = ($4 - $2) / 60e7
        printf "CPU in play at %s: %.2f %% of a core, bare loop %.2f %%, ", size, app, bare
        printf "%.2f times (at most 1.5)\n", app / bare }'
    kill "$bare"
    stop_app
}

desktop_memory() {
    start_playing
    sleep 60
    click menu
    sleep 1
    awk '/VmHWM/ { printf "peak memory in play and in the menu: %.0f MB (at most 100)\n",
        $2 * 1024 / 1e6 }' "/proc/$app/status"
    stop_app
}

# The screen is black until the front covers its middle row.
front_on_screen() {
    local row=$((4 * screen_width))
    (($(tail -c $((row * screen_height / 2)) "$work/Xvfb_screen0" | head -c "$row" |
        tr -d '\0\377' | wc -c) > 1000))
}
screen_black() { ! front_on_screen; }

desktop_start() {
    local began times=()
    for _ in {1..9}; do
        await screen_black
        began=${EPOCHREALTIME/./}
        launch "$build/tirno"
        until front_on_screen; do ended && fail "the app has ended"; done
        times+=($(((${EPOCHREALTIME/./} - began) / 1000)))
        stop_app
    done
    mapfile -t times < <(printf '%s\n' "${times[@]}" | sort -n)
    echo "start to first picture: median ${times[4]} ms, slowest ${times[8]} ms (at most 300)"
}

# An idle machine saves at every sixth tick, and the store then looks whether its file is there.
desktop_ticks() {
    rm -f "$store"
    start_app
    await test -s "$store"
    timeout 61 strace -qq -ttt -e trace=%file -P "$store" -o "$work/passes" -p "$app" || true
    awk 'NR == 1 { first = $1 } END { ticks = (NR - 1) * 6 * 60 / ($1 - first)
        printf "ticks in 60 s on the desktop: %.1f (1200 within 1 %%)\n", ticks }' "$work/passes"
    stop_app
}

# Every thread's sleeps that ended. Counting begins once the audio device has had its ten seconds
# of silence and closed, so the threads are the same at both ends.
wakings() { awk '/^voluntary_ctxt_switches/ { sum += $2 } END { print sum }' /proc/"$1"/task/*/status; }
threads() { ls /proc/"$1"/task | wc -l; }

# With no window manager on the display, the unmapped window is hidden to the app.
desktop_rest() {
    start_playing
    xdotool windowunmap --sync "$window"
    sleep 15
    local before
    before="$(wakings "$app") $(threads "$app")"
    sleep 60
    echo "$before $(wakings "$app") $(threads "$app")" | awk '{
        printf "wakings in 60 s while hidden, desktop: %d (%d threads, then %d)\n", $3 - $1, $2, $4 }'
    stop_app
}

browser() {
    local web=$build/../web
    node "$root/bench/browser_ticks.mjs" "$web/site" "$web/browser_places.js" "$@"
}
browser_start() { browser start; }
browser_slow() { browser slow; }
browser_sounds() { browser sounds; }
browser_cpu() { browser cpu; }
browser_wakes() { browser wakes; }
browser_ticks() { browser ticks; }
browser_firefox_start() { browser firefox_start; }
browser_firefox_cpu() { browser firefox_cpu; }
browser_webkit_start() { browser webkit_start; }
browser_webkit_cpu() { browser webkit_cpu; }

sections=("${@:2}")
((${#sections[@]})) || sections=(machine_speed machine_memory desktop_cpu desktop_memory
    desktop_start desktop_ticks desktop_rest browser_start browser_slow browser_sounds browser_cpu
    browser_wakes browser_ticks browser_firefox_start browser_firefox_cpu browser_webkit_start
    browser_webkit_cpu)

start_display "$screen_width" "$screen_height"
for section in "${sections[@]}"; do
    runs=5
    [[ $section == machine_memory ]] && runs=1
    for ((run = 1; run <= runs; ++run)); do
        "$section"
        echo "    load on $(nproc) cores: $(cut -d' ' -f1 /proc/loadavg)"
    done
done
