"""The linen cart under its vinyl cover (it fades as the cover is unbuttoned)."""
from kit.views.bg_game04_01 import FINISH, scene

AT = (470, 700)
SIZE = (260, 270)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, cart_state="covered")))
