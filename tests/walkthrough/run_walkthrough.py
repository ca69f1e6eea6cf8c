#!/usr/bin/env python3
"""Plays a walkthrough route through the real program, one program run per step, and checks
the save after each step (the format of routes and steps: walkthrough.py).

    run_walkthrough.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \\
        --content build/content --walkthrough docs/WALKTHROUGH.md [--lang en|ja] ROUTE

The steps named by ROUTE are read from the folder `steps/` beside this script. A run fails at
the first step whose script fails, whose program logs a warning or an error, or whose save does
not hold what the step says; the program's output of that step is printed.
"""
from __future__ import annotations

import argparse
import sys
import tempfile
from pathlib import Path

from walkthrough import LANGUAGES, Player, WalkthroughError, load_step, read_route, read_steps_table

STEPS = Path(__file__).resolve().parent / "steps"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--save-tool", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--walkthrough", type=Path, required=True)
    parser.add_argument("--lang", default="en", choices=LANGUAGES)
    parser.add_argument("route", type=Path)
    args = parser.parse_args()
    try:
        steps = [load_step(STEPS, name) for name in read_route(args.route)]
        hints = read_steps_table(args.walkthrough)
        with tempfile.TemporaryDirectory(prefix="velmora-walkthrough-") as folder:
            player = Player(args.velmora, args.save_tool, args.content, Path(folder), args.lang, hints)
            for step in steps:
                problems = player.play(step)
                if problems:
                    print(player.log[-1], end="")
                    print("\n".join(problems), file=sys.stderr)
                    return 1
                print(f"{step.name}: ok")
    except WalkthroughError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
