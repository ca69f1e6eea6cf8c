"""The touch-point handle of the tap: a faint catch of light on its cross-head."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.spare004 import TAP

AT = (290, 295)
SIZE = (100, 110)


def draw(pic):
    cx, cy, size = TAP
    pic.add(in_view(AT, handle_glint(pic, cx - size * 0.4, cy - size * 0.12, size * 0.8, 9)))
