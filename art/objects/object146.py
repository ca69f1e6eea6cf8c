"""The pedestal, its glass case on the column, five picture tiles in its front."""
from kit.views.bg_game04_05 import FINISH, scene

AT = (580, 270)
SIZE = (150, 380)


def draw(pic):
    pic.add(FINISH.object(pic, AT, scene(pic)))
