"""The second body on its trolley, the tag hanging at its foot."""
from kit.views.bg_game01_02 import FINISH, scene

AT = (30, 600)
SIZE = (370, 300)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
