#!/usr/bin/env python3
"""Screenshots of every item popup and close-up popup, in both languages, each opened the way a
player opens it, from a game saved where it is to hand: an item popup from a save holding the
item (a tap on its cell selects it, a second tap looks at it), a close-up popup from a save
standing in the view of the node whose touch rule opens it, else from one with every flag the
walkthrough sets. Complements the routes'
`take_screenshots.py --every-screen`: a screen that needs more than the save gives (a flag, a
popup open beneath it) is listed as not opened; with --only, any such screen fails the run.

    shoot_screens.py --velmora build/app/velmora --save-tool build/tools/save/velmora-save \\
        --content build/content --walkthrough docs/WALKTHROUGH.md --out /tmp/screens \\
        [--only item054 spare027 ...]

Writes OUT/<language>_screen_<id>.png.
"""
from __future__ import annotations

import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

from walkthrough import LANGUAGES, SAVE_FILE, continue_lines, read_steps_table, run_program

CELLS_SHOWN = 5
ITEM_POPUP = "Canvas/PopupDialog1/Container/Items/{}"
CLOSE_UP_POPUP = "Canvas/PopupDialog2/Container/Spares/{}"


def table(content: Path, name: str) -> list[list[str]]:
    rows = []
    for line in (content / "Text" / f"{name}.txt").read_text(encoding="utf-8").splitlines():
        cells = line.split("\t")
        if cells and cells[0] and not cells[0].startswith("#"):
            rows.append(cells)
    return rows


def item_record(cells: list[str]) -> dict:
    cells = cells + [""] * (9 - len(cells))
    lists = [cell.split(",") if cell else None for cell in cells[7:9]]
    return {"keyId": cells[0], "keyIconFileName": cells[1], "keyNameJP": cells[2], "keyNameEN": cells[3],
            "keyDescriptionJP": cells[4], "keyDescriptionEN": cells[5], "keyCount": int(cells[6] or 1),
            "keySynthesisItemIdList": lists[0], "keyMaterialItemIdList": lists[1]}


def room_record(cells: list[str]) -> dict:
    cells = cells + [""] * (7 - len(cells))
    return {"roomId": cells[0], "leftRoomId": cells[1], "backRoomId": cells[2], "rightRoomId": cells[3],
            "subRoomFlag": cells[4] == "Y", "roomNameJP": cells[5], "roomNameEN": cells[6]}


def save_standing(room: dict, parent: str, items: list[dict], flags: list[str]) -> dict:
    """A game past its opening (the flags of a new game set) standing in `room`, holding `items`."""
    empty_room = {key: (False if key == "subRoomFlag" else "") for key in room}
    return {"itemDatas": items, "saved": True, "gameBoolDatas": {flag: True for flag in flags}, "gameIntDatas": {},
            "hintDatas": [],
            "roomManagerItem": {"rmCurrentParentRoomName": parent,
                                "rmCurrentSubRoomRectName": room["roomId"] if room["subRoomFlag"] else "",
                                "rmLastRoomItem": empty_room, "rmCurrentRoomItem": room}}


def close_up_openers(content: Path) -> dict[str, tuple[str, str, str]]:
    """Each close-up popup a view's node opens: (parent view template, view, node path)."""
    openers: dict[str, tuple[str, str, str]] = {}

    def walk(node: dict, path: str, parent: str, view: str | None) -> None:
        name = node.get("name", "")
        here = f"{path}/{name}" if path else name
        if view is None and here.count("/") == 1:
            view = name
        for component in node.get("components", []):
            for rule in component.get("eventItemList", []) if component.get("type") == "TouchEvent" else []:
                spare = rule.get("eventId", "")
                if rule.get("eventType") == "LOOK_SPARE" and view and spare not in openers:
                    openers[spare] = (parent, view, f"BaseRoom/{here}")
        for child in node.get("children", []):
            walk(child, here, parent, view)

    for template in sorted((content / "Templates").glob("bg_game*.json")):
        walk(json.loads(template.read_text(encoding="utf-8")), "", template.stem, None)
    return openers


