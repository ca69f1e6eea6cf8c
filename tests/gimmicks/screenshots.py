#!/usr/bin/env python3
"""Screenshots of every puzzle screen, unsolved, solved and unlocked, in English and Japanese,
for review, and a contact sheet of them.

The puzzles lie all over the four floors, behind most of the game, so this builds a stage: a
copy of the built content root whose first view is one room with nineteen touch areas, each
opening one puzzle through its LOOK_GIMMICK rule, in the real game scene. Each puzzle's driver
script starts a new game, taps its touch area, enters its solution with taps on the parts, and
takes a screenshot at each step. The clock's hands are dragged, which the driver cannot do: its
"solved" picture is taken on a copy of its template whose hands start at the answer.

    screenshots.py --content build/content --program build/app/velmora --out build/gimmick-screenshots
"""
from __future__ import annotations

import argparse
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "art"))
sys.path.insert(0, str(REPO / "tools" / "art"))

from kit.puzzles import screens  # noqa: E402
import contact_sheet  # noqa: E402
from art_sources import render_png  # noqa: E402

SCREEN = (750, 1334)
POPUP_AT = screens.PLACE
LANGUAGES = ("en", "ja")
# The answers of DESIGN.md section 4 as presses: how many times each part is pressed, in part
# order, or which parts are pressed in turn.
ANSWERS = {
    1: "01010101110101011", 4: "231907", 10: "620842", 12: "49356", 16: "381427", 18: "3425",
    13: "0110101001011011",
}
LETTERS = {6: ("ACEGIKLMNTU", "ELEIN"), 17: ("ACEGIKLNRST", "LANES")}
PICTURES = {
    9: (["circle", "triangle", "square", "pentagon", "hexagon"], ["hexagon", "triangle", "square", "pentagon"]),
    11: (["circle", "triangle", "batsu"],
         ["batsu", "circle", "triangle", "circle", "triangle", "batsu", "triangle", "batsu"]),
    15: (["c", "u", "r", "d", "l"], ["u", "d", "r", "u", "c", "l"]),
}
SEQUENCES = {
    7: ["Heart", "Tear", "Heart", "Star", "Star", "Tear"],
    14: ["Moon", "Sun", "Sun", "Star", "Moon", "Star"],
    8: [f"Gimmick008Button{n}" for n in (6, 2, 1, 4, 5, 3)],
}
KEYPAD = "8106"
COLUMNS = [3, 1, 5, 0, 4, 2]
TILES_ANSWER = [3, 4, 1, 0, 2]
CLOCK_ANSWER = [7, 4, 1, 6]


# The room: a touch area per puzzle in a grid over the view.
GRID_COLUMNS = 5
CELL = 130


