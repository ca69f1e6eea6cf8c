"""The walkthrough played through the real program: routes, steps, and the checks of the save
after each step. The format of routes and steps, and how a route is played, are described in
docs/game/walkthrough-play.md.
"""
from __future__ import annotations

import json
import re
import subprocess
from dataclasses import dataclass, field
from pathlib import Path

SAVE_FILE = "SAVE_V1.0.0.json"
LANGUAGES = ("en", "ja")
# Log levels that fail a step: a clean play writes neither.
FAILING_LOG = ("[warning]", "[error]")
SCRIPT_LINE = re.compile(r"^script line (\d+): (.*)$")
# A picture the content names but nobody has drawn yet: the play is blocked there, not wrong.
MISSING_PICTURE = re.compile(r'has no sprite "([^"]+)"')
CELLS = 20
# What a `#> KIND VALUE` line of a step may say.
CHECK_KINDS = {"hint", "flag", "no-flag", "items", "view", "shot"}


@dataclass
class Check:
    kind: str
    value: str
    line: int


@dataclass
class Step:
    name: str
    lines: list[str]
    checks: list[Check] = field(default_factory=list)


class WalkthroughError(Exception):
    pass


class PicturesMissing(Exception):
    """The step met pictures not drawn yet: what it checks cannot be seen, so the route stops
    there without passing or failing."""

    def __init__(self, step: str, pictures: list[str]):
        super().__init__(f"{step}: blocked by pictures not drawn yet: {', '.join(pictures)}")
        self.pictures = pictures


def read_route(route: Path, including: tuple[Path, ...] = ()) -> list[str]:
    """The step names of a route; `include NAME` takes in the steps of routes/NAME.txt there."""
    if route in including:
        raise WalkthroughError(f"{route}: includes itself")
    if not route.is_file():
        raise WalkthroughError(f"{route}: no such route")
    names = []
    for line in route.read_text(encoding="utf-8").splitlines():
        words = line.split("#", 1)[0].split()
        if len(words) == 2 and words[0] == "include":
            names += read_route(route.parent / f"{words[1]}.txt", including + (route,))
        elif len(words) == 1:
            names.append(words[0])
        elif words:
            raise WalkthroughError(f"{route}: expected a step name or 'include ROUTE', not {line.strip()!r}")
    if not names:
        raise WalkthroughError(f"{route}: lists no steps")
    return names


def parse_step(name: str, text: str) -> Step:
    step = Step(name, text.splitlines())
    for number, line in enumerate(step.lines, 1):
        stripped = line.strip()
        if not stripped.startswith("#>"):
            continue
        kind, _, value = stripped[2:].strip().partition(" ")
        value = value.strip()
        if kind not in CHECK_KINDS or (not value and kind != "items"):
            raise WalkthroughError(f"{name}:{number}: expected '#> " + " | ".join(sorted(CHECK_KINDS)) + " ...'")
        step.checks.append(Check(kind, value, number))
    return step


def load_step(steps_dir: Path, name: str) -> Step:
    path = steps_dir / f"{name}.txt"
    if not path.is_file():
        raise WalkthroughError(f"{path}: no such step")
    return parse_step(name, path.read_text(encoding="utf-8"))


def script_lines(step: Step, lang: str, shot_prefix: str | None = None) -> list[str]:
    """The step as the program runs it in `lang`, line for line (a line of the other language
    becomes blank, so the program's line numbers are the step's); with `shot_prefix`, `#> shot
    NAME` becomes a screenshot into `shot_prefix` + NAME + ".png"."""
    lines = []
    for line in step.lines:
        stripped = line.strip()
        prefix, _, rest = stripped.partition(": ")
        if prefix in LANGUAGES and rest:
            lines.append(rest if prefix == lang else "")
        elif shot_prefix is not None and stripped.startswith("#> shot "):
            lines.append(f"screenshot {shot_prefix}{stripped[len('#> shot '):].strip()}.png")
        else:
            lines.append(line)
    return lines


def continue_lines(save: dict, lang: str) -> list[str]:
    """The program started again: Continue on the start menu, then the screen shows the game the
    save holds (its view, the view's name, every held item's icon in its cell, the next cell
    empty) with no story or message shown again."""
    position = save["roomManagerItem"]
    room = position["rmCurrentRoomItem"]
    name = room["roomNameJP"] if lang == "ja" else room["roomNameEN"]
    lines = [
        "# continuing the saved game",
        "seconds 1.2",
        "expect active Canvas/TopView",
        "tap Canvas/TopView/ContinueButton",
        "seconds 1.8",
        "expect inactive Canvas/TopView",
        "expect inactive Canvas/StoryDialog",
        "expect inactive Canvas/MessageArea",
        f"expect active BaseRoom/{position['rmCurrentParentRoomName']}/{room['roomId']}",
        f"expect text Canvas/HeaderArea/RoomNameText {name}",
    ]
    held = save["itemDatas"]
    for index, item in enumerate(held):
        lines.append(f"expect sprite Canvas/HeaderArea/Inventory/Content/Cell{index:02}/Image {item['keyIconFileName']}")
    if len(held) < CELLS:
        lines.append(f"expect sprite Canvas/HeaderArea/Inventory/Content/Cell{len(held):02}/Image")
    return lines


