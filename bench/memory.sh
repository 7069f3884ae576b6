#!/usr/bin/env bash
# The game's own memory in a battle, read from /proc while it runs.
#
#     bash bench/memory.sh              a whole computer match of ran against hat
#                                       on the generated data, run headless
#     bash bench/memory.sh --pid PID    a game already running (windowed, say)
#
# Prints the largest figures seen, sampled every 0.1 s, one line each:
#     memory NAME rss_mb=N anon_mb=N gl_mb=N own_mb=N
# rss is VmRSS, anon RssAnon (from /proc/PID/status); gl is the resident part
# of the graphics driver's own files (/proc/PID/smaps: the Mesa, LLVM, DRI
# and GL libraries a GL renderer maps), and own = rss - gl, the figure a
# battle's memory is judged by. Builds the optimised programs into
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
    cmake --build "$build" --target headless placeholder -j"${JOBS:-$(nproc)}"
} >&2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/placeholder" "$data" >/dev/null
# A whole match of two computer players, ending as the select screen opens.
"$build/headless" --dir "$data" --frames 12000 --until-scene 5 --battle 0,1 --cpu 3 --seed 5 >/dev/null &
watch_pid $! battle_headless
wait
