"""The carton on the floor, taped shut (it fades away as its flaps open)."""
from kit.views.bg_game04_04a import FINISH, scene

AT = (20, 540)
SIZE = (300, 270)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, carton_state="shut")))
