"""The first floor (street level): what its corridor, stair hall, restroom and lobby are made of
and how they are lit, shared by their views and close-ups so the floor looks like one place,
a little less damp than the morgue below and colder than the wards above."""
from ..viewpoint import Viewpoint
from ..palette import MOON_LIGHT, MOSS, PAPER, SAGE, SLATE, STEEL, TUBE_LIGHT, mix, tone

EYE = Viewpoint()

WALL = tone(mix(SAGE.base, "#3a4541", 0.52))       # the corridors' pale green, gone grey
DADO = tone(mix(SLATE.base, MOSS.base, 0.3))       # the darker paint below the dado rail
FLOOR = tone("#4f5856")                            # vinyl tiles, scuffed dull
FLOOR_SECOND = tone("#434b4a")
STAIR_STONE = tone("#59625f")                      # the terrazzo of the stairs
RAIL = STEEL
RESTROOM_TILE = tone("#8f9c96")                    # white tiles, yellowed and greyed
RESTROOM_FLOOR = tone("#5e6864")
GROUT = "#2b3331"
LOCKER = tone("#6f7d86")                           # staff lockers' grey-blue enamel
CUPBOARD = tone("#7d8a80")
SHUTTER = tone("#7c878c")                          # galvanised slats
LOBBY_WALL = tone(mix(WALL.base, "#4a4f57", 0.35))
TERRAZZO = tone("#555d5c")
COUNTER_WOOD = tone("#5e4a39")
BENCH = tone("#3f5560")                            # the waiting benches' worn vinyl
NOTE = tone(mix(PAPER.base, "#9aa39b", 0.3))             # notes taped up, yellowed
NIGHT_OUTSIDE = ("#1a2431", "#0c1118")             # the sky through the entrance: top, low

RING_LETTERS = "LMNOP"                             # struck round the letter ring
BOLT_RADIUS = 30                                   # the covers' bolts, close up (spare011, 012)

TUBE = TUBE_LIGHT
MOON = MOON_LIGHT
GRAIN = 0.07
VIGNETTE = 0.72
