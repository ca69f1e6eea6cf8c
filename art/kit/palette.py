"""The night palette of the art direction, and the one shadow tone and one highlight of each fill.

Every colour a picture uses comes from here, by name. A `Tone` is a fill with its shadow and
its highlight; it prints as its base colour, so `fill=MOSS` works wherever a colour goes.
"""
from __future__ import annotations

from dataclasses import dataclass

INK = "#0e1116"          # outlines, the deepest dark
SHADOW_INK = "#141a24"   # what shadow tones lean toward: a cold near-black
LIGHT_INK = "#eef3ea"    # what highlights lean toward: a cold off-white


def _rgb(colour: str) -> tuple[int, int, int]:
    colour = colour.lstrip("#")
    return int(colour[0:2], 16), int(colour[2:4], 16), int(colour[4:6], 16)


def mix(a: str, b: str, t: float) -> str:
    """The colour t of the way from a to b (0 gives a, 1 gives b)."""
    ra, ga, ba = _rgb(str(a))
    rb, gb, bb = _rgb(str(b))
    return "#{:02x}{:02x}{:02x}".format(round(ra + (rb - ra) * t), round(ga + (gb - ga) * t),
                                         round(ba + (bb - ba) * t))


@dataclass(frozen=True)
class Tone:
    base: str
    shadow: str
    light: str

    def __str__(self) -> str:
        return self.base


def tone(base: str, shadow: float = 0.38, light: float = 0.26) -> Tone:
    """A fill with its shadow tone (toward the cold near-black) and its highlight."""
    return Tone(base, mix(base, SHADOW_INK, shadow), mix(base, LIGHT_INK, light))


# The base of the night: cold blue-greys.
NIGHT = tone("#1d2430", shadow=0.45, light=0.18)
SLATE = tone("#2f3a4a")
STEEL = tone("#56657a")
# Sickly greens.
MOSS = tone("#5d7467")
SAGE = tone("#8fa596")
# Warm accents, only where they matter.
SODIUM = tone("#d9822b")        # the music box, the heart machine, street lamps
BRASS = tone("#c9a14a")         # keys, the metal heart, fittings
SIGNAL = tone("#b3312c")        # status lamps, shutter keys, the close button
BLOOD = tone("#4a1916", shadow=0.3, light=0.12)   # matte, never glossy
# Materials of the rooms, kept inside the night's range.
SHEET = tone("#aab5ae")         # hospital linen, greyed
PAPER = tone("#c6bea3")         # old paper
TILE = tone("#7b8b86")          # glazed wall and floor tiles
ENAMEL = tone("#8c9a93")        # painted metal: cabinets, gurneys
CHROME = tone("#8a97a2")        # bare metal: handles, frames
GLASS = tone("#7f9ba3")         # windows, vials
WOOD = tone("#5b4634")          # old doors, shelves, the desk
RUST = tone("#7a4c31")          # rust and old stains
CARDBOARD = tone("#8a7456")
PASTEL = tone("#a99c9f")        # the child's room: pink faded to grey
RUBBER = tone("#2a2e33", shadow=0.3, light=0.2)   # hoses, grips

# Light colours (for Light and glows; not fills).
TUBE_LIGHT = "#dcefe3"          # a fluorescent tube's cold green-white
LAMP_LIGHT = "#f0c98a"          # an incandescent bulb
SODIUM_LIGHT = "#ffae5c"        # a sodium street lamp
MOON_LIGHT = "#b9cad8"

TONES = {
    name: value for name, value in globals().items() if isinstance(value, Tone)
}
