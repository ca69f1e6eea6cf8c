"""Build step: the nineteen puzzle screens' templates, `Templates/<gimmick id>.json`, in the
shape the puzzle controllers expect (docs/content/GIMMICKS.md), from the screens' geometry in
the art kit (art/kit/puzzles/screens.py), which the screens' drawings share. Parts smaller than
96 design pixels, parts outside the screen, overlapping or under the close button stop the
build with one line per problem.

Run by tools/content/build_content.py as a step (run(ctx)); build(...) is what the tests call."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from make_templates import to_json  # noqa: E402 (the room templates' step, beside this one)

ATLAS = "Sprite/gimmicks"
LAYER = "GimmickPopup"
PIXELS_PER_UNIT = 100
FILL = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def load_screens(repo: Path):
    """The kit's screens module, imported the way drawings import the kit."""
    art = str(repo / "art")
    if art not in sys.path:
        sys.path.insert(0, art)
    from kit.puzzles import screens  # noqa: E402 (the art folder is on the path now)
    return screens


def build(screens) -> tuple[dict[str, dict], list[str]]:
    """The templates by gimmick id, or the problems found (and no templates)."""
    problems = check(screens)
    if problems:
        return {}, problems
    writer = Writer(screens)
    return {s.id: writer.screen(s) for s in screens.SCREENS.values()}, []


def check(screens) -> list[str]:
    problems = []
    for screen in screens.SCREENS.values():
        touchable = [(p.name, p.rect) for p in screen.parts]
        if screen.reset:
            touchable.append(("ResetButton", screens.RESET))
        if screen.kind == "columns":
            touchable += [(f"Column{i + 1}", w) for i, w in enumerate(screens.COLUMN_WINDOWS)]
        for name, (x, y, w, h) in touchable:
            where = f"{screen.id}: {name}"
            if min(w, h) < screens.SMALLEST_PART:
                problems.append(f"{where}: {w:g} x {h:g} is smaller than {screens.SMALLEST_PART} px")
            if x < 0 or y < 0 or x + w > screens.SIZE[0] or y + h > screens.SIZE[1]:
                problems.append(f"{where}: lies outside the {screens.SIZE[0]} x {screens.SIZE[1]} screen")
            if overlap((x, y, w, h), screens.CLOSE_CORNER):
                problems.append(f"{where}: lies under the close button")
        for i, (a, ra) in enumerate(touchable):
            for b, rb in touchable[i + 1:]:
                if overlap(ra, rb):
                    problems.append(f"{screen.id}: {a} and {b} overlap")
    return problems


def overlap(a, b) -> bool:
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def node(name: str, components: list[dict], children: list[dict] | None = None) -> dict:
    out = {"name": name, "layer": LAYER, "components": components}
    if children:
        out["children"] = children
    return out


def image(picture: str) -> dict:
    return {"type": "UiImage", "sprite": f"{ATLAS}#{picture}"}


def text(words: str, size: int, colour: str) -> dict:
    return {"type": "TextLabel", "text": words, "fontSize": size, "alignment": "MiddleCenter", "color": colour,
            "wrap": False}


def number(value: float) -> float | int:
    value = round(value, 4) + 0.0
    return int(value) if value.is_integer() else value


