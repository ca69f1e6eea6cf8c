"""The cistern with its lid on (it fades off the open tank)."""
from kit.views.bg_game02_03a import FINISH, scene

AT = (200, 380)
SIZE = (350, 200)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, lid=True)))
