"""Reads the layout sheet docs/content/LAYOUT.md: under `### View <id>` and `### Popup <id>` a
table of nodes (node | rect | collider | pictures), under `### Items` a table of item popups
(item | state pictures), under `### Labels` the words laid over pictures (screen | node | label
| rect | size | colour | align). Rectangles are "x, y, w, h" in design pixels from the top-left
corner of the screen's picture."""

import re
from dataclasses import dataclass, field

from .problems import LAYOUT_FILE, Problems

SCREEN_SIZE = {"view": (750, 1000), "popup": (680, 680), "item": (480, 480)}


@dataclass(frozen=True)
class Rect:
    x: int
    y: int
    w: int
    h: int

    @property
    def centre(self) -> tuple[float, float]:
        return self.x + self.w / 2, self.y + self.h / 2

    def overlaps(self, other: "Rect") -> bool:
        return (self.x < other.x + other.w and other.x < self.x + self.w
                and self.y < other.y + other.h and other.y < self.y + self.h)

    def inside(self, width: int, height: int) -> bool:
        return self.x >= 0 and self.y >= 0 and self.x + self.w <= width and self.y + self.h <= height


# The close button of the popups sits over this corner of a close-up popup's picture.
CLOSE_BUTTON_CORNER = Rect(580, 0, 100, 100)


@dataclass
class Row:
    name: str
    rect: Rect
    collider: Rect | None  # None: no collider
    pictures: list[str]


@dataclass
class Sheet:
    kind: str  # "view" or "popup"
    id: str
    rows: list[Row] = field(default_factory=list)

    @property
    def size(self) -> tuple[int, int]:
        return SCREEN_SIZE[self.kind]


@dataclass(frozen=True)
class LabelRow:
    """Words laid over a picture: a label node under `node` of `screen` (an event node of a
    close-up popup, or a state of an item popup), its text box `rect` in the screen's picture."""
    screen: str
    node: str
    label: str
    rect: Rect
    size: int
    colour: tuple[float, float, float, float]
    align: str


@dataclass
class Layout:
    sheets: dict[str, Sheet] = field(default_factory=dict)
    items: dict[str, list[tuple[str, str]]] = field(default_factory=dict)  # item: [(state, picture)]
    labels: list[LabelRow] = field(default_factory=list)


HEADING = re.compile(r"### (View|Popup) (\S+)\s*$|### (Items|Labels)\s*$")
COLOUR = re.compile(r"#([0-9a-fA-F]{6})")
ALIGNMENTS = {f"{v}{h}" for v in ("Upper", "Middle", "Lower") for h in ("Left", "Center", "Right")}
RECT = re.compile(r"(\d+), *(\d+), *(\d+), *(\d+)")
CODE = re.compile(r"`([^`]+)`")
STATE = re.compile(r"(\w+): *`([^`]+)`")
NONE = ("—", "-", "")


def read_layout(text: str, problems: Problems) -> Layout:
    layout = Layout()
    current: Sheet | None = None
    table = ""  # "items" or "labels" under those headings
    columns: list[str] = []
    for line in text.splitlines():
        if line.startswith("#"):
            heading = HEADING.match(line)
            current, table, columns = None, "", []
            if heading and heading[1]:
                current = Sheet(heading[1].lower(), heading[2].strip("`"))
                if current.id in layout.sheets:
                    problems.add(LAYOUT_FILE, current.id, None, "is listed twice")
                layout.sheets[current.id] = current
            elif heading:
                table = heading[3].lower()
            elif line.startswith("### "):
                problems.add(LAYOUT_FILE, line[4:].strip(), None, "unknown heading: write \"### View <id>\", "
                             "\"### Popup <id>\", \"### Items\" or \"### Labels\"")
            continue
        if not line.startswith("|") or (current is None and not table):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if not columns:
            columns = [cell.lower() for cell in cells]
        elif not set("".join(cells)) <= set("-: "):
            row = dict(zip(columns, cells))
            if current is not None:
                _read_node_row(row, current, problems)
            elif table == "items":
                _read_item_row(row, layout, problems)
            else:
                _read_label_row(row, layout, problems)
    return layout


def _read_node_row(row: dict, sheet: Sheet, problems: Problems) -> None:
    name = row.get("node", "").strip("`")

    def problem(text):
        problems.add(LAYOUT_FILE, sheet.id, name or "(no name)", text)

    if not re.fullmatch(r"[A-Za-z][A-Za-z0-9_]*", name):
        return problem("the node column must hold a node name in backticks")
    if any(existing.name == name for existing in sheet.rows):
        return problem("has two rows")
    rect = _rect(row.get("rect", ""))
    if rect is None:
        return problem(f"rect \"{row.get('rect', '')}\" is not \"x, y, w, h\"")
    collider_cell = row.get("collider", "")
    collider = rect if collider_cell == "rect" else None if collider_cell in NONE else _rect(collider_cell)
    if collider is None and collider_cell not in NONE:
        return problem(f"collider \"{collider_cell}\" is not \"rect\", \"—\" or \"x, y, w, h\"")
    pictures = CODE.findall(row.get("pictures", ""))
    if not pictures and row.get("pictures", "") not in NONE:
        return problem("pictures must be names in backticks, or —")
    sheet.rows.append(Row(name, rect, collider, pictures))


def _read_item_row(row: dict, layout: Layout, problems: Problems) -> None:
    item = row.get("item", "").strip("`")
    cell = row.get("state pictures", "")
    states = STATE.findall(cell)
    if not states and cell not in NONE:
        problems.add(LAYOUT_FILE, item, None, "state pictures must be \"State: `picture`\", comma-separated, or —")
    elif item in layout.items:
        problems.add(LAYOUT_FILE, item, None, "is listed twice")
    else:
        layout.items[item] = states


def _read_label_row(row: dict, layout: Layout, problems: Problems) -> None:
    screen, node, label = (row.get(key, "").strip("`") for key in ("screen", "node", "label"))

    def problem(text):
        problems.add(LAYOUT_FILE, screen or "(no screen)", f"{node}/{label}", text)

    rect = _rect(row.get("rect", ""))
    size = row.get("size", "")
    colour = COLOUR.fullmatch(row.get("colour", ""))
    align = row.get("align", "")
    if not (screen and node and re.fullmatch(r"[A-Za-z][A-Za-z0-9_]*", label)):
        return problem("a label row names its screen, node and label in backticks")
    if rect is None:
        return problem(f"rect \"{row.get('rect', '')}\" is not \"x, y, w, h\"")
    if not size.isdigit() or not 8 <= int(size) <= 96:
        return problem(f"size \"{size}\" is not a font size from 8 to 96 design pixels")
    if colour is None:
        return problem(f"colour \"{row.get('colour', '')}\" is not \"#rrggbb\"")
    if align not in ALIGNMENTS:
        return problem(f"align \"{align}\" is not Upper, Middle or Lower and Left, Center or Right")
    if any((r.screen, r.node, r.label) == (screen, node, label) for r in layout.labels):
        return problem("has two rows")
    rgb = tuple(round(int(colour[1][k:k + 2], 16) / 255, 3) for k in (0, 2, 4))
    layout.labels.append(LabelRow(screen, node, label, rect, int(size), (*rgb, 1), align))


def _rect(cell: str) -> Rect | None:
    match = RECT.fullmatch(cell.strip())
    return Rect(*map(int, match.groups())) if match else None
