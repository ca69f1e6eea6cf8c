"""The cartons stacked against the wall above the chest."""
from kit.views.bg_game04_04a import FINISH, scene

AT = (380, 120)
SIZE = (300, 400)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
