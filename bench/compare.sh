#!/usr/bin/env bash
# Our drawing against SDL2's software renderer, side by side in one run.
# Builds the benchmarks in Release (build-bench/) when needed, then prints one
# line per case and nothing else on stdout:
#     case NAME ours_ns=N sdl_ns=N ratio=R        (R = SDL time over ours)
#     case full_screen_memcpy ours_ns=N memcpy_ns=N ratio=R
# and one line per worst-case battle frame (super_frame_bench.cpp), the
# processor time of a whole drawn frame:
#     frame NAME ours_us=N
# The figures are medians of interleaved batches; a quiet machine gives the
# steadiest ones. Exits 1 when the two sides did not draw the same pixels.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
jobs=${JOBS:-$(nproc)}
{
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF
    cmake --build "$build" --target quorvane_bench -j"$jobs"
} >&2
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
"$build/quorvane_bench" --benchmark_filter='^draw/side_by_side' 2>"$errors" | grep '^case ' || true
"$build/quorvane_bench" --benchmark_filter='^frame/alternating' 2>>"$errors" | grep '^frame ' || true
cat "$errors" >&2
if grep -q '^check ' "$errors"; then
    exit 1
fi
