"""The panel before the desk under a smear of the poured blood (it goes once the rag has
wiped it, leaving the blood only in the lines)."""
from kit.views.bg_game04_05 import FINISH, scene

AT = (210, 670)
SIZE = (360, 240)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, floor_state="smeared")))