def read_steps_table(walkthrough: Path) -> dict[str, list[str]]:
    """The `gives` column of docs/WALKTHROUGH.md's `### Table: steps`, by step id, and under
    "new-game" the flags its sentence "Flags set at a new game: ..." names."""
    text = walkthrough.read_text(encoding="utf-8")
    sentence = re.search(r"Flags set at a new game:(.*?)\.\n", text, re.S)
    if not sentence:
        raise WalkthroughError(f"{walkthrough}: no 'Flags set at a new game:' sentence")
    rows: dict[str, list[str]] = {"new-game": ["+" + flag for flag in re.findall(r'"([^"]+)"', sentence.group(1))]}
    lines = text.splitlines()
    try:
        start = lines.index("### Table: steps")
    except ValueError:
        raise WalkthroughError(f"{walkthrough}: no '### Table: steps'") from None
    table = []
    for line in lines[start + 1:]:
        if line.startswith("|"):
            table.append(line)
        elif table:
            break
    for line in table[2:]:
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if len(cells) >= 4:
            rows[cells[0].strip("`")] = [part.strip() for part in cells[-1].split(",") if part.strip() not in ("", "—")]
    return rows


def hint_expectations(gives: list[str]) -> tuple[dict[str, bool], dict[str, bool]]:
    """What a row of the steps table leaves: items held or not, flags set or not (the last
    change of a name counts)."""
    items: dict[str, bool] = {}
    flags: dict[str, bool] = {}
    for change in gives:
        sign, what = change[0], change[1:]
        if sign not in "+-" or what.startswith(("seen:", "gate:")):
            continue
        (items if re.fullmatch(r"item\d{3}", what) else flags)[what] = sign == "+"
    return items, flags


def check_save(step: Step, save: dict, hints: dict[str, list[str]]) -> list[str]:
    """The step's `#>` checks against the decoded save; one problem a line."""
    problems = []
    flags = save.get("gameBoolDatas", {})
    held = [item["keyId"] for item in save.get("itemDatas", [])]
    view = save.get("roomManagerItem", {}).get("rmCurrentRoomItem", {}).get("roomId", "")

    def at(check: Check, text: str) -> None:
        problems.append(f"{step.name}:{check.line}: {text}")

    for check in step.checks:
        if check.kind == "flag" and flags.get(check.value) is not True:
            at(check, f"the save does not set the flag \"{check.value}\"")
        elif check.kind == "no-flag" and flags.get(check.value) is True:
            at(check, f"the save sets the flag \"{check.value}\"")
        elif check.kind == "items" and held != check.value.split():
            at(check, f"the save holds the items {held}, expected {check.value.split()}")
        elif check.kind == "view" and view != check.value:
            at(check, f"the save stands in \"{view}\", expected \"{check.value}\"")
        elif check.kind == "hint":
            if check.value not in hints:
                at(check, f"{check.value} is not a row of the walkthrough's steps table")
                continue
            items, hint_flags = hint_expectations(hints[check.value])
            for item, wanted in items.items():
                if (item in held) != wanted:
                    at(check, f"{check.value} {'gives' if wanted else 'uses up'} {item}, but the save "
                              f"{'does not hold' if wanted else 'still holds'} it")
            for flag, wanted in hint_flags.items():
                if (flags.get(flag) is True) != wanted:
                    at(check, f"{check.value} {'sets' if wanted else 'clears'} {flag}, but the save "
                              f"{'does not set' if wanted else 'still sets'} it")
    return problems


def decode_save(save_tool: Path, user: Path) -> dict:
    result = subprocess.run([str(save_tool), "decode", str(user / SAVE_FILE)], capture_output=True, text=True)
    if result.returncode != 0:
        raise WalkthroughError(f"the save cannot be decoded: {result.stderr.strip()}")
    return json.loads(result.stdout)


def run_program(velmora: Path, content: Path, user: Path, lang: str, script: Path) -> tuple[int, str]:
    command = [str(velmora), "--headless", "--content", str(content), "--data-dir", str(user),
               "--config-dir", str(user), "--lang", lang, "--scene", "Game", "--script", str(script)]
    result = subprocess.run(command, capture_output=True, text=True, timeout=300)
    return result.returncode, result.stdout + result.stderr


def missing_pictures(output: str) -> list[str]:
    """The pictures the program looked for and did not find, each once, in the order met."""
    return list(dict.fromkeys(MISSING_PICTURE.findall(output)))


def output_problems(step: Step, output: str, code: int, prologue: int) -> list[str]:
    """What the program's run says went wrong, with its script lines turned into the step's."""
    problems = []
    for line in output.splitlines():
        found = SCRIPT_LINE.match(line)
        if found:
            number = int(found.group(1))
            where = f"continuing, line {number}" if number <= prologue else f"line {number - prologue}"
            problems.append(f"{step.name} ({where}): {found.group(2)}")
        elif line.startswith(FAILING_LOG):
            problems.append(f"{step.name}: the program logged: {line}")
    if code != 0 and not problems:
        problems.append(f"{step.name}: the program ended with {code}")
    return problems


@dataclass
class Player:
    """One player's game: the program, the content it plays, the data folder its steps share."""
    velmora: Path
    save_tool: Path
    content: Path
    user: Path
    lang: str
    hints: dict[str, list[str]]
    save: dict | None = None
    log: list[str] = field(default_factory=list)

    def play(self, step: Step, shot_prefix: str | None = None) -> list[str]:
        prologue = continue_lines(self.save, self.lang) if self.save is not None else []
        script = self.user / "step.txt"
        script.write_text("\n".join(prologue + script_lines(step, self.lang, shot_prefix)) + "\n", encoding="utf-8")
        code, output = run_program(self.velmora, self.content, self.user, self.lang, script)
        self.log.append(f"--- {step.name} ({self.lang})\n{output}")
        missing = missing_pictures(output)
        if missing:
            raise PicturesMissing(step.name, missing)
        problems = output_problems(step, output, code, len(prologue))
        if problems:
            return problems
        if not (self.user / SAVE_FILE).is_file():
            return [f"{step.name}: the game wrote no save"]
        self.save = decode_save(self.save_tool, self.user)
        return check_save(step, self.save, self.hints)
