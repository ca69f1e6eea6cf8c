"""The touch-point handle of the hatch's cover: a faint catch of light in its finger pull."""
from kit import in_view
from kit.things.tools import handle_glint
from kit.views.spare011 import PULL

AT = (140, 210)
SIZE = (400, 260)


def draw(pic):
    pic.add(in_view(AT, handle_glint(pic, *PULL)))
