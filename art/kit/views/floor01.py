"""The morgue floor (below ground): what its rooms are made of and how they are lit, shared by
its views so the morgue's two walls and the corridor look like one place."""
from ..palette import MOSS, SLATE, TUBE_LIGHT, mix, tone

WALL = tone(mix(MOSS.base, "#2c3736", 0.45))       # old green paint, gone grey in the damp
GLAZE = tone("#62746d")                            # the glazed tiles of the lower walls
FLOOR = tone("#4a5552")                            # the floor tiles, scrubbed dull
FLOOR_SECOND = tone("#3c4644")
CORRIDOR_WALL = tone(mix(SLATE.base, MOSS.base, 0.45))
CARD = tone("#9db1ab")                             # the staff card, a hospital teal gone grey
TUBE = TUBE_LIGHT
GRAIN = 0.07
VIGNETTE = 0.72


# The four hands of the clock and the arrows of the toe tag that sets them (DESIGN.md section 7).
HAND_RED = "#c23a32"
HAND_BLUE = "#3e74b6"
HAND_GREEN = "#3f9a5c"
HAND_BLACK = "#16191e"
