#!/usr/bin/env bash
# scripts/sanitizer-tests.sh   builds every test with AddressSanitizer and UndefinedBehaviorSanitizer
#                              (-DVELMORA_SANITIZE=ON) in build-asan and runs them all
# The tests that play the real program run it from that build too: the walkthrough routes
# (walkthrough.*), the kills and the soak (robustness.*); ctest -R NAME arguments pass through.
# The build takes about twice as long as ./run.sh test's; JOBS=N sets how many compilers run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs="${JOBS:-$(nproc)}"
build_dir=build-asan
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j"$jobs"

cd "$build_dir"
# A finding stops the program with its stack; leaks are findings too.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
exec ctest --output-on-failure -j"$jobs" "$@"
