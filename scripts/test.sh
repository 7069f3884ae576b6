#!/usr/bin/env bash
# Installs what is needed, builds the game twice and runs every test:
#   build-test/       AddressSanitizer and UndefinedBehaviorSanitizer: every test
#                     but the long ones, the fuzz corpora replayed;
#   build-test-long/  optimised, assertions kept: the long tests (whole matches,
#                     headless runs, soaks: files named matches_test.cpp,
#                     headless*_test.cpp, *soak*_test.cpp), and the benchmarks
#                     built so that they keep compiling (they are not run).
# Ends with the count of test cases, every skipped one by name with its
# reason, and the build and test times.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

# CPU seconds (user + system) of this shell's finished children; `times`
# runs in this shell, as a subshell would count only its own children.
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
cpu_seconds() { awk 'NR == 2 { gsub(/[ms]/, " "); print $1 * 60 + $2 + $3 * 60 + $4 }' "$times_file"; }
phase_names=()
phase_wall=()
phase_cpu=()
phase() {  # name command...
    local name=$1 w0 c0 status=0
    shift
    w0=$(date +%s)
    times >"$times_file"
    c0=$(cpu_seconds)
    "$@" || status=$?
    times >"$times_file"
    phase_names+=("$name")
    phase_wall+=($(($(date +%s) - w0)))
    phase_cpu+=("$(awk -v a="$c0" -v b="$(cpu_seconds)" 'BEGIN { printf "%d", b - a }')")
    return $status
}

configure_and_build() {  # folder cmake-options...
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null && cmake --build "$dir" -j"$jobs"
}

run_tests() {  # folder
    rm -rf "$1/test-results"
    (cd "$1" && ctest --output-on-failure -j"$jobs" --timeout 600)
}

phase "build, sanitized" configure_and_build build-test -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON \
    -DQV_TEST_SET=short -DQV_TEST_PCH=ON -DQV_BENCH=OFF
# Release flags without -DNDEBUG: the assertions stay.
phase "build, optimised" configure_and_build build-test-long -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DCMAKE_C_FLAGS_RELEASE=-O2 -DQV_SANITIZE=OFF -DQV_TEST_SET=long \
    -DQV_TEST_PCH=ON -DQV_BENCH=ON

failed=0
phase "tests, optimised (long)" run_tests build-test-long || failed=1
phase "tests, sanitized" run_tests build-test || failed=1

bash scripts/test_summary.sh build-test/test-results build-test-long/test-results || failed=1
echo
echo "Times on $jobs cores (wall / CPU user+system, seconds):"
total_wall=0
total_cpu=0
for i in "${!phase_names[@]}"; do
    printf '  %-26s %6d / %6d\n' "${phase_names[$i]}" "${phase_wall[$i]}" "${phase_cpu[$i]}"
    total_wall=$((total_wall + phase_wall[i]))
    total_cpu=$((total_cpu + phase_cpu[i]))
done
printf '  %-26s %6d / %6d  (%dm%02ds)\n' "total" "$total_wall" "$total_cpu" $((total_wall / 60)) $((total_wall % 60))
exit $failed