def shoot(args, lang: str, save: dict, actions: list[str]) -> tuple[int, str]:
    with tempfile.TemporaryDirectory(prefix="velmora-screens-") as folder:
        user = Path(folder)
        (user / "save.json").write_text(json.dumps(save, ensure_ascii=False), encoding="utf-8")
        subprocess.run([str(args.save_tool), "encode", str(user / "save.json"), str(user / SAVE_FILE)], check=True)
        script = user / "script.txt"
        script.write_text("\n".join(continue_lines(save, lang) + actions) + "\n", encoding="utf-8")
        return run_program(args.velmora, args.content, user, lang, script)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--velmora", type=Path, required=True)
    parser.add_argument("--save-tool", type=Path, required=True)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--walkthrough", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--only", nargs="*", default=None)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    out = args.out.resolve()
    rooms = {cells[0]: room_record(cells) for cells in table(args.content, "rooms")}
    items = [item_record(cells) for cells in table(args.content, "items")
             if (args.content / "Templates" / f"{cells[0]}.json").is_file()]
    openers = close_up_openers(args.content)
    steps = read_steps_table(args.walkthrough)
    new_game = [change[1:] for change in steps["new-game"]]
    progress = sorted({change[1:] for changes in steps.values() for change in changes
                       if change.startswith("+") and ":" not in change and not change[1:].startswith("item")})
    wanted = set(args.only) if args.only is not None else None
    shot, missed = [], []
    for lang in LANGUAGES:
        start = rooms["bg_game01_01"]
        chosen = [item for item in items if wanted is None or item["keyId"] in wanted]
        for first in range(0, len(chosen), CELLS_SHOWN):
            batch = chosen[first:first + CELLS_SHOWN]
            actions = []
            for cell, item in enumerate(batch):
                popup = ITEM_POPUP.format(item["keyId"])
                actions += ["seconds 0.3", f"tap Canvas/HeaderArea/Inventory/Content/Cell{cell:02}",
                            f"tap Canvas/HeaderArea/Inventory/Content/Cell{cell:02}", "seconds 0.5",
                            f"expect active {popup}", f"screenshot {out}/{lang}_screen_{item['keyId']}.png",
                            "tap Canvas/CloseButton", "seconds 0.5",
                            f"tap Canvas/HeaderArea/Inventory/Content/Cell{cell:02}", "seconds 0.3"]
            code, output = shoot(args, lang, save_standing(start, "bg_game01_01", batch, new_game), actions)
            failed = [line for line in output.splitlines() if line.startswith("script line")]
            for item in batch:
                ok = (out / f"{lang}_screen_{item['keyId']}.png").is_file() and not any(item["keyId"] in f for f in failed)
                (shot if ok else missed).append(f"{lang} {item['keyId']}")
        for spare, (parent, view, node) in sorted(openers.items()):
            if wanted is not None and spare not in wanted:
                continue
            actions = ["seconds 0.5", f"tap {node}", "seconds 0.8", f"expect active {CLOSE_UP_POPUP.format(spare)}",
                       f"screenshot {out}/{lang}_screen_{spare}.png"]
            # Plainly saved first; then, for a popup that waits on the game's progress, with every
            # flag the walkthrough sets along the way.
            for flags in (new_game, new_game + progress):
                code, output = shoot(args, lang, save_standing(rooms[view], parent, [], flags), actions)
                ok = code == 0 and not any(line.startswith("script line") for line in output.splitlines())
                if ok:
                    break
            if not ok:
                (out / f"{lang}_screen_{spare}.png").unlink(missing_ok=True)
            (shot if ok else missed).append(f"{lang} {spare}")
    print(f"shot: {len(shot)}; not opened from a save: {len(missed)}" + (": " + ", ".join(missed) if missed else ""))
    return 1 if wanted is not None and missed else 0


if __name__ == "__main__":
    sys.exit(main())
