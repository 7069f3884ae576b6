#!/usr/bin/env bash
# Installs what is needed, builds the game and the placeholder data writer,
# writes the placeholder data into run/ and starts the game there. The other
# tools are left out, so the game shows sooner: `cmake --build build` makes them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target quorvane placeholder
mkdir -p run
build/placeholder run
cd run
exec ../build/quorvane "$@"
