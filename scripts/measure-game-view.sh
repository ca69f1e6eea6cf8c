#!/usr/bin/env bash
# scripts/measure-game-view.sh [velmora options]
# scripts/measure-idle.sh on the game view of a new game: the start menu's Start, the opening
# story tapped through line by line, the first narration closed with the popups' close button.
set -euo pipefail
cd "$(dirname "$0")/.."

taps=(--tap 375,912,1.5 --tap 375,600,2.0)
for _ in $(seq 24); do taps+=(--tap 375,600,0.35); done
for _ in 1 2 3 4; do taps+=(--tap 678,225,0.5); done
exec scripts/measure-idle.sh "${taps[@]}" --scene Game "$@"