def opener_point(number: int) -> tuple[float, float]:
    """The screen point of puzzle `number`'s touch area."""
    i = number - 1
    x = 75 + CELL / 2 + (i % GRID_COLUMNS) * CELL
    y = 240 + CELL / 2 + (i // GRID_COLUMNS) * CELL
    return x, y


def stage_room() -> dict:
    openers = []
    for number in range(1, 20):
        x, y = opener_point(number)
        openers.append({
            "name": f"Puzzle{number:03d}", "layer": "MainRoom",
            "position": [round((x - SCREEN[0] / 2) / 100, 4), round((SCREEN[1] / 2 - y) / 100, 4)],
            "components": [
                {"type": "TouchEvent", "eventItemList": [{"eventType": 12, "eventId": f"gimmick{number:03d}"}]},
                {"type": "BoxCollider2D", "size": [1.1, 1.1]}],
            "children": [{"name": "Object", "layer": "MainRoom", "components": [
                {"type": "SpriteRenderer", "sprite": "Sprite/parts#bg_item02"}]}]})
    return {"name": "bg_game01_01", "layer": "MainRoom", "children": [
        {"name": "bg_game01_01", "layer": "MainRoom", "children": [{"name": "EventArea", "layer": "MainRoom", "children": openers}]}]}


def popup_point(x: float, y: float) -> tuple[float, float]:
    """A point of the puzzle screen (its own pixels) on the game screen."""
    return POPUP_AT[0] + x, POPUP_AT[1] + y


def centre(rect) -> tuple[float, float]:
    x, y, w, h = rect
    return popup_point(x + w / 2, y + h / 2)


def taps(number: int) -> list[str]:
    """The solution as driver taps on the open screen."""
    screen = screens.SCREENS[f"gimmick{number:03d}"]
    out: list[str] = []

    def tap(point):
        out.append(f"tap {point[0]:g} {point[1]:g}")
        out.append("frames 2")

    if number in ANSWERS:
        for part, presses in zip(screen.parts, ANSWERS[number]):
            for _ in range(int(presses)):
                tap(centre(part.rect))
    elif number in LETTERS:
        letters, word = LETTERS[number]
        for part, letter in zip(screen.parts, word):
            for _ in range(letters.index(letter)):
                tap(centre(part.rect))
    elif number in PICTURES:
        states, answer = PICTURES[number]
        for part, state in zip(screen.parts, answer):
            for _ in range(states.index(state)):
                tap(centre(part.rect))
    elif number in SEQUENCES:
        by_name = {p.name: p for p in screen.parts}
        for name in SEQUENCES[number]:
            tap(centre(by_name[name].rect))
    elif number == 3:
        by_name = {p.name: p for p in screen.parts}
        for digit in KEYPAD:
            tap(centre(by_name[f"Key{digit}"].rect))
    elif number == 5:
        for window, height in zip(screens.COLUMN_WINDOWS, COLUMNS):
            x, y, w, h = window
            for step in range(height):
                top = y + h - screens.COLUMN_BASE - step * screens.COLUMN_STEP
                tap(popup_point(x + w / 2, top + 20))
                out.append("frames 30")
    elif number == 19:
        # Slot by slot, the tile that belongs there trades places with the one standing there.
        slot_of = list(range(5))
        for slot in range(5):
            wanted, standing = TILES_ANSWER.index(slot), slot_of.index(slot)
            if wanted == standing:
                continue
            tap(centre(screens.TILE_SLOTS[slot_of[wanted]]))
            tap(centre(screens.TILE_SLOTS[slot]))
            slot_of[wanted], slot_of[standing] = slot_of[standing], slot_of[wanted]
    return out


def script(number: int, out: Path, language: str, solve: bool) -> str:
    name = f"gimmick{number:03d}"
    x, y = opener_point(number)
    # A new game opens with the opening story and four lines of narration, each closed with the
    # close button.
    lines = ["scene Game", "seconds 1.2", "tap Canvas/TopView/StartButton", "seconds 1.8",
             "tap 375 1100", "seconds 0.5", "tap 375 1100", "seconds 2",
             "expect inactive Canvas/StoryDialog"]
    lines += ["tap Canvas/CloseButton"] * 4
    lines += ["seconds 0.5", f"tap {x:g} {y:g}", "frames 3",
             "expect active Canvas/PopupDialog3", f"screenshot {out}/{name}_unsolved_{language}.png"]
    if solve:
        lines += taps(number)
        lines += ["frames 1", f"screenshot {out}/{name}_solved_{language}.png", "seconds 1.2",
                  "expect inactive Canvas/PopupDialog3", f"screenshot {out}/{name}_unlocked_{language}.png"]
    return "\n".join(lines) + "\n"


def make_stage(content: Path, stage: Path, clock_at_answer: bool) -> None:
    if stage.exists():
        shutil.rmtree(stage)
    shutil.copytree(content, stage)
    (stage / "Templates" / "bg_game01_01.json").write_text(json.dumps(stage_room(), indent=1))
    # The opening story cut to one line: a tap finishes it, the next closes it (below the
    # touch areas, where a tap after it closed touches nothing).
    stories = (stage / "Text" / "stories.txt").read_text(encoding="utf-8").splitlines()
    (stage / "Text" / "stories.txt").write_text(
        "\n".join([next(row for row in stories if row.startswith("story001\t"))] +
                   [row for row in stories if not row.startswith("story001\t")]) + "\n", encoding="utf-8")
    if clock_at_answer:
        clock_file = stage / "Templates" / "gimmick002.json"
        clock = json.loads(clock_file.read_text())
        fields = clock["children"][0]["components"][1]
        for key, value in zip(("firstNumber", "secondNumber", "thirdNumber", "fourthNumber"), CLOCK_ANSWER):
            fields[key] = value
        clock_file.write_text(json.dumps(clock))


def run(program: Path, stage: Path, script_text: str, language: str, work: Path) -> None:
    script_file = work / "script.txt"
    script_file.write_text(script_text)
    result = subprocess.run([str(program), "--headless", "--content", str(stage), "--lang", language,
                             "--data-dir", str(work / f"data-{language}"), "--config-dir", str(work / f"config-{language}"),
                             "--script", str(script_file)], capture_output=True, text=True)
    shutil.rmtree(work / f"data-{language}", ignore_errors=True)
    shutil.rmtree(work / f"config-{language}", ignore_errors=True)
    if result.returncode != 0:
        raise SystemExit(f"screenshots: the script failed:\n{script_text}\n{result.stdout}\n{result.stderr}")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--program", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()
    out = args.out.resolve()
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="velmora-stage-") as temp:
        work = Path(temp)
        make_stage(args.content, work / "stage", clock_at_answer=False)
        make_stage(args.content, work / "stage-clock", clock_at_answer=True)
        for language in LANGUAGES:
            for number in range(1, 20):
                if number == 2:
                    run(args.program, work / "stage", script(2, out, language, solve=False), language, work)
                    solved = script(2, out, language, solve=False).replace("_unsolved_", "_solved_")
                    run(args.program, work / "stage-clock", solved, language, work)
                else:
                    run(args.program, work / "stage", script(number, out, language, solve=True), language, work)
    shots = sorted(out.glob("gimmick*_unsolved_en.png")) + sorted(out.glob("gimmick*_solved_en.png"))
    (out / "contact_sheet.png").write_bytes(render_png(contact_sheet.sheet(shots, 8, 300)))
    print(f"{out}: {len(list(out.glob('gimmick*.png')))} screenshots and contact_sheet.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
