#!/usr/bin/env python3
"""Screenshots of the game scene in both languages, to look at: the start menu, the curtain,
the first narration, the game view, the menu, the quit and start-over dialogs and an item popup.
Not a test: it checks nothing but that the scripts run.

    take_screenshots.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \\
        --content build/content --out /tmp/scene-shots [--scripts DIR]

Every script beside this file (or in --scripts DIR) runs once per language with a fresh data and
settings folder; "@OUT@" in it is the output folder, and its files are named
<language>_<name>.png. A line `#> save FILE` first writes the save FILE (JSON, as
`velmora-save encode` takes it, relative to the script) into the data folder, so the script
starts from that game.
"""
from __future__ import annotations

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

from run_scene_scripts import play  # noqa: E402

SAVE_FILE = "SAVE_V1.0.0.json"


def saves_named(script: Path) -> list[Path]:
    return [script.parent / line.split()[2] for line in script.read_text(encoding="utf-8").splitlines()
            if line.split()[:2] == ["#>", "save"]]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--save-tool", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--scripts", type=Path, default=HERE)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    failed = False
    for script in sorted(args.scripts.resolve().glob("*.txt")):
        for lang in ("ja", "en"):
            with tempfile.TemporaryDirectory(prefix="velmora-shots-") as folder:
                user = Path(folder)
                for save in saves_named(script):
                    subprocess.run([str(args.save_tool), "encode", str(save), str(user / SAVE_FILE)], check=True)
                prefix = str(args.out.resolve() / f"{lang}_")
                text = script.read_text(encoding="utf-8").replace("@OUT@/", prefix)
                run = user / script.name
                run.write_text(text, encoding="utf-8")
                code, output = play(args.velmora, args.content, user, lang, run)
                shots = [line.split("screenshot: ", 1)[1] for line in output.splitlines() if "screenshot: " in line]
                print(f"{script.name} ({lang}): " + (", ".join(shots) if shots else "no screenshot"))
                if code != 0:
                    print(output, file=sys.stderr)
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
