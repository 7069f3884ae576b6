#!/usr/bin/env bash
# Installs what is needed, builds the game, writes the placeholder data into
# run/ and starts the game there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF -DQV_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
mkdir -p run
if [ -x build/placeholder ]; then
  build/placeholder run
fi
cd run
exec ../build/quorvane "$@"
