#!/usr/bin/env python3
"""Plays driver scripts on the game scene through the real program, one after the other, as
the same player: one fresh data and settings folder for all of them, so a later script sees
what an earlier one saved (a second script is the program started again).

    run_scene_scripts.py --velmora build/app/velmora --content build/content \\
        --fixture tests/game_scene/fixture [--lang en] SCRIPT [SCRIPT ...]

The program plays a content root made for the run: the game scene, its interface templates,
animations, interface pictures and tables from --content, with the room templates of --fixture
(plain rooms without pictures), so these scripts check the scene and not the floors' content.

Each script's `expect` lines are checked by the program. Besides, a script line
`#> pref KEY VALUE` (a comment to the program) is checked here after the script ran: the
preference KEY holds the JSON VALUE. A run fails on a script that fails, on a button press
that reached no handler, and on a preference that does not hold.
"""
from __future__ import annotations

import argparse
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# What the game scene needs from the built content root; room, popup and puzzle templates and
# their pictures belong to the floors and are left out.
SCENE_PARTS = ["Scenes", "Animations", "Templates/ui", "Templates/StoryDialog.json", "Templates/EndingDialog.json", "Templates/HintDialog.json", "Templates/HintEntry.json", "Templates/NoticeDialog.json", "Sprite/parts", "Sprite/parts.json", "Sprite/hints", "Sprite/hints.json", "Text", "Settings"]
# The atlases the controller names; without their pictures they are empty.
EMPTY_ATLASES = ["backgrounds", "objects", "popups", "items", "gimmicks"]
UNHANDLED = "found no handler"


def compose_content(built: Path, fixture: Path, root: Path) -> None:
    for part in SCENE_PARTS:
        source = built / part
        if source.is_dir():
            shutil.copytree(source, root / part)
        elif source.is_file():
            (root / part).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(source, root / part)
        else:
            raise SystemExit(f"{source}: missing from the built content (build the velmora_content target)")
    for atlas in EMPTY_ATLASES:
        (root / "Sprite" / f"{atlas}.json").write_text('{"sprites": []}\n', encoding="utf-8")
    shutil.copytree(fixture, root, dirs_exist_ok=True)


def preference_checks(script: Path) -> list[tuple[str, object]]:
    checks = []
    for number, line in enumerate(script.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split()
        if words[:2] == ["#>", "pref"]:
            if len(words) != 4:
                raise SystemExit(f"{script}:{number}: expected '#> pref KEY VALUE'")
            checks.append((words[2], json.loads(words[3])))
    return checks


def play(velmora: Path, content: Path, user: Path, lang: str, script: Path) -> tuple[int, str]:
    """Runs one driver script in the program with `user` as its data and settings folder."""
    command = [str(velmora), "--headless", "--content", str(content), "--data-dir", str(user),
               "--config-dir", str(user), "--lang", lang, "--script", str(script)]
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    return result.returncode, result.stdout + result.stderr


def run_script(args, content: Path, user: Path, script: Path) -> list[str]:
    code, output = play(args.velmora, content, user, args.lang, script)
    print(f"--- {script.name}\n{output}", end="")
    faults = []
    if code != 0:
        faults.append(f"{script.name}: the program ended with {code}")
    for line in output.splitlines():
        if UNHANDLED in line:
            faults.append(f"{script.name}: a press reached no handler: {line.strip()}")
    preferences_file = user / "preferences.json"
    preferences = json.loads(preferences_file.read_text(encoding="utf-8")) if preferences_file.is_file() else {}
    for key, wanted in preference_checks(script):
        if preferences.get(key) != wanted:
            faults.append(f"{script.name}: preference {key} is {preferences.get(key)!r}, expected {wanted!r}")
    return faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--fixture", type=Path, required=True)
    parser.add_argument("--lang", default="en", choices=["en", "ja"])
    parser.add_argument("scripts", type=Path, nargs="+")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="velmora-scene-") as folder:
        content = Path(folder) / "content"
        user = Path(folder) / "user"
        user.mkdir()
        compose_content(args.content, args.fixture, content)
        for script in args.scripts:
            faults = run_script(args, content, user, script)
            if faults:
                print("\n".join(faults), file=sys.stderr)
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
