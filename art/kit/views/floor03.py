"""The second floor: the wards, the surgical wing and the rooms behind them. What their walls,
floors and fittings are made of, shared by the floor's views and close-ups so they read as
one place, and the colours its clues are drawn in."""
from ..palette import MOSS, PASTEL, SAGE, SLATE, STEEL, TILE, TUBE_LIGHT, WOOD, mix, tone
from ..space import Space

SPACE = Space(ceiling=3.0)

# The ward corridors: a pale green gloss above a darker dado, linoleum underfoot.
WARD_WALL = tone(mix(SAGE.base, SLATE.base, 0.55))
WARD_DADO = tone(mix(MOSS.base, SLATE.base, 0.55))
LINO = tone("#4d5552")
LINO_SECOND = tone("#424a48")
WARD_DOOR = tone("#6b7a80")            # the ward doors' painted steel
FIRE_DOOR = tone("#7a3b33")            # the fire door's red, gone brown
SHUTTER = tone("#646e76")

# Room 202, the child's room: wallpaper once pink, boards worn pale.
NURSERY_WALL = tone(mix(PASTEL.base, "#5e5660", 0.5))
NURSERY_STRIPE = tone(mix(PASTEL.base, "#d7b9bd", 0.35))
BOARDS = tone(mix(WOOD.base, "#6f6253", 0.4))
BOARDS_SECOND = tone(mix(WOOD.base, "#4e4236", 0.5))
TOY_WOOD = tone("#8a6b4e")
NIGHT_LIGHT = "#f2c98e"                # the warm lamp by the bed

# Room 203 and the room behind its shelf: dark wood and old plaster.
STUDY_WALL = tone(mix(SLATE.base, "#5a5046", 0.45))
SHELF_WOOD = tone("#5a4331")
PLASTER = tone("#5f5a52")
BRICK = tone("#5b3b30")

# The operating theatre: glazed tiles to the ceiling, a terrazzo floor.
THEATRE_TILE = tone(mix(TILE.base, "#8fb0a6", 0.3))
TERRAZZO = tone("#56605e")
TERRAZZO_SECOND = tone("#4b5553")
SCRUB_GREEN = tone("#4f7a6c")          # the theatre's painted steel
FILM = tone("#2b3a44")                 # an X-ray film's dark base
FILM_BONE = "#c9dbe2"                  # what the X-rays show
VIEWER_LIGHT = "#e6f2f0"               # a lit film viewer
UV_GLOW = "#7f9cff"                    # the left light's signs: a cold blue
AMBER_GLOW = "#ffc36b"                 # the right light's digits: amber

TUBE = TUBE_LIGHT
GRAIN = 0.07
VIGNETTE = 0.72

# The clue of the nurse-call board: the seventeen beads, True for black (DESIGN.md section 7).
BEADS = tuple(c == "●" for c in "○●○●○●○●●●○●○●○●●")
# The power-up card's six symbols, in order.
POWER_UP = ("heart", "tear", "heart", "star", "star", "tear")
# The book piles of room 203, left to right.
PILES = (3, 1, 5, 0, 4, 2)
# The films: the left light's signs and the right light's digits, films 1 to 6.
FILM_SIGNS = ("up", "down", "right", "up", "dot", "left")
FILM_DIGITS = "231907"
# The blood pressure display once the arm is in the cuff: upper, lower, pulse.
READING = ("62", "08", "42")
NAME_PLATE = "ELEIN"
STEEL_DARK = tone(mix(STEEL.base, SLATE.base, 0.5))
