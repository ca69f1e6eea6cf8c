"""The landing's window, whole, the night beyond it and the key on the outer ledge (hidden
once the glass is broken)."""
from kit.views.bg_game03_01 import FINISH, scene

AT = (40, 200)
SIZE = (180, 260)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, window_state="whole")))
