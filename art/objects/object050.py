"""The theatre's double doors, shut (hidden once their key has opened them)."""
from kit.views.bg_game03_02 import FINISH, scene

AT = (270, 180)
SIZE = (210, 400)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, doors_state="closed")))
