#!/usr/bin/env bash
# ./run.sh [game options]   installs what is missing, builds and starts Velmora
# ./run.sh test             installs what is missing, builds and runs every test
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

build_dir=build
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j"$(nproc)"

if [ "${1:-}" = "test" ]; then
  cd "$build_dir"
  exec ctest --output-on-failure -j"$(nproc)"
fi
exec "$build_dir/app/velmora" "$@"
