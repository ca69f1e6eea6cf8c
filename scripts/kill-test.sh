#!/usr/bin/env bash
# scripts/kill-test.sh [KILLS] [kill_test.py options]   builds, then kills the program KILLS times
#                                                      (default 1000) at random moments of autosaving
#                                                      play and checks the save after each kill
# CI runs 200 kills (ctest -R robustness.kills); a failure prints the seed and the kill to replay.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-6}" --target velmora velmora-save velmora_save_recorder velmora_content

kills="${1:-1000}"
shift || true
exec python3 tests/robustness/kill_test.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \
  --recorder build/tests/robustness/libvelmora_save_recorder.so --content build/content --kills "$kills" "$@"
