#!/usr/bin/env python3
"""Screenshots of the title screen, the hint dialog and the game view with a notch, in both
languages, to look at. Not a test: it checks nothing but that the scripts run.

    take_screenshots.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \\
        --content build/content --out /tmp/title-shots

Every script beside this file runs once per language with a fresh data and settings folder;
"@OUT@" in it is the output folder, and its files are named <language>_<name>.png. A line
`#> save FILE` first writes the save FILE (JSON, as `velmora-save encode` takes it, beside the
scripts) into the data folder; a line `#> args ...` adds options to the program's command line.
"""
from __future__ import annotations

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
SAVE_FILE = "SAVE_V1.0.0.json"


def directives(script: Path, name: str) -> list[list[str]]:
    return [line.split()[2:] for line in script.read_text(encoding="utf-8").splitlines()
            if line.split()[:2] == ["#>", name]]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--save-tool", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    failed = False
    for script in sorted(HERE.glob("*.txt")):
        for lang in ("ja", "en"):
            with tempfile.TemporaryDirectory(prefix="velmora-shots-") as folder:
                user = Path(folder)
                for (save,) in directives(script, "save"):
                    subprocess.run([str(args.save_tool), "encode", str(HERE / save), str(user / SAVE_FILE)], check=True)
                extra = [word for words in directives(script, "args") for word in words]
                run = user / script.name
                run.write_text(script.read_text(encoding="utf-8").replace("@OUT@/", str(args.out.resolve() / f"{lang}_")),
                               encoding="utf-8")
                result = subprocess.run([str(args.velmora), "--headless", "--content", str(args.content), "--data-dir",
                                         str(user), "--config-dir", str(user), "--lang", lang, *extra, "--script",
                                         str(run)], capture_output=True, text=True, timeout=120)
                output = result.stdout + result.stderr
                shots = [line.split("screenshot: ", 1)[1] for line in output.splitlines() if "screenshot: " in line]
                print(f"{script.name} ({lang}): " + (", ".join(shots) if shots else "no screenshot"))
                if result.returncode != 0:
                    print(output, file=sys.stderr)
                    failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
