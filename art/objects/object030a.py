"""A rusty bolt holding down a cover (the maintenance hatch's two, the vent grille's four):
the same picture in each, transparent round its washer and its shadow, so it sits on either
plate."""
from kit import INK, ellipse, radial
from kit.things.bolts import bolt
from kit.views.floor02 import BOLT_RADIUS

SIZE = (100, 100)


def draw(pic):
    r = BOLT_RADIUS
    pic.add(ellipse(54, 55, r * 1.15, r * 1.15, fill=radial(pic, 54, 55, r * 1.15,
                                                            [(0.7, INK, 0.5), (1, INK, 0)])))
    pic.add(bolt(pic, 50, 50, r, seed="bolt", light=(-1, -1)))
