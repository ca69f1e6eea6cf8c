"""The tall bookcase across the back of room 203, drawn with the old book back in its gap (the
gap's own picture lies over it until then; hidden once the bookcase swings in)."""
from kit.views.bg_game03_04 import FINISH, scene

AT = (180, 120)
SIZE = (360, 560)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, shelf="closed", book=True)))
