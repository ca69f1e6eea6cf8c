#!/usr/bin/env python3
"""Plays driver scripts on the game's own content through the real program, one after the other,
as the same player (one fresh data and settings folder for all of them):

    run_keyboard_scripts.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \\
        --content build/content [--lang en] SCRIPT [SCRIPT ...]

The content root is the built one, whole: the game scene, the real rooms of the first floor with
their touch rules, the real story and narration. A picture the rooms name that is not drawn yet
gets a plain stand-in, so the rooms build and these scripts check play, not art.

Besides the program's own `expect` lines, a script may say (as comments to the program):
  `#> save FILE`        before it runs, the save FILE (JSON as `velmora-save encode` takes it,
                        beside the script) is written into the data folder;
  `#> pref KEY VALUE`   after it ran, the preference KEY holds the JSON VALUE.
A run fails on a script that fails, on a press that reached no handler, on a preference that does
not hold.
"""
from __future__ import annotations

import argparse
import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "game_scene"))
sys.path.insert(0, str(HERE.parent / "game_scene" / "screenshots"))

from run_scene_scripts import run_script  # noqa: E402
from take_screenshots import SAVE_FILE, saves_named  # noqa: E402

SPRITE_REFERENCE = re.compile(r'"Sprite/(\w+)#(\w+)"')
STAND_IN = "Sprite/parts/white.png"


def add_stand_in_pictures(root: Path) -> int:
    """Gives every sprite a template or scene names a picture; returns how many were stood in."""
    stand_in = root / STAND_IN
    made = 0
    for document in list((root / "Templates").rglob("*.json")) + list((root / "Scenes").glob("*.json")):
        for atlas, name in SPRITE_REFERENCE.findall(document.read_text(encoding="utf-8")):
            picture = root / "Sprite" / atlas / f"{name}.png"
            if picture.exists():
                continue
            picture.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(stand_in, picture)
            (root / "Sprite" / f"{atlas}.json").write_text(json.dumps({"folder": atlas}) + "\n", encoding="utf-8")
            made += 1
    return made


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--save-tool", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--lang", default="en", choices=["en", "ja"])
    parser.add_argument("scripts", type=Path, nargs="+")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="velmora-keys-") as folder:
        content = Path(folder) / "content"
        user = Path(folder) / "user"
        user.mkdir()
        shutil.copytree(args.content, content)
        print(f"stand-in pictures: {add_stand_in_pictures(content)}")
        for script in args.scripts:
            for save in saves_named(script):
                subprocess.run([str(args.save_tool), "encode", str(save), str(user / SAVE_FILE)], check=True)
            faults = run_script(args, content, user, script)
            if faults:
                print("\n".join(faults), file=sys.stderr)
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
