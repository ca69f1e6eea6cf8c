"""The empty hole a removed bolt leaves (a bolt taken out is rebuilt as this), transparent
round it like the bolt."""
from kit.things.bolts import bolt_hole
from kit.views.floor02 import BOLT_RADIUS

SIZE = (100, 100)


def draw(pic):
    pic.add(bolt_hole(50, 50, BOLT_RADIUS))
