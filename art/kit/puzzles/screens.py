"""Where every part of the nineteen puzzle screens sits, and what it shows when the screen opens.

The build step tools/content/make_gimmick_templates.py makes `Templates/<gimmick id>` from this
module, and the drawings of art/gimmicks/ draw each screen's panel around the same rectangles,
so the two cannot drift apart. Rectangles are (x, y, w, h) in design pixels of the 680 x 680
screen (the close-up popup's place, kit.layout.CLOSEUP_AT), origin top-left.

Part order is answer order (docs/content/DESIGN.md section 7): left to right, top to bottom.
"""
from __future__ import annotations

from dataclasses import dataclass, field

from ..ui import layout

SIZE = (680, 680)
# Where a screen stands: at the close-up popups' place, under the popups' close button, inside
# the puzzle popup's container, which the game scene spreads over the room band.
PLACE = layout.CLOSEUP_AT
CONTAINER = layout.ROOM
# Kept free for the popups' close button, which sits over the screen's top-right corner.
CLOSE_CORNER = (580, 0, 100, 100)
# The reset button: a small round arrow in the bottom-right corner.
RESET = (548, 548, 96, 96)
RESET_PICTURE = "gimmick_bt_reset"
SMALLEST_PART = 96

Rect = tuple[float, float, float, float]


@dataclass(frozen=True)
class Label:
    """A text label over a part: its text when the screen opens, its size and colour."""
    text: str
    size: int
    colour: str
    rect: Rect | None = None     # within the part (its own coordinates); None: the whole part


@dataclass(frozen=True)
class Part:
    name: str
    rect: Rect
    picture: str
    label: Label | None = None


@dataclass(frozen=True)
class Screen:
    id: str
    kind: str                    # toggles, dials, pictures, keypad, sequence, clock, columns, tiles
    parts: tuple[Part, ...]
    reset: bool
    # Kind-specific places: the keypad's display slots, the clock's hands, the columns' windows.
    extra: dict = field(default_factory=dict)

    @property
    def number(self) -> int:
        return int(self.id[-3:])


def row(count: int, w: float, h: float, y: float, gap: float) -> list[Rect]:
    """`count` rectangles side by side, centred across the screen."""
    x0 = (SIZE[0] - (count * w + (count - 1) * gap)) / 2
    return [(x0 + i * (w + gap), y, w, h) for i in range(count)]


def grid(rows: list[int], w: float, h: float, y: float, gap: float, row_gap: float) -> list[Rect]:
    out: list[Rect] = []
    for r, count in enumerate(rows):
        out += row(count, w, h, y + r * (h + row_gap), gap)
    return out


# Digit and letter dials: a drum in a window, the state a label on it.
DIAL_INK = "#1b1f26"


def dials(gimmick: str, rects: list[Rect], first: str, size: int) -> tuple[Part, ...]:
    return tuple(Part(f"Dial{i + 1}", r, f"{gimmick}_dial", Label(first, size, DIAL_INK))
                 for i, r in enumerate(rects))


def picture_dials(gimmick: str, rects: list[Rect], first: str) -> tuple[Part, ...]:
    return tuple(Part(f"Dial{i + 1}", r, f"{gimmick}_bt_{first}") for i, r in enumerate(rects))


def toggles(gimmick: str, rects: list[Rect], numbered: bool) -> tuple[Part, ...]:
    """Lamp buttons; numbered ones carry their number on the plate just under them."""
    return tuple(Part(f"Button{i + 1}", r, f"{gimmick}_bt_off",
                      Label(str(i + 1), 24, DIAL_INK, (0, r[3] + 2, r[2], 26)) if numbered else None)
                 for i, r in enumerate(rects))


def symbols(gimmick: str, rects: list[Rect], names: list[str]) -> tuple[Part, ...]:
    return tuple(Part(name.capitalize(), r, f"{gimmick}_bt_{name}") for name, r in zip(names, rects))


# The keypad: four display slots over three columns of keys, 0 alone on the last row.
KEYPAD_KEYS = "1234567890"
KEYPAD_SLOTS = tuple(row(4, 96, 110, 70, 14))
_key_rects = grid([3, 3, 3], 120, 96, 214, 18, 12) + row(1, 120, 96, 214 + 3 * 108, 0)

# The clock: four hands from one centre, all upright when the screen opens. The first (red,
# longest, thinnest) lies on top, so a stack of hands gives up its top one first.
CLOCK_CENTRE = (340, 350)
CLOCK_RADIUS = 250
# name, picture, length, width of the picture, in drawing order (the last is on top).
CLOCK_HANDS = (
    ("fourthImage", "gimmick002_hand_black", 118, 54),
    ("thirdImage", "gimmick002_hand_green", 160, 44),
    ("secondImage", "gimmick002_hand_blue", 200, 36),
    ("firstImage", "gimmick002_hand_red", 236, 28),
)
CLOCK_HUB = 64

