#!/usr/bin/env bash
# scripts/measure-cold-start.sh [--runs N] [--headless-only]
# Cold start of the program: the time from its start to the first interactive frame of the title
# and of the game view, headless and in a window of a virtual display with software OpenGL, each
# beside the resident memory (scripts/measure_cold_start.py says how each is taken). Builds the
# program first and installs what the window needs (scripts/install-deps.sh measure).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh measure

build_dir=build
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target velmora >/dev/null
exec python3 scripts/measure_cold_start.py --program "$build_dir/app/velmora" "$@"
