"""The third floor (the director's wing): what its rooms are made of and how they are lit, shared
by its views and close-ups so the landing, the rooms and the office look like one place. The
wing is the hospital's best: wood where the floors below have tiles, a carpet runner to the
director's door, marble in his office; the same damp and dust over all of it."""
from ..glyphs import stroke_text
from ..palette import (BLOOD, BRASS, CARDBOARD, LAMP_LIGHT, MOON_LIGHT, MOSS, SAGE, SLATE,
                       TUBE_LIGHT, WOOD, mix, tone)
from ..svg import group

# The landing and the corridors: green paint over a dark dado, worn linoleum.
WALL = tone(mix(MOSS.base, "#34403f", 0.35))
DADO = tone(mix(SLATE.base, MOSS.base, 0.3))
LINO = tone("#3f4948")
LINO_SECOND = tone("#353d3d")
RAIL = tone("#4e3b2c")                 # the stair rail's old varnished wood
STONE = tone("#66706f")                # the stair treads
# The director's corridor: wood panelling below, a faded wallpaper above, the carpet runner.
PANEL = tone("#4a3a2d")
PAPER_WALL = tone(mix(SAGE.base, "#4b4a3c", 0.55))
RUNNER = tone("#5a2f2a")
BOARDS = tone("#3e3429")
# The rooms: the conference room's cold blue paint, room 301's pale green, 304's bare plaster.
CONFERENCE_WALL = tone(mix(SLATE.base, "#4e6070", 0.5))
WARD_WALL = tone(mix(SAGE.base, "#3c4944", 0.62))
STORE_WALL = tone("#47463f")
# The office: dark panelled walls, a deep green paper, the marble floor.
OFFICE_PANEL = tone("#3f2f24")
OFFICE_PAPER = tone(mix(MOSS.base, "#22302b", 0.55))
MARBLE = tone("#6e7571", shadow=0.32, light=0.28)
MARBLE_VEIN = "#4c5451"
DESK_WOOD = tone(mix(WOOD.base, "#2a1d15", 0.25))
LEATHER = tone("#4a5a43")              # the green leather of the desk top and the chair

TUBE = TUBE_LIGHT
MOON = MOON_LIGHT
LAMP = LAMP_LIGHT
GRAIN = 0.07
VIGNETTE = 0.7

# The marks of the floor's clues, in the colours the puzzles ask for.
RED_INK = "#b8342e"                    # the whiteboard's red capitals
BLACK_INK = "#1b1e24"                  # the scrawl over them
BOX = CARDBOARD
OLD_BLOOD = BLOOD
BRASS_PLATE = BRASS


# The back of the conference room's whiteboard (spare038 and the turned board of bg_game04_07):
# the red capitals that spell the lectern's dials in reading order, and the black ones scrawled
# over them. Places are shares of the board's face: (letter, x, y, height).
RED_LETTERS = (("L", 0.12, 0.1, 0.24), ("A", 0.58, 0.06, 0.22), ("N", 0.74, 0.36, 0.23),
               ("E", 0.2, 0.52, 0.22), ("S", 0.52, 0.72, 0.23))
BLACK_LETTERS = (("K", 0.05, 0.14, 0.2), ("T", 0.3, 0.04, 0.24), ("R", 0.62, 0.13, 0.2),
                 ("H", 0.82, 0.05, 0.22), ("M", 0.45, 0.3, 0.24), ("W", 0.7, 0.42, 0.2),
                 ("O", 0.1, 0.44, 0.2), ("X", 0.26, 0.6, 0.2), ("V", 0.34, 0.36, 0.21),
                 ("Z", 0.86, 0.66, 0.22), ("D", 0.48, 0.66, 0.22), ("B", 0.04, 0.74, 0.2),
                 ("T", 0.68, 0.76, 0.2), ("Y", 0.26, 0.8, 0.18))


def board_letters(x: float, y: float, w: float, h: float, colour: str, letters, weight: float,
                  seed: str):
    """Capitals written by hand over the board face (x, y, w, h)."""
    base = sum(map(ord, seed))
    out = group()
    for k, (letter, u, v, size) in enumerate(letters):
        out.add(stroke_text(letter, x + u * w, y + v * h, size * h, colour=colour,
                            weight=weight * size * h / 60, hand=base + k * 31))
    return out


# The seating chart (spare039 and bg_game04_07): four rows of four seats, "1" a crossed seat,
# read left to right, top to bottom like the tool chest's buttons.
CROSSED_SEATS = ("0110", "1010", "0101", "1011")

# The calendar page (spare042 and bg_game04_07): a thirty-day month beginning on the third
# column, six days with stickers, in date order moon, sun, sun, star, moon, star.
MONTH_DAYS = 30
MONTH_FIRST_COLUMN = 2
STICKERS = ((3, "moon"), (8, "sun"), (12, "sun"), (19, "star"), (23, "moon"), (27, "star"))
# Each sticker's ground and its symbol's colour.
STICKER_COLOURS = {"moon": ("#2f3a5a", "#f2e6a0"), "sun": ("#f6f0dc", "#f0a640"),
                   "star": ("#3a4a7a", "#f2d35a")}


def calendar_cell(day: int) -> tuple[int, int]:
    """The column (0-6) and row of a day on the calendar page."""
    place = MONTH_FIRST_COLUMN + day - 1
    return place % 7, place // 7
