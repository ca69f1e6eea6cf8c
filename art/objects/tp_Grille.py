"""The touch-point handle of the vent grille: a faint catch of light along one louvre."""
from kit import in_view
from kit.things.tools import handle_glint

AT = (235, 235)
SIZE = (210, 210)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, 270, 330, 140, 8)))
