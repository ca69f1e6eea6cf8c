"""The panel before the desk, polished, its lines hair-thin (it goes once the blood is
poured on it)."""
from kit.views.bg_game04_05 import FINISH, scene

AT = (210, 670)
SIZE = (360, 240)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, floor_state="clean")))
