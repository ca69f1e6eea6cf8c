#!/usr/bin/env bash
# scripts/measure-idle.sh [velmora options]
# Measures a still screen of the program under a virtual display with software OpenGL: start-up
# time to the first frame, the CPU it uses over 10 seconds once settled, the frames it draws then,
# and its resident memory. The options choose the screen, for example:
#   scripts/measure-idle.sh --content tests/fixtures/gallery --scene Gallery
# Without options it measures the program's start scene.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh measure

build_dir=build
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target velmora >/dev/null
exec python3 scripts/measure_idle.py --program "$build_dir/app/velmora" -- "$@"
