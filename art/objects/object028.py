"""The louvred vent high on the stall's wall, bolted at its corners."""
from kit.views.bg_game02_03a import FINISH, scene

AT = (480, 60)
SIZE = (200, 150)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
