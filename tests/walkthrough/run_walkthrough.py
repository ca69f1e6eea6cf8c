#!/usr/bin/env python3
"""Plays walkthrough routes through the real program, one program run per step, and checks the
save after each step (the format of routes and steps: walkthrough.py).

    run_walkthrough.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \\
        --content build/content --walkthrough docs/WALKTHROUGH.md [--lang en|ja] ROUTE ...

The steps named by the routes are read from the folder `steps/` beside this script. Routes that
begin with the same steps share them: those are played once, and the data folder is copied
where the routes part. A route fails at the first step whose script fails, whose program logs a
warning or an error, or whose save does not hold what the step says; the program's output of
that step is printed. A route that meets a picture not drawn yet stops there, blocked: the run
then ends with 77 (a skipped test) unless another route failed.
"""
from __future__ import annotations

import argparse
import dataclasses
import shutil
import sys
import tempfile
from pathlib import Path

from walkthrough import (LANGUAGES, PicturesMissing, Player, Step, WalkthroughError, load_step, read_route,
                         read_steps_table)

STEPS = Path(__file__).resolve().parent / "steps"
BLOCKED = 77


def play_shared(routes: dict[str, list[Step]], depth: int, player: Player, outcome: dict[str, str]) -> None:
    """Plays the routes of `routes`, which agree on their first `depth` steps (already played by
    `player`), and writes each route's result into `outcome`."""
    routes = dict(routes)
    while True:
        for name in [name for name, steps in routes.items() if len(steps) == depth]:
            outcome[name] = "ok"
            del routes[name]
        if not routes:
            return
        following = list(dict.fromkeys(steps[depth].name for steps in routes.values()))
        if len(following) > 1:
            break
        step = next(iter(routes.values()))[depth]
        try:
            problems = player.play(step)
        except PicturesMissing as blocked:
            outcome.update((name, f"blocked: {blocked}") for name in routes)
            return
        if problems:
            print(player.log[-1], end="")
            print("\n".join(problems), file=sys.stderr)
            outcome.update((name, "failed") for name in routes)
            return
        print(f"{step.name}: ok")
        depth += 1
    for name in following:
        branch = {route: steps for route, steps in routes.items() if steps[depth].name == name}
        user = Path(tempfile.mkdtemp(prefix="branch-", dir=player.user.parent))
        shutil.copytree(player.user, user, dirs_exist_ok=True)
        print(f"-- {', '.join(branch)} part here")
        play_shared(branch, depth, dataclasses.replace(player, user=user, log=[]), outcome)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--save-tool", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--walkthrough", type=Path, required=True)
    parser.add_argument("--lang", default="en", choices=LANGUAGES)
    parser.add_argument("routes", type=Path, nargs="+")
    args = parser.parse_args()
    outcome: dict[str, str] = {}
    try:
        routes = {route.stem: [load_step(STEPS, name) for name in read_route(route)] for route in args.routes}
        hints = read_steps_table(args.walkthrough)
        with tempfile.TemporaryDirectory(prefix="velmora-walkthrough-") as folder:
            user = Path(folder) / "trunk"
            user.mkdir()
            play_shared(routes, 0, Player(args.velmora, args.save_tool, args.content, user, args.lang, hints), outcome)
    except WalkthroughError as error:
        print(error, file=sys.stderr)
        return 1
    for name, result in outcome.items():
        print(f"route {name} ({args.lang}): {result}")
    if any(result == "failed" for result in outcome.values()):
        return 1
    return BLOCKED if any(result != "ok" for result in outcome.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
