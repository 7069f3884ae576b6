#!/usr/bin/env bash
# The game's own memory in a battle, read from /proc while it runs.
#
#     bash bench/memory.sh              a whole computer match of ran against hat
#                                       on the generated data, run headless
#     bash bench/memory.sh --window     the game itself, full screen on a
#                                       1024x768 Xvfb with SDL's silent sound
#                                       device: an arcade fight of hat against
#                                       ran, keys sent with xdotool, a minute
#     bash bench/memory.sh --pid PID    a game already running
#
# Prints the largest figures seen, sampled every 0.1 s, one line each:
#     memory NAME rss_mb=N anon_mb=N gl_mb=N own_mb=N
# rss is VmRSS, anon RssAnon (from /proc/PID/status); gl is the resident part
# of the graphics driver's own files (/proc/PID/smaps: the Mesa, LLVM, DRI
# and GL libraries a GL renderer maps, and libdrm), and own = rss - gl, the
# figure a battle's memory is judged by. Builds the optimised programs into
# build-bench/ when needed.
set -euo pipefail
cd "$(dirname "$0")/.."

# Resident kilobytes of the graphics driver's mappings.
gl_kb() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { gl = ($6 ~ /(dri|gallium|LLVM|libGL|libEGL|glapi|libdrm|vulkan|mesa)/) }
         /^Rss:/ && gl { kb += $2 }
         END { print kb + 0 }' "/proc/$1/smaps" 2>/dev/null || echo 0
}

# Samples PID until it ends; prints the line for NAME.
watch_pid() {
    local pid=$1 name=$2 rss=0 anon=0 gl=0 own=0
    while [ -r "/proc/$pid/status" ]; do
        local r a g
        r=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        a=$(awk '/^RssAnon:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        g=$(gl_kb "$pid")
        if [ -n "$r" ] && [ -n "$a" ]; then
            [ "$r" -gt "$rss" ] && rss=$r
            [ "$a" -gt "$anon" ] && anon=$a
            [ "$g" -gt "$gl" ] && gl=$g
            [ $((r - g)) -gt "$own" ] && own=$((r - g))
        fi
        sleep 0.1
    done
    awk -v n="$name" -v r="$rss" -v a="$anon" -v g="$gl" -v o="$own" \
        'BEGIN { printf "memory %s rss_mb=%.1f anon_mb=%.1f gl_mb=%.1f own_mb=%.1f\n", n, r / 1024, a / 1024, g / 1024, o / 1024 }'
}

if [ "${1:-}" = "--pid" ]; then
    watch_pid "$2" "pid_$2"
    exit 0
fi

build=build-bench
{
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF
    cmake --build "$build" --target headless placeholder quorvane settings -j"${JOBS:-$(nproc)}"
} >&2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/placeholder" "$data" >/dev/null

if [ "${1:-}" = "--window" ]; then
    for tool in Xvfb xdotool; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
    done
    "$build/settings" "$data" --unlock fighters >/dev/null
    display=90
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
    export DISPLAY=":$display"
    Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
    sleep 1
    game=$(realpath "$build/quorvane")
    (cd "$data" && exec env SDL_AUDIODRIVER=dummy "$game" >/dev/null 2>&1) &
    pid=$!
    # Each key held for a few frames; the title, the select screen and the
    # computer's choice each take a moment to come up.
    keys() {
        xdotool search --onlyvisible --name Quorvane windowfocus >/dev/null 2>&1 || true
        for k in "$@"; do
            xdotool keydown "$k"
            sleep 0.15
            xdotool keyup "$k"
            sleep 1
        done
    }
    (
        set +e
        timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1 || true
        sleep 3
        keys Down z  # arcade
        sleep 3
        keys Right Right z  # hat for player 1
        sleep 1
        keys Left Left z  # ran for the computer
        sleep "${FIGHT_SECONDS:-60}"
        keys Escape
        sleep 5
        kill "$pid" 2>/dev/null  # a game the keys missed ends all the same
    ) &
    driver=$!
    watch_pid "$pid" battle_window
    wait "$driver" || true
    exit 0
fi
# A whole match of two computer players, ending as the select screen opens.
"$build/headless" --dir "$data" --frames 12000 --until-scene 5 --battle 0,1 --cpu 3 --seed 5 >/dev/null &
watch_pid $! battle_headless
wait