class Writer:
    """Turns the kit's screens into node templates: rectangles in screen pixels (y down)
    become RectTransforms (y up) on the canvas."""

    def __init__(self, screens):
        self.s = screens
        self.whole = (0, 0, *screens.SIZE)

    def screen(self, screen) -> dict:
        shapes = {"toggles": self.positional, "dials": self.positional, "pictures": self.positional,
                  "keypad": self.keypad, "sequence": self.sequence, "clock": self.clock,
                  "columns": self.columns, "tiles": self.tiles}
        return node(screen.id, [self.placed(self.s.PLACE, self.s.CONTAINER), image(screen.id)],
                    shapes[screen.kind](screen))

    def placed(self, rect, parent=None, pivot=(0.5, 0.5)) -> dict:
        """A RectTransform for `rect` inside `parent` (None: the screen), placed by its pivot."""
        x, y, w, h = rect
        px, py, pw, ph = parent or self.whole
        transform = {"type": "RectTransform", "sizeDelta": [number(w), number(h)]}
        if tuple(pivot) != (0.5, 0.5):
            transform["pivot"] = list(pivot)
        offset = [number(x + w * pivot[0] - (px + pw / 2)), number((py + ph / 2) - (y + h * (1 - pivot[1])))]
        if any(offset):
            transform["anchoredPosition"] = offset
        return transform

    def controller(self, screen, suffix: str = "Manager", **fields) -> dict:
        return {"type": f"GimmickController{screen.number:03d}{suffix}", "spriteAtlasGimmick": ATLAS, **fields}

    def part(self, screen, part, on_click: str = "OnButtonClick") -> dict:
        components = [self.placed(part.rect), image(part.picture), {"type": "Button", "onClick": on_click},
                      {"type": f"GimmickController{screen.number:03d}"}]
        children = None
        if part.label:
            label = part.label
            if label.rect is None:
                where = FILL
            else:
                x, y, w, h = label.rect
                where = self.placed((part.rect[0] + x, part.rect[1] + y, w, h), part.rect)
            children = [node("Label", [where, text(label.text, label.size, label.colour)])]
        return node(part.name, components, children)

    def reset_button(self, target: str) -> dict:
        return node("ResetButton", [self.placed(self.s.RESET), image(self.s.RESET_PICTURE),
                                    {"type": "Button", "onClick": "OnButtonReset", "target": target}])

    def positional(self, screen) -> list[dict]:
        """Dials and toggles: the parts are the direct children of "Parts", which carries the
        screen controller; picture dials bind each part to the handler of its position."""
        def handler(i: int) -> str:
            return f"OnButtonClick{i + 1}" if screen.kind == "pictures" else "OnButtonClick"
        parts = node("Parts", [self.placed(self.whole), self.controller(screen)],
                     [self.part(screen, p, handler(i)) for i, p in enumerate(screen.parts)])
        return [parts, self.reset_button("Parts")]

    def keypad(self, screen) -> list[dict]:
        slots = [node(f"Slot{i + 1}", [self.placed(r), image("gimmick003_slot")],
                      [node("Label", [FILL, text("", 80, "#e0493f")])])
                 for i, r in enumerate(self.s.KEYPAD_SLOTS)]
        fields = {"maxCount": len(slots), "textList": [f"Display/Slot{i + 1}" for i in range(len(slots))]}
        keys = node("Keys", [self.placed(self.whole), self.controller(screen, **fields)],
                    [self.part(screen, p) for p in screen.parts])
        return [node("Display", [self.placed(self.whole)], slots), keys, self.reset_button("Keys")]

    def sequence(self, screen) -> list[dict]:
        return [node("Buttons", [self.placed(self.whole), self.controller(screen)],
                     [self.part(screen, p) for p in screen.parts])]

    def clock(self, screen) -> list[dict]:
        """The hands stand on their foot at the clock's centre, which their rotation turns them
        about; their colliders are wide enough for a finger."""
        hands = [node(name, [self.placed(rect, pivot=(0.5, 0)), image(picture),
                             {"type": "BoxCollider2D", "size": [self.s.SMALLEST_PART, number(rect[3])],
                              "offset": [0, number(rect[3] / 2)]}])
                 for name, picture, rect in self.s.hand_rects()]
        cx, cy = self.s.CLOCK_CENTRE
        hub = self.s.CLOCK_HUB
        hub_node = node("Hub", [self.placed((cx - hub / 2, cy - hub / 2, hub, hub)), image("gimmick002_hub")])
        fields = {"first": "Clock/firstImage", "second": "Clock/secondImage", "third": "Clock/thirdImage",
                  "fourth": "Clock/fourthImage", "firstNumber": 2, "secondNumber": 8, "thirdNumber": 5,
                  "fourthNumber": 3}
        return [node("Clock", [self.placed(self.whole), self.controller(screen, suffix="", **fields)],
                     hands + [hub_node])]

    def columns(self, screen) -> list[dict]:
        """Each column lies in a clipping window: only its top shows above the window's sill,
        and only its top is touched."""
        slots = []
        for i, window in enumerate(self.s.COLUMN_WINDOWS):
            rect = self.s.column_rect(window)
            grip = self.s.COLUMN_GRIP
            collider = {"type": "BoxCollider2D", "size": [number(rect[2]), grip],
                        "offset": [0, number(rect[3] / 2 - grip / 2)]}
            column = node(f"Column{i + 1}", [self.placed(rect, window), image("gimmick005_column"), collider])
            slots.append(node(f"Slot{i + 1}", [self.placed(window), {"type": "RectClip"}], [column]))
        fields = {"buttonList": [f"Columns/Slot{i + 1}/Column{i + 1}" for i in range(len(slots))],
                  "intervalPositionY": self.s.COLUMN_STEP / PIXELS_PER_UNIT, "speed": 4.5}
        return [node("Columns", [self.placed(self.whole), self.controller(screen, suffix="", **fields)], slots)]

    def tiles(self, screen) -> list[dict]:
        fields = {"buttonList": [f"Tiles/{p.name}" for p in screen.parts]}
        return [node("Tiles", [self.placed(self.whole), self.controller(screen, **fields)],
                     [self.part(screen, p) for p in screen.parts])]


def run(ctx) -> None:
    templates, problems = build(load_screens(ctx.repo))
    if problems:
        print("\n".join(problems), file=sys.stderr)
        raise SystemExit(f"gimmick templates: {len(problems)} problem(s) in art/kit/puzzles/screens.py")
    for template_id, template in templates.items():
        ctx.write_text(f"Templates/{template_id}.json", to_json(template))
