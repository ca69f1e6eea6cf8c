#!/usr/bin/env python3
"""Screenshots of a walkthrough route in both languages, to look at: the route is played as the
test plays it (its checks included), and every `#> shot NAME` line of its steps writes
OUT/<language>_NAME.png at that point. Not a test.

    take_screenshots.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \\
        --content build/content --walkthrough docs/WALKTHROUGH.md --out /tmp/walkthrough-shots \\
        [ROUTE ...]

Without ROUTE it plays routes/floor01.txt.
"""
from __future__ import annotations

import argparse
import sys
import tempfile
from pathlib import Path

from walkthrough import LANGUAGES, PicturesMissing, Player, WalkthroughError, load_step, read_route, read_steps_table

HERE = Path(__file__).resolve().parent


def shot_names(steps) -> list[str]:
    names = [check.value for step in steps for check in step.checks if check.kind == "shot"]
    repeated = sorted({name for name in names if names.count(name) > 1})
    if repeated:
        raise WalkthroughError("screenshot names used twice: " + ", ".join(repeated))
    return names


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--save-tool", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--walkthrough", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("routes", type=Path, nargs="*", default=[HERE / "routes" / "floor01.txt"])
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    try:
        hints = read_steps_table(args.walkthrough)
        for route in args.routes:
            steps = [load_step(HERE / "steps", name) for name in read_route(route)]
            names = shot_names(steps)
            for lang in LANGUAGES:
                with tempfile.TemporaryDirectory(prefix="velmora-walkthrough-shots-") as folder:
                    player = Player(args.velmora, args.save_tool, args.content, Path(folder), lang, hints)
                    for step in steps:
                        problems = player.play(step, shot_prefix=str(args.out.resolve() / f"{lang}_"))
                        if problems:
                            print(player.log[-1], end="")
                            print("\n".join(problems), file=sys.stderr)
                            return 1
                print(f"{route.stem} ({lang}): " + ", ".join(f"{lang}_{name}.png" for name in names))
    except (WalkthroughError, PicturesMissing) as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
