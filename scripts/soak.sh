#!/usr/bin/env bash
# scripts/soak.sh [SECONDS] [soak.py options]   builds, then plays the program with random taps,
#                                              drags and restarts for SECONDS (default 3600)
# CI runs 45 s of it (ctest -R robustness.soak). The figures (taps, restarts, RSS at the start and
# the end) are its last line; a failure prints the seed to replay.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-6}" --target velmora velmora_content

seconds="${1:-3600}"
shift || true
exec python3 tests/robustness/soak.py --velmora build/app/velmora --content build/content --seconds "$seconds" "$@"
