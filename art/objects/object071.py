"""The bed's bare mattress with its old stain, the pillow lying in it and a glint under
the pillow (it goes once the bed is made, leaving the made bed beneath)."""
from kit.views.bg_game04_03 import FINISH, scene

AT = (100, 520)
SIZE = (460, 320)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic, bed_state="bare")))
