#!/usr/bin/env python3
"""Screenshots of a walkthrough route in both languages, to look at: the route is played as the
test plays it (its checks included), and every `#> shot NAME` line of its steps writes
OUT/<language>_NAME.png at that point. Not a test.

    take_screenshots.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \\
        --content build/content --walkthrough docs/WALKTHROUGH.md --out /tmp/walkthrough-shots \\
        [ROUTE ...]

Without ROUTE it plays routes/floor01.txt. With --every-screen it also takes OUT/<language>_
screen_<id>.png the first time the route finds each view, close-up popup, puzzle screen and item
popup open (its `expect active` line), and lists at the end the screens of the content that no
route given opened.
"""
from __future__ import annotations

import argparse
import re
import sys
import tempfile
from pathlib import Path

from walkthrough import (LANGUAGES, PicturesMissing, Player, Step, WalkthroughError, load_step, parse_step,
                         read_route, read_steps_table)

HERE = Path(__file__).resolve().parent


def shot_names(steps) -> list[str]:
    names = [check.value for step in steps for check in step.checks if check.kind == "shot"]
    repeated = sorted({name for name in names if names.count(name) > 1})
    if repeated:
        raise WalkthroughError("screenshot names used twice: " + ", ".join(repeated))
    return names


# A screen open, as the steps check it: a view under BaseRoom, or a popup's content.
SCREEN_OPEN = re.compile(r"^(?:(?:en|ja): )?expect active "
                         r"(?:BaseRoom/[^/]+/(bg_game\w+)|Canvas/PopupDialog\d/Container/\w+/((?:spare|gimmick|item)\d+))\s*$")


def with_screen_shots(step: Step, shot: set[str]) -> Step:
    """The step with a shot after the first check of each screen not in `shot` (which it fills)."""
    lines = []
    for line in step.lines:
        lines.append(line)
        found = SCREEN_OPEN.match(line.strip())
        screen = found and (found.group(1) or found.group(2))
        if screen and screen not in shot:
            shot.add(screen)
            lines.append(f"#> shot screen_{screen}")
    return parse_step(step.name, "\n".join(lines) + "\n")


def content_screens(content: Path) -> set[str]:
    return {path.stem for path in (content / "Templates").glob("*.json")
            if re.fullmatch(r"bg_game\d+_\d+|spare\d+|gimmick\d+|item\d+", path.stem)} | {
        view for path in (content / "Templates").glob("bg_game*.json")
        for view in re.findall(r'"name":\s*"(bg_game\d+_\d+a)"', path.read_text(encoding="utf-8"))}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--save-tool", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--walkthrough", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--every-screen", action="store_true")
    parser.add_argument("routes", type=Path, nargs="*", default=[HERE / "routes" / "floor01.txt"])
    args = parser.parse_args()
    shot: set[str] = set()
    args.out.mkdir(parents=True, exist_ok=True)
    try:
        hints = read_steps_table(args.walkthrough)
        for route in args.routes:
            steps = [load_step(HERE / "steps", name) for name in read_route(route)]
            if args.every_screen:
                steps = [with_screen_shots(step, shot) for step in steps]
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
    if args.every_screen:
        missed = sorted(content_screens(args.content) - shot)
        print(f"screens opened: {len(shot)}; not opened by these routes: {len(missed)}"
              + (": " + ", ".join(missed) if missed else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
