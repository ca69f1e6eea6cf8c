#!/usr/bin/env bash
# scripts/measure-idle.sh [--tap X,Y,SECONDS ...] [velmora options]
# Measures a still screen of the program under a virtual display with software OpenGL: start-up
# time to the first frame, the CPU it uses over 10 seconds once settled, the frames it draws then,
# and its resident memory. The options choose the screen, for example:
#   scripts/measure-idle.sh --content tests/fixtures/gallery --scene Gallery
# Without options it measures the program's start scene. Leading --tap options tap the window at
# a design point, SECONDS after the first frame or the tap before, to reach a screen that lies
# behind others (the game view behind the start menu and the opening story).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh measure

build_dir=build
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target velmora >/dev/null
taps=()
while [ "${1:-}" = "--tap" ] && [ $# -ge 2 ]; do
  taps+=(--tap "$2")
  shift 2
done
exec python3 scripts/measure_idle.py --program "$build_dir/app/velmora" "${taps[@]}" -- "$@"
