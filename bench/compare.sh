#!/usr/bin/env bash
# Our drawing against SDL2's software renderer, side by side in one run.
# Builds the benchmarks in Release (build-bench/) when needed, then prints one
# line per case and nothing else on stdout:
#     case NAME ours_ns=N sdl_ns=N ratio=R        (R = SDL time over ours)
#     case full_screen_memcpy ours_ns=N memcpy_ns=N ratio=R
# and one line per worst-case battle frame (super_frame_bench.cpp), the
# processor time of a whole drawn frame:
#     frame NAME ours_us=N
#     load NAME ms=N                              (a battle load, cold and warm)
# and last, from whole computer matches of every fighter with full power
# (frames_bench.cpp), each frame's processor time per fighter and over all,
# and the frames that draw a super move's background first and tenth:
#     frames NAME p50_us=N p99_us=N p999_us=N max_us=N logic_p99_us=N
#     supers all starts=N first_p50_us=N first_max_us=N tenth_p50_us=N tenth_max_us=N
#         first_drawing_max_us=N tenth_drawing_max_us=N      (on the same line)
# The figures are medians of interleaved batches; a quiet machine gives the
# steadiest ones. Exits 1 when the two sides did not draw the same pixels,
# or when the matches' drawing could not be timed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
jobs=${JOBS:-$(nproc)}
{
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF
    cmake --build "$build" --target quorvane_bench placeholder -j"$jobs"
} >&2
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
"$build/quorvane_bench" --benchmark_filter='^draw/side_by_side' 2>"$errors" | grep '^case ' || true
"$build/quorvane_bench" --benchmark_filter='^frame/alternating' 2>>"$errors" | grep '^frame ' || true
cat "$errors" >&2
if grep -q '^check ' "$errors"; then
    exit 1
fi

# The battle load: a cold load is the first of its process, so each sample
# is a fresh process; cold and warm processes take turns, and each kind's
# line is the median of its samples. The data is written once, beforehand.
load_data=$(mktemp -d)
samples=$(mktemp)
trap 'rm -rf "$errors" "$load_data" "$samples"' EXIT
: >"$errors"
"$build/placeholder" "$load_data" >/dev/null
for _ in $(seq "${LOAD_RUNS:-11}"); do
    for kind in cold warm; do
        QV_LOAD_DATA="$load_data" "$build/quorvane_bench" --benchmark_filter="^load/$kind/" 2>>"$errors" |
            grep '^sample ' >>"$samples" || true
    done
done
for name in battle_cold battle_warm; do
    sed -n "s/^sample $name ms=\([0-9.]*\).*/\1/p" "$samples" | sort -g |
        awk -v name="$name" '{ v[NR] = $1 } END { if (NR) printf "load %s ms=%.1f\n", name, v[int((NR + 1) / 2)] }'
done

# The matches, on the same data.
QV_LOAD_DATA="$load_data" "$build/quorvane_bench" --benchmark_filter='^frames/matches/' 2>>"$errors" |
    grep -E '^(frames|supers) ' || true
cat "$errors" >&2
if grep -q '^check ' "$errors"; then
    exit 1
fi