# The columns: six windows in the safe front; each column is a tall bar whose top shows
# COLUMN_BASE px above its window's sill at rest and rises COLUMN_STEP px a step, up to five.
COLUMN_STEP = 35
COLUMN_BASE = 60
COLUMN_WINDOWS = tuple(row(6, 96, COLUMN_BASE + 5 * COLUMN_STEP + 30, 290, 10))
COLUMN_LENGTH = 420
COLUMN_GRIP = 110            # the touchable top of a column

# The tile swap: five vertical strips of the family photo; tile j stands in slot j and shows
# strip TILE_STRIPS[j] (DESIGN.md section 7).
TILE_SLOTS = tuple(row(5, 110, 330, 175, 6))
TILE_STRIPS = (4, 5, 2, 1, 3)

SCREENS: dict[str, Screen] = {s.id: s for s in [
    Screen("gimmick001", "toggles", toggles("gimmick001", grid([6, 6, 5], 96, 96, 130, 10, 40), True), True),
    Screen("gimmick002", "clock", (), False),
    Screen("gimmick003", "keypad",
           tuple(Part(f"Key{d}", r, "gimmick003_key", Label(d, 56, "#d8dfd8"))
                 for d, r in zip(KEYPAD_KEYS, _key_rects)), True),
    Screen("gimmick004", "dials", dials("gimmick004", row(6, 96, 150, 265, 10), "0", 72), True),
    Screen("gimmick005", "columns", (), False),
    Screen("gimmick006", "dials", dials("gimmick006", row(5, 100, 150, 265, 16), "A", 72), True),
    Screen("gimmick007", "sequence",
           symbols("gimmick007", row(3, 150, 150, 265, 40), ["heart", "star", "tear"]), False),
    Screen("gimmick008", "sequence",
           tuple(Part(f"Gimmick008Button{i + 1}", r, f"gimmick008_bt_{i + 1}")
                 for i, r in enumerate(grid([2, 2, 2], 120, 120, 120, 70, 40))), False),
    Screen("gimmick009", "pictures", picture_dials("gimmick009", row(4, 128, 128, 276, 20), "circle"), True),
    Screen("gimmick010", "dials", dials("gimmick010", row(6, 96, 150, 265, 10), "0", 72), True),
    Screen("gimmick011", "pictures",
           picture_dials("gimmick011", grid([4, 4], 120, 120, 190, 20, 30), "circle"), True),
    Screen("gimmick012", "dials", dials("gimmick012", row(5, 100, 150, 265, 16), "0", 72), True),
    Screen("gimmick013", "toggles", toggles("gimmick013", grid([4, 4, 4, 4], 100, 100, 84, 14, 14), False), True),
    Screen("gimmick014", "sequence",
           symbols("gimmick014", row(3, 150, 150, 265, 40), ["sun", "moon", "star"]), False),
    Screen("gimmick015", "pictures", picture_dials("gimmick015", row(6, 96, 96, 292, 10), "c"), True),
    Screen("gimmick016", "dials", dials("gimmick016", row(6, 96, 150, 265, 10), "0", 72), True),
    Screen("gimmick017", "dials", dials("gimmick017", row(5, 100, 150, 265, 16), "A", 72), True),
    Screen("gimmick018", "dials", dials("gimmick018", row(4, 110, 160, 260, 20), "0", 80), True),
    Screen("gimmick019", "tiles",
           tuple(Part(f"Tile{j}", r, f"gimmick019_strip{TILE_STRIPS[j]}")
                 for j, r in enumerate(TILE_SLOTS)), False),
]}


def part_size(gimmick: str) -> tuple[float, float]:
    """The size of a screen's parts (all of a screen's parts share one size): what its part
    pictures are drawn at."""
    return SCREENS[gimmick].parts[0].rect[2:]


def hand_size(picture: str) -> tuple[float, float]:
    for _, name, length, width in CLOCK_HANDS:
        if name == picture:
            return (width, length)
    raise KeyError(picture)


def hand_rects() -> list[tuple[str, str, Rect]]:
    """Each hand's name, picture and upright rectangle (its foot at the clock's centre)."""
    cx, cy = CLOCK_CENTRE
    return [(name, picture, (cx - w / 2, cy - length, w, length)) for name, picture, length, w in CLOCK_HANDS]


def column_rect(window: Rect) -> Rect:
    """A column at rest in its window: its top COLUMN_BASE px above the sill."""
    x, y, w, h = window
    return (x, y + h - COLUMN_BASE, w, COLUMN_LENGTH)
